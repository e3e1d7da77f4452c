#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float pi = 3.14159265358979F;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    /// The point at `radius` from the origin; angles are radians, clockwise on the screen from the x axis.
    static Vec2 polar(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }
};

/// An upright rectangle; y grows downwards.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr float area() const { return width * height; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool contains(const Rect& r) const {
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }
    constexpr Rect grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    constexpr Rect intersection(const Rect& r) const {
        const float left = std::max(x, r.x);
        const float top = std::max(y, r.y);
        return {left, top, std::min(right(), r.right()) - left, std::min(bottom(), r.bottom()) - top};
    }
    constexpr bool touches(const Rect& r) const { return !intersection(r).empty(); }
    constexpr Rect united(const Rect& r) const {
        const float left = std::min(x, r.x);
        const float top = std::min(y, r.y);
        return {left, top, std::max(right(), r.right()) - left, std::max(bottom(), r.bottom()) - top};
    }
    constexpr bool operator==(const Rect&) const = default;
    /// The smallest rectangle of whole units around it.
    Rect outer_pixels() const {
        const float left = std::floor(x);
        const float top = std::floor(y);
        return {left, top, std::ceil(right()) - left, std::ceil(bottom()) - top};
    }
};

/// An affine map: (x, y) goes to (a x + c y + e, b x + d y + f).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float e = 0;
    float f = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Transform rotation(float angle) {
        const Vec2 axis = Vec2::polar(1, angle);
        return {axis.x, axis.y, -axis.y, axis.x, 0, 0};
    }
    /// The map that applies `inner` first and this one second.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
    }
    constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// The smallest upright rectangle around the image of `r`.
    constexpr Rect bounds(const Rect& r) const {
        const auto magnitude = [](float v) { return v < 0 ? -v : v; };
        return Rect::around((*this)(r.centre()), {magnitude(a) * r.width + magnitude(c) * r.height,
                                                  magnitude(b) * r.width + magnitude(d) * r.height});
    }
    /// The map back; the identity where there is none.
    constexpr Transform inverse() const {
        const float det = a * d - b * c;
        if (det == 0)
            return {};
        return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
    }
    constexpr bool operator==(const Transform&) const = default;
};

/// Red, green, blue and opacity, each from 0 to 1. White unless said.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color rgb(std::uint32_t hex, float opacity = 1) {
        return {static_cast<float>(hex >> 16 & 255) / 255, static_cast<float>(hex >> 8 & 255) / 255,
                static_cast<float>(hex & 255) / 255, opacity};
    }
    constexpr Color with_alpha(float opacity) const { return {r, g, b, opacity}; }
    /// This colour moved the given share of the way to `other`.
    constexpr Color mixed(Color other, float share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white{};
inline constexpr Color transparent{0, 0, 0, 0};

}  // namespace engine
