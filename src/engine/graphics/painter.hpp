#pragma once

#include "engine/graphics/path.hpp"

#include <array>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace engine {

/// What a shape is covered with: one colour, or a gradient of up to eight.
struct Paint {
    enum class Kind : std::uint8_t { Solid, Linear, Radial };
    struct Stop {
        float offset = 0;
        Color color;
    };

    Paint(Color color) : stops{{{0, color}}} {}
    static Paint linear(Vec2 from, Vec2 to, std::initializer_list<Stop> stops) {
        return {Kind::Linear, from, to, 0, stops};
    }
    /// From the point `focus` outwards to the circle around `centre`.
    static Paint radial(Vec2 focus, Vec2 centre, float radius, std::initializer_list<Stop> stops) {
        return {Kind::Radial, focus, centre, radius, stops};
    }

    Kind kind = Kind::Solid;
    Vec2 from;
    Vec2 to;
    float radius = 0;
    std::size_t stop_count = 1;
    std::array<Stop, 8> stops;

private:
    Paint(Kind gradient, Vec2 begin, Vec2 end, float reach, std::initializer_list<Stop> colors)
        : kind(gradient), from(begin), to(end), radius(reach), stop_count(std::min<std::size_t>(colors.size(), 8)) {
        std::copy_n(colors.begin(), stop_count, stops.begin());
    }
};

enum class FillRule : std::uint8_t { NonZero, EvenOdd };

enum class Typeface : std::uint8_t { Regular, Bold, Serif /* bold, as on a coin */ };

struct Font {
    float size = 32;
    Typeface face = Typeface::Regular;
};

class Surface;

/// Vector drawing onto a surface. The desktop and the browser each have one, and they draw alike.
class Painter {
public:
    virtual ~Painter() = default;

    /// `restore` brings back the transform, the clip and the opacity of the matching `save`.
    virtual void save() = 0;
    virtual void restore() = 0;
    /// What is drawn from now on goes through `inner` first.
    virtual void transform(const Transform& inner) = 0;
    virtual void clip(const Path& path) = 0;
    /// Multiplies the opacity of everything drawn from now on.
    virtual void fade(float opacity) = 0;

    virtual void fill(const Path& path, const Paint& paint, FillRule rule) = 0;
    void fill(const Path& path, const Paint& paint) { fill(path, paint, FillRule::NonZero); }
    /// With round ends and joins.
    virtual void stroke(const Path& path, const Paint& paint, float width) = 0;
    /// One line of text whose baseline begins at `origin`.
    virtual void text(std::string_view line, Vec2 origin, Font font, Color color) = 0;
    virtual float text_width(std::string_view line, Font font) = 0;
    /// Draws a whole surface stretched over `where`.
    virtual void draw(const Surface& surface, const Rect& where) = 0;
    /// Gives everything on the surface one colour and keeps its opacity.
    virtual void recolor(Color color) = 0;
};

/// Pixels that can be painted on and drawn elsewhere. Transparent when new.
class Surface {
public:
    virtual ~Surface() = default;
    virtual Vec2 size() const = 0;
    /// Its coordinates are pixels until it is transformed.
    virtual Painter& painter() = 0;
    /// Copies opaque pixels up or down, so that the top of `part` comes to `y`. Both places are whole pixels, and lie
    /// on the surface.
    virtual void copy_within(const Rect& part, float y) = 0;
};

/// The platform's drawing backend.
class Graphics {
public:
    virtual ~Graphics() = default;
    virtual std::unique_ptr<Surface> create_surface(int width, int height) = 0;
    /// Proportional to the font's size.
    virtual float text_width(std::string_view line, Font font) = 0;
};

/// Saves a painter's state for the length of a scope.
class SavedState {
public:
    explicit SavedState(Painter& painter) : painter_(painter) { painter_.save(); }
    ~SavedState() { painter_.restore(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    Painter& painter_;
};

}  // namespace engine
