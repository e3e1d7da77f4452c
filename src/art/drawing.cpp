/*
 * Turns short notations and lists of points into paths, and paths into painted effects. Outlines
 * come from shape, which reads a string, or from star and lump, which place points around a centre
 * with on_dial. The functions that move, mirror or repeat a path return a new one and leave their
 * input as it was. The y axis points down, so negative y lies above the origin. Scatter supplies
 * irregularity from a state that each draw advances, so the order of draws is part of the picture.
 */
#include "art/drawing.hpp"

#include <charconv>

namespace art {

Vec2 on_dial(float radius, float turns) {
    return Vec2::polar(radius, (turns - 0.25F) * 2 * pi);
}

Transform placed(Vec2 centre, float scale, float turns) {
    return Transform::translation(centre) * Transform::rotation(turns * 2 * pi) * Transform::scaling(scale, scale);
}

Path moved(const Path& path, const Transform& placement) {
    Path result;
    result.add(path, placement);
    return result;
}

Path mirrored(const Path& half) {
    Path result = half;
    result.add(half, Transform::scaling(-1, 1));
    return result;
}

Path repeated(const Path& path, int count) {
    Path result;
    for (int copy = 0; copy < count; ++copy)
        result.add(path, placed({}, 1, static_cast<float>(copy) / count));
    return result;
}

// Raises the quadratic to a cubic, whose handles lie two thirds of the way from either end to the
// control point: begin 0, control 3 and end 6 give 2 and 4. The path's last point is the start, so
// there must be one.
void bend_to(Path& path, Vec2 control, Vec2 end) {
    const Vec2 begin = path.points().back();
    path.curve_to((begin + control * 2) * (1.F / 3), (end + control * 2) * (1.F / 3), end);
}

Path shape(std::string_view notation) {
    const char* next = notation.data();
    const char* const end = next + notation.size();
    const auto number = [&] {
        int value = 0;
        while (next != end && *next == ' ')
            ++next;
        // Parsing stops at the first character that cannot continue the number, so "10-4" reads as
        // 10 and then -4.
        next = std::from_chars(next, end, value).ptr;
        return static_cast<float>(value);
    };
    const auto point = [&] { return Vec2{number(), number()}; };

    Path path;
    char verb = 'M';
    while (next != end) {
        if (*next != '-' && (*next < '0' || *next > '9')) {
            if (*next == 'Z')
                path.close();
            else if (*next != ' ')
                verb = *next;
            ++next;
            continue;
        }
        const Vec2 first = point();
        if (verb == 'M') {
            path.move_to(first);
            // Further pairs after a move draw lines, whereas Q, C and O stay in force for repeated
            // operands.
            verb = 'L';
        } else if (verb == 'Q') {
            bend_to(path, first, point());
        } else if (verb == 'C') {
            const Vec2 second = point();
            path.curve_to(first, second, point());
        } else if (verb == 'O') {
            path.add(Path::circle(first, number()));
        } else {
            path.line_to(first);
        }
    }
    return path;
}

Path star(Vec2 centre, float radius, int points, float waist) {
    Path path;
    for (int corner = 0; corner < 2 * points; ++corner)
        path.line_to(centre + on_dial(corner % 2 ? radius * waist : radius, 0.5F * corner / points));
    path.close();
    return path;
}

// Corners act as control points and the curves meet halfway along each side, where both follow
// that side, so no kink shows. At least one corner is needed.
Path rounded(std::span<const Vec2> corners) {
    Path path;
    path.move_to((corners.back() + corners.front()) * 0.5F);
    for (std::size_t i = 0; i < corners.size(); ++i)
        bend_to(path, corners[i], (corners[i] + corners[(i + 1) % corners.size()]) * 0.5F);
    path.close();
    return path;
}

Paint downwards(float top, float bottom, Color first, Color last) {
    return Paint::linear({0, top}, {0, bottom}, {{0, first}, {1, last}});
}

void glow(Painter& painter, Vec2 centre, float radius, Color color) {
    painter.fill(Path::circle(centre, radius),
                 Paint::radial(centre, centre, radius,
                               {{0, color}, {0.5F, color.with_alpha(color.a * 0.4F)}, {1, color.with_alpha(0)}}));
}

void sparkle(Painter& painter, Vec2 centre, float radius, Color color) {
    painter.fill(moved(shape("M0-10Q1-1 10 0 1 1 0 10-1 1-10 0-1-1 0-10Z"), placed(centre, radius / 10)), color);
}

void centred_text(Painter& painter, std::string_view line, Vec2 centre, Font font, Color color, float width) {
    const float natural = painter.text_width(line, font);
    if (natural > width)
        font.size *= width / natural;
    painter.text(line, centre + Vec2{-std::min(natural, width) / 2, font.size * 0.36F}, font, color);
}

float Scatter::between(float low, float high) {
    state_ = state_ * 747796405U + 2891336453U;
    // The upper 16 bits give 0 to 65535, so a result can equal low but stops short of high.
    const std::uint32_t mixed = (state_ ^ state_ >> 15) * 2246822519U;
    return low + (high - low) * static_cast<float>(mixed >> 16) / 65536;
}

Vec2 Scatter::within(const Rect& area) {
    // Braces guarantee that x is drawn before y.
    return {between(area.x, area.right()), between(area.y, area.bottom())};
}

Path lump(Vec2 centre, float radius, float roughness, Scatter& scatter, int corners) {
    std::vector<Vec2> points;
    for (int corner = 0; corner < corners; ++corner) {
        // A shift of at most a quarter slot either way keeps neighbouring corners in order around
        // the centre.
        const float turns = (corner + scatter.between(-0.25F, 0.25F)) / corners;
        points.push_back(centre + on_dial(radius * scatter.between(1 - roughness, 1), turns));
    }
    return rounded(points);
}

}  // namespace art
