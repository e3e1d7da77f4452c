#pragma once

#include "engine/graphics/geometry.hpp"

#include <span>
#include <vector>

namespace engine {

/// An outline of straight and cubic pieces, to be filled, stroked or clipped to.
class Path {
public:
    enum class Verb : std::uint8_t { Move, Line, Curve, Close };

    static Path rectangle(const Rect& rect, float corner_radius = 0);
    static Path ellipse(Vec2 centre, Vec2 radii);
    static Path circle(Vec2 centre, float radius) { return ellipse(centre, {radius, radius}); }
    static Path polygon(std::span<const Vec2> corners);

    Path& move_to(Vec2 point);
    Path& line_to(Vec2 point);
    Path& curve_to(Vec2 first_control, Vec2 second_control, Vec2 end);
    /// Goes straight to the arc's beginning (or begins there) and follows it. Angles as in `Vec2::polar`.
    Path& arc(Vec2 centre, float radius, float from, float to);
    Path& close();
    Path& add(const Path& other, const Transform& placement = {});

    /// Move and Line take one of the points each, Curve three and Close none.
    std::span<const Verb> verbs() const { return verbs_; }
    std::span<const Vec2> points() const { return points_; }

private:
    std::vector<Verb> verbs_;
    std::vector<Vec2> points_;
};

}  // namespace engine
