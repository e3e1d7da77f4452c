/*
 * Draws a coin's face as layers of fills and strokes that imitate light from the top left. The
 * constructor turns the blank into an outline, paints metal, field and border, and leaves the
 * painter moved and scaled so that designs can use plain face coordinates; the saved state undoes
 * this when the die goes. Later strikes cover earlier ones and take their colours from the current
 * tones, which an inlay replaces, so the order of calls matters. Both kinds of legend are cut into
 * pieces that one shared routine spaces along the rim.
 */
#include "art/coins/die.hpp"

namespace art {
namespace {

constexpr float coin_radius = 95;
constexpr float field_radius = 84;
constexpr float core_radius = 58;
// Lies outside the core's 58, so a legend is not painted over by an inlay or a mirrored field.
constexpr float legend_radius = 67.5F;

// An odd number of sides puts a corner at the top, an even one a flat side: with 12 the first
// corner stands 1/24 of a turn to the right. The extra points at 15 and 85 percent of a side keep
// the rounding close to the corners. A bulge of 0.02 pushes the middle of a side out by 4 percent.
Path polygon_with_round_corners(int sides, float radius, float bulge) {
    std::vector<Vec2> points;
    for (int side = 0; side < sides; ++side) {
        const float first = (side + (sides % 2 ? 0 : 0.5F)) / sides;
        const Vec2 from = on_dial(radius, first);
        const Vec2 to = on_dial(radius, first + 1.F / sides);
        points.insert(points.end(),
                      {from, from * 0.85F + to * 0.15F, (from + to) * (0.5F + bulge), from * 0.15F + to * 0.85F});
    }
    return rounded(points);
}

/// A rim whose radius runs through the given pattern `count` times.
Path waved(int count, std::initializer_list<float> radii) {
    // The number of points so far serves as the position on the dial. Seven waves of ten radii
    // make 70 points, so each point advances 1/70 of a turn; the total is a float because
    // whole-number division would give 0 throughout.
    std::vector<Vec2> points;
    const auto total = static_cast<float>(count * radii.size());
    for (int wave = 0; wave < count; ++wave)
        for (const float radius : radii)
            points.push_back(on_dial(radius, points.size() / total));
    return rounded(points);
}

struct Edge {
    Path path;
    float face_scale = 1;  ///< Corners and waves leave less room for the round face.
};

Edge edge_of(const Blank& blank) {
    Scatter scatter(blank.seed);
    switch (blank.outline) {
    case Outline::Twelve:
        return {polygon_with_round_corners(12, 98, 0)};
    case Outline::Seven:
        return {polygon_with_round_corners(7, 98, 0.02F), 0.97F};
    case Outline::Eight:
        return {polygon_with_round_corners(8, 101, 0), 0.99F};
    case Outline::Scalloped:
        return {waved(12, {97, 95, 84, 95}), 0.96F};
    case Outline::Flower:
        return {waved(8, {97, 97, 94, 81, 94, 97}), 0.94F};
    case Outline::Notched:
        return {waved(7, {85, 95, 95, 95, 95, 95, 95, 95, 95, 95}), 0.98F};
    case Outline::Hammered:
        // The same seed gives both faces the same lump, and mirroring it for the back makes the
        // two outlines match, as they do when a real coin is turned over.
        return {moved(lump({}, 97, 0.07F, scatter, 17), Transform::scaling(blank.turned_over ? -1 : 1, 1)), 0.98F};
    case Outline::Round:
        break;
    }
    return {Path::circle({}, coin_radius)};
}

// The factors 0.6 and 0.8 form a vector of length 1, so the gradient runs exactly from one side of
// a circle of radius `reach` to the other: for 95, from (-57, -76) to (57, 76).
Paint diagonal(float reach, std::initializer_list<Paint::Stop> stops) {
    return Paint::linear({-reach * 0.6F, -reach * 0.8F}, {reach * 0.6F, reach * 0.8F}, stops);
}

Paint field_paint(const Tones& tones, float radius) {
    return diagonal(radius, {{0, tones.middle},
                             {0.3F, tones.bright.mixed(tones.shine, 0.45F)},
                             {0.62F, tones.middle.mixed(tones.bright, 0.3F)},
                             {1, tones.bright}});
}

/// The toning, pits and edge cracks of a coin that has lain in the ground.
void age(Painter& painter, const Path& edge, const Tones& tones, int seed) {
    Scatter scatter(seed + 1000);
    const SavedState saved(painter);
    // Stains lie up to 90 from the middle and are up to 30 in size, and the cracks begin at radius
    // 100, so without the clip they would spill over the edge. It also cuts off the outer half of
    // the last stroke.
    painter.clip(edge);
    for (int stain = 0; stain < 7; ++stain) {
        const Vec2 centre = on_dial(scatter.between(55, 90), scatter.between(0, 1));
        painter.fill(lump(centre, scatter.between(12, 30), 0.6F, scatter, 9), tones.dark.with_alpha(0.11F));
    }
    Path marks;
    for (int pit = 0; pit < 22; ++pit) {
        const Vec2 centre = scatter.within({-90, -90, 180, 180});
        marks.add(Path::circle(centre, scatter.between(0.4F, 1.2F)));
    }
    for (int crack = 0; crack < 2; ++crack)
        marks.add(shape("M-3-100 0-88-1-82 2-88 3-100Z"), placed({}, 1, scatter.between(0, 1)));
    painter.fill(marks, tones.deep.with_alpha(0.4F));
    painter.stroke(edge, diagonal(90, {{0.2F, tones.shine}, {0.8F, tones.dark}}), 6);
}

}  // namespace

Tones tones_of(Metal metal) {
    // Rows follow the order of Metal, whose value is the index, and columns that of Tones. A new
    // metal needs its row at the same place.
    static constexpr std::uint32_t table[][5] = {
        {0xFFDDBF, 0xF0AE82, 0xCF8252, 0x8E4824, 0x52240F},  // Copper
        {0xFFFFFF, 0xE9EDF1, 0xB9C1CB, 0x6C7683, 0x39414C},  // Silver
        {0xF8F0C8, 0xDDCF98, 0xB5A367, 0x726334, 0x41371A},  // Brass
        {0xFFF6C8, 0xFBDB75, 0xE0AC35, 0x976410, 0x573604},  // Gold
        {0xEDF9FC, 0xBFD8E0, 0x8FAFBB, 0x4C6A78, 0x263D47},  // Steel
        {0xEBC9A0, 0xC79D6E, 0xA0744A, 0x5F3F24, 0x35200F},  // Bronze
        {0xFFFBE2, 0xF1E4AC, 0xD2BD72, 0x88742F, 0x4E4116},  // Electrum
        {0xDDE8C4, 0xA9BE98, 0x7E9A7A, 0x445E4B, 0x21362A},  // Verdigris
        {0xE2F1FF, 0x86BCFF, 0x3F7FE8, 0x1D47A8, 0x0E2260},  // Sapphire
    };
    const auto& hex = table[static_cast<int>(metal)];
    return {rgb(hex[0]), rgb(hex[1]), rgb(hex[2]), rgb(hex[3]), rgb(hex[4])};
}

Die::Die(Painter& painter, const Blank& blank) : painter_(painter), saved_(painter), tones_(tones_of(blank.metal)) {
    const auto [edge, face_scale] = edge_of(blank);
    const bool hammered = blank.outline == Outline::Hammered;
    // The face moves up by 2.5 and its shadow lies 5 below it, so a round coin of radius 95
    // reaches from -97.5 to 97.5 and the pair stays centred on the canvas.
    painter.transform(placed({0, -2.5F}));
    painter.fill(moved(edge, placed({0, 5})), tones_.dark.mixed(tones_.deep, 0.5F));
    if (hammered) {
        painter.fill(edge, field_paint(tones_, coin_radius));
        age(painter, edge, tones_, blank.seed);
        // Struck by hand, so never quite in the middle.
        painter.transform(placed(Scatter(blank.seed + 7).within({-2, -2, 4, 4}), face_scale));
    } else {
        // The rim is filled as a ring: gradients are the costly part of a coin.
        painter.fill(Path(edge).add(Path::circle({}, field_radius * face_scale - 1)),
                     diagonal(coin_radius, {{0, tones_.shine},
                                            {0.35F, tones_.bright},
                                            {0.7F, tones_.middle},
                                            {1, tones_.middle.mixed(tones_.dark, 0.35F)}}),
                     FillRule::EvenOdd);
        // Scaled only now, since the ring above is measured in unscaled units. For the flower the
        // field ends at 84 * 0.94 = 78.96 and the ring's hole at 77.96: the overlap of 1 keeps a
        // gap from showing between them.
        painter.transform(placed({}, face_scale));
        const Path field = Path::circle({}, field_radius);
        painter.fill(field, field_paint(tones_, field_radius));
        painter.stroke(field, diagonal(field_radius, {{0.3F, tones_.dark}, {0.9F, tones_.shine}}), 2);
    }

    const Color border = tones_.dark.with_alpha(0.8F);
    if (blank.rim == Rim::Beads)
        beads(80, hammered ? 52 : 48, hammered ? 2.1F : 1.5F);
    else if (blank.rim == Rim::Teeth)
        painter.fill(repeated(shape("M-2-83 2-83 1-79-1-79Z"), 60), border);
    else if (blank.rim == Rim::Rope)
        painter.fill(repeated(shape("M-4-79-1-83 4-83 1-79Z"), 48), border);
}

void Die::inlay(Metal core) {
    tones_ = tones_of(core);
    const Path disc = Path::circle({}, core_radius);
    painter_.fill(disc, field_paint(tones_, core_radius));
    painter_.stroke(disc, tones_.dark, 1.2F);
}

void Die::mirror_field() {
    const Path disc = Path::circle({}, core_radius);
    painter_.fill(disc, tones_.dark.mixed(tones_.deep, 0.35F));
    painter_.stroke(disc, tones_.shine, 1.2F);
}

void Die::tone_field() {
    const Color toning = tones_.dark.with_alpha(0.55F);
    painter_.fill(Path::circle({}, field_radius),
                  Paint::radial({}, {}, field_radius, {{0.4F, toning}, {1, toning.with_alpha(0)}}));
}

void Die::sunburst() {
    painter_.fill(repeated(shape("M0 0-4-40 0-58 4-40Z"), 20), tones_.shine.with_alpha(0.55F));
}

// Shadow, dark outline and bright fill go on in this order. The fill hides the inner half of the
// 1.8 wide stroke and leaves an edge of 0.9 outside. The gradient is tied to the face and not to
// the path, so separate pieces look lit by one light.
void Die::raise(const Path& path) {
    painter_.fill(moved(path, placed({1.6F, 2.2F})), tones_.deep.with_alpha(0.6F));
    painter_.stroke(path, tones_.dark.mixed(tones_.deep, 0.4F), 1.8F);
    painter_.fill(
        path, diagonal(58, {{0, tones_.shine}, {0.6F, tones_.bright}, {1, tones_.bright.mixed(tones_.middle, 0.6F)}}));
}

void Die::raise_line(const Path& path, float width) {
    painter_.stroke(moved(path, placed({1.3F, 1.8F})), tones_.deep.with_alpha(0.6F), width);
    painter_.stroke(path, tones_.dark.mixed(tones_.deep, 0.4F), width + 1.8F);
    painter_.stroke(path, tones_.bright, width);
}

void Die::stamp(const Path& path) {
    painter_.fill(moved(path, placed({1, 1.3F})), tones_.shine);
    painter_.fill(path, tones_.dark.mixed(tones_.deep, 0.5F));
}

void Die::engrave(const Path& path, float width) {
    painter_.stroke(path, tones_.dark, width);
}

void Die::inscribe(std::string_view line, Vec2 centre, float size, float width) {
    const Font font{size, Typeface::Serif};
    centred_text(painter_, line, centre + Vec2{0.5F, 0.8F}, font, tones_.shine, width);
    centred_text(painter_, line, centre, font, tones_.dark.mixed(tones_.deep, 0.6F), width);
}

void Die::legend(std::string_view text, Arc arc) {
    std::vector<std::string_view> letters;
    while (!text.empty()) {
        std::size_t bytes = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so a Greek letter or the raised
        // dot, two bytes each, stays whole. Starting from 1 makes each round take at least one
        // byte, whatever the text holds.
        while (bytes < text.size() && (text[bytes] & 0xC0) == 0x80)
            ++bytes;
        letters.push_back(text.substr(0, bytes));
        text.remove_prefix(bytes);
    }
    set_round(letters, arc, 0.1F);
}

void Die::eastern_legend(std::string_view text, Arc arc) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // Each word goes in front of the earlier ones, so \"A B\" becomes B, A and reads from
        // right to left once set. The last word has no blank after it, hence the limit on what is
        // removed below.
        words.insert(words.begin(), text.substr(0, text.find(' ')));
        text.remove_prefix(std::min(text.size(), words.front().size() + 1));
    }
    set_round(words, arc, 0.5F);
}

void Die::set_round(std::span<const std::string_view> pieces, Arc arc, float gap) {
    const Font font{arc.size, Typeface::Serif};
    const auto advance = [&](std::string_view piece) { return painter_.text_width(piece, font) + gap * arc.size; };
    float length = 0;
    for (const std::string_view piece : pieces)
        length += advance(piece);
    // Measured 3 inside the legend's radius, which spreads the letters slightly. The circle is
    // about 405 units long, so the usual span of 0.55 gives 223: a text of 300 shrinks to 0.74, a
    // shorter one keeps its size. The lower limit of 1 avoids dividing by zero for an empty text.
    const float circumference = 2 * pi * (legend_radius - 3);
    const float shrink = std::min(1.F, arc.span * circumference / std::max(length, 1.F));
    const bool upright = std::abs(arc.middle - 0.5F) < 0.15F;
    // Upright pieces advance against the clock, because along the bottom that is from left to
    // right. They get an extra half turn below, which points their feet at the rim.
    const float turns_per_unit = (upright ? -shrink : shrink) / circumference;

    float along = -length / 2;
    for (const std::string_view piece : pieces) {
        const float turns = arc.middle + (along + advance(piece) / 2) * turns_per_unit;
        along += advance(piece);
        const SavedState saved(painter_);
        painter_.transform(placed(on_dial(legend_radius, turns), shrink, upright ? turns + 0.5F : turns));
        centred_text(painter_, piece, {}, font, tones_.dark.mixed(tones_.deep, 0.6F), circumference);
    }
}

void Die::beads(float radius, int count, float size) {
    painter_.fill(repeated(Path::circle({0, -radius}, size), count), tones_.dark.with_alpha(0.85F));
}

// Stars stand in the middle of equal steps, half a step from either end: four of them from 0 to
// 0.4 come to 0.05, 0.15, 0.25 and 0.35.
void Die::stars(int count, float from, float to, int points) {
    Path all;
    for (int i = 0; i < count; ++i)
        all.add(star(on_dial(legend_radius, from + (to - from) * (i + 0.5F) / count), 5.5F, points));
    stamp(all);
}

void Die::wreath(float radius, Vec2 centre) {
    constexpr int pairs = 12;
    const float size = radius / 84;
    Path branch;
    for (int pair = 0; pair < pairs; ++pair) {
        // Runs from 0.49, just right of the bottom, up to 0.08, just right of the top. A quarter
        // turn less than the place on the dial points a leaf along the branch, and the splay tips
        // the two leaves of a pair to opposite sides.
        const float turns = 0.49F - 0.41F * pair / (pairs - 1);
        for (const float splay : {-0.09F, 0.045F})
            branch.add(leaf(), placed(on_dial(radius, turns), size, turns - 0.25F + splay));
    }
    // Mirroring works about x 0, so the move to the centre has to come last.
    stamp(moved(mirrored(branch.add(shape("M0 0 12 11 6 12Z"), placed({0, radius}, size))), placed(centre)));
}

Path leaf() {
    return shape("M0 0Q7-10 0-20-7-10 0 0Z");
}

}  // namespace art
