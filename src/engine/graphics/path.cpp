/*
 * Builds outlines as two lists, the verbs and the points that they take. The ready-made shapes are
 * put together from `line_to`, `arc` and `close`, and `arc` turns circular pieces into cubic
 * curves. Each step must append to both lists in keeping, since only the order tells which points
 * belong to which verb.
 */
#include "engine/graphics/path.hpp"

namespace engine {

Path Path::rectangle(const Rect& rect, float corner_radius) {
    // At most half the shorter side: a radius of 20 on a 100 by 30 rectangle becomes 15, and the
    // short ends become half circles.
    const float radius = std::min({corner_radius, rect.width / 2, rect.height / 2});
    if (!(radius > 0)) {
        const Vec2 corners[] = {
            {rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}};
        return polygon(corners);
    }
    const Rect inner = rect.grown(-radius);
    Path path;
    // Clockwise from the left edge. The straight sides come from the `line_to` with which each arc
    // begins.
    path.arc({inner.x, inner.y}, radius, pi, 1.5F * pi)
        .arc({inner.right(), inner.y}, radius, -pi / 2, 0)
        .arc({inner.right(), inner.bottom()}, radius, 0, pi / 2)
        .arc({inner.x, inner.bottom()}, radius, pi / 2, pi)
        .close();
    return path;
}

Path Path::ellipse(Vec2 centre, Vec2 radii) {
    Path unit;
    unit.arc({}, 1, 0, 2 * pi).close();
    Path path;
    path.add(unit, Transform::translation(centre) * Transform::scaling(radii.x, radii.y));
    return path;
}

Path Path::polygon(std::span<const Vec2> corners) {
    Path path;
    for (const Vec2 corner : corners)
        path.line_to(corner);
    path.close();
    return path;
}

Path& Path::move_to(Vec2 point) {
    verbs_.push_back(Verb::Move);
    points_.push_back(point);
    return *this;
}

Path& Path::line_to(Vec2 point) {
    // The first point, and the first after a close, begins a new outline, so `polygon` and `arc`
    // need no `move_to`.
    verbs_.push_back(verbs_.empty() || verbs_.back() == Verb::Close ? Verb::Move : Verb::Line);
    points_.push_back(point);
    return *this;
}

Path& Path::curve_to(Vec2 first_control, Vec2 second_control, Vec2 end) {
    verbs_.push_back(Verb::Curve);
    points_.insert(points_.end(), {first_control, second_control, end});
    return *this;
}

Path& Path::arc(Vec2 centre, float radius, float from, float to) {
    // At most one full turn. An infinite or NaN sweep counts as zero, since it could not be
    // converted to a number of pieces.
    const float sweep = std::isfinite(to - from) ? std::clamp(to - from, -2 * pi, 2 * pi) : 0;
    // One curve for each quarter turn or part of it. The small allowance keeps a rounding error
    // from adding a fifth curve to a full circle.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (pi / 2) - 0.001F)));
    const float step = sweep / static_cast<float>(pieces);
    // The length of the control handles with which a cubic stays close to the circle: about 0.552
    // for radius 1 and a quarter turn. It is negative for a negative sweep, which turns the
    // handles round as needed.
    const float handle = radius * 4 / 3 * std::tan(step / 4);
    line_to(centre + Vec2::polar(radius, from));
    for (int piece = 0; piece < pieces; ++piece) {
        const float begin = from + step * static_cast<float>(piece);
        const Vec2 end = centre + Vec2::polar(radius, begin + step);
        curve_to(points_.back() + Vec2::polar(handle, begin + pi / 2), end - Vec2::polar(handle, begin + step + pi / 2),
                 end);
    }
    return *this;
}

Path& Path::close() {
    verbs_.push_back(Verb::Close);
    return *this;
}

Path& Path::add(const Path& other, const Transform& placement) {
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    for (const Vec2 point : other.points_)
        points_.push_back(placement(point));
    return *this;
}

}  // namespace engine
