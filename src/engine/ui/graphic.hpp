#pragma once

#include "engine/component.hpp"
#include "engine/graphics/geometry.hpp"
#include "engine/ui/picture_cache.hpp"

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A hash of everything that decides how a graphic looks: it is painted again when this changes.
class Signature {
public:
    template <class... Values>
    void add(const Values&... values) {
        (mix(values), ...);
    }
    std::uint64_t value() const { return hash_; }

private:
    void mix(std::uint64_t bits) { hash_ = std::rotl(hash_ ^ bits, 27) * 0x9E3779B97F4A7C15; }
    void mix(bool flag) { mix(std::uint64_t{flag}); }
    void mix(float number) { mix(std::uint64_t{std::bit_cast<std::uint32_t>(number)}); }
    void mix(const Color& color) { add(color.r, color.g, color.b, color.a); }
    void mix(const Rect& rect) { add(rect.x, rect.y, rect.width, rect.height); }

    std::uint64_t hash_ = 1;
};

/// The circumstances in which a graphic is painted.
struct PaintState {
    Rect box;               ///< In the object's coordinates.
    Transform to_screen;    ///< With the motions that are playing.
    float resolution = 1;   ///< Pixels a unit once the motions have ended.
    Time now = 0;           ///< For graphics that move by themselves.
    bool disabled = false;  ///< The button that it belongs to cannot be pressed.
    bool pressed = false;   ///< A finger is on that button.
    /// In no motion, not faded and not in a list, so that pixels painted for it once are likely to serve again. (A list
    /// moves its rows by whole pixels, but each of them lies at a fraction of a pixel of its own.)
    bool still = false;
};

/// A component that paints in its object's rectangle, behind the object's children.
class Graphic : public Component {
public:
    /// The room that it would like, without its object's padding.
    virtual float natural_width() { return 0; }
    virtual float natural_height(float /*width*/) { return 0; }

    /// All that it may touch, in the object's coordinates; empty if it paints nothing now.
    virtual Rect extent(const PaintState& state) = 0;
    /// The part that hides everything behind it.
    virtual Rect opaque_part(const PaintState& /*state*/) const { return {}; }
    /// A part of that which has one colour all over, if there is one.
    virtual Rect plain_part(const PaintState& /*state*/) const { return {}; }
    virtual bool animating(Time /*now*/) const { return false; }
    /// Whether it is a burst of particles, which an object may keep within its padding.
    virtual bool particles() const { return false; }
    /// A picture that is not yet rasterised and that would make painting it now slow, if it may as well be painted a
    /// few frames later.
    virtual std::optional<PictureRequest> waiting_picture(const PictureCache& /*pictures*/,
                                                          const PaintState& /*state*/) const {
        return {};
    }
    virtual void sign(Signature& signature, const PaintState& state) const = 0;
    /// The painter works in the object's coordinates.
    virtual void paint(Painter& painter, PictureCache& pictures, const PaintState& state) = 0;
};

/// An object's rectangle without its padding, in its own coordinates.
Rect content_box(const Object& object);

}  // namespace engine
