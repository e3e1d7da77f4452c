#pragma once

#include "engine/graphics/painter.hpp"

/// Shapes and small effects that all the pictures share.
namespace art {

using engine::Color, engine::FillRule, engine::Font, engine::Paint, engine::Painter, engine::Path, engine::pi,
    engine::Rect, engine::SavedState, engine::Transform, engine::Typeface, engine::Vec2, engine::white;

constexpr Color rgb(std::uint32_t hex, float opacity = 1) {
    return Color::rgb(hex, opacity);
}
constexpr Color shade(float opacity) {
    return {0, 0, 0, opacity};
}
constexpr Color light(float opacity) {
    return {1, 1, 1, opacity};
}

/// The point at `radius` from the origin, `turns` of a full circle clockwise from the top.
Vec2 on_dial(float radius, float turns);

/// Scales, then turns clockwise by `turns` of a full circle, then moves the origin to `centre`.
Transform placed(Vec2 centre, float scale = 1, float turns = 0);
Path moved(const Path& path, const Transform& placement);
/// The path together with its mirror image across the vertical axis.
Path mirrored(const Path& half);
/// `count` copies of the path, turned evenly around the origin.
Path repeated(const Path& path, int count);

/// Adds a quadratic curve to a path that has begun.
void bend_to(Path& path, Vec2 control, Vec2 end);

/// An outline in SVG's notation with whole, absolute numbers: M, L, Q, C and Z, and "O x y r" for a circle.
Path shape(std::string_view notation);
/// A star with one point straight up.
Path star(Vec2 centre, float radius, int points = 5, float waist = 0.45F);
/// A smooth closed outline that is drawn towards each of the corners in turn.
Path rounded(std::span<const Vec2> corners);

/// Shading from the top down.
Paint downwards(float top, float bottom, Color first, Color last);
/// A soft round light.
void glow(Painter& painter, Vec2 centre, float radius, Color color);
/// A four-pointed glint.
void sparkle(Painter& painter, Vec2 centre, float radius, Color color = white);
/// One line centred on `centre`, made smaller if it would be wider than `width`.
void centred_text(Painter& painter, std::string_view line, Vec2 centre, Font font, Color color, float width);

/// Irregularity that is the same on every run and every platform.
class Scatter {
public:
    explicit Scatter(int seed) : state_(static_cast<std::uint32_t>(seed) * 2654435761U + 12345) {}
    float between(float low, float high);
    Vec2 within(const Rect& area);

private:
    std::uint32_t state_;
};

/// A rounded lump whose edge lies up to the share `roughness` inside the given radius.
Path lump(Vec2 centre, float radius, float roughness, Scatter& scatter, int corners = 7);

}  // namespace art
