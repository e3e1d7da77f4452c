/*
 * Paints shapes, pictures and foreign pixels in an object's rectangle, and answers the questions
 * that let painting be skipped: what is touched, what is hidden behind, and whether the look has
 * changed. For an image, both the answers and the painting take their look from `shape_in` and
 * `color_in`, so they agree on the disabled state. `paint` fades and clips first, then lays down
 * the shape, from kept pixels where it can, and last the picture in the content box.
 */
#include "engine/ui/image.hpp"

#include "engine/object.hpp"
#include "engine/ui/picture_cache.hpp"

namespace engine {
namespace {

// Shared by `extent`, `opaque_part` and `paint_shape`, which must grow a bleeding shape by the
// same amount.
constexpr float bleed = 8000;

Path filled_part(const Rect& box, FillMode mode, float amount) {
    if (mode == FillMode::Rightwards)
        return Path::rectangle({box.x, box.y, box.width * amount, box.height});
    if (mode == FillMode::Upwards)
        return Path::rectangle({box.x, box.bottom() - box.height * amount, box.width, box.height * amount});
    Path sector;
    // With y pointing down, -pi / 2 is twelve o'clock and growing angles run clockwise: an amount
    // of 0.25 ends at angle 0, three o'clock. The radius is the box's whole diagonal, so the
    // sector reaches past the corners.
    sector.move_to(box.centre()).arc(box.centre(), box.size().length(), -pi / 2, (2 * amount - 0.5F) * pi).close();
    return sector;
}

/// Moves a rectangle of about `pixels` onto whole pixels, where a raster is copied sharply and quickly.
Rect snapped(const Rect& box, Vec2 pixels, const Transform& to_screen) {
    const Rect on_screen = to_screen.bounds(box);
    // A turned box, or one whose size on the screen is more than a pixel off the raster's, as
    // while it is being scaled, has no fitting place on whole pixels and stays where it is.
    if (to_screen.b != 0 || (on_screen.size() - pixels).length() > 1)
        return box;
    // Mapped back, because the painter works in the object's coordinates.
    return to_screen.inverse().bounds({std::round(on_screen.x), std::round(on_screen.y), pixels.x, pixels.y});
}

}  // namespace

Rect content_box(const Object& object) {
    const Insets& padding = object.layout().padding;
    // Padding wider than the frame gives a side of 0, not a negative one.
    return {padding.left, padding.top, std::max(0.0F, object.frame().width - padding.left - padding.right),
            std::max(0.0F, object.frame().height - padding.top - padding.bottom)};
}

const Shape& Image::shape_in(const PaintState& state) const {
    return state.disabled && disabled_shape ? *disabled_shape : shape;
}

Color Image::color_in(const PaintState& state) const {
    return state.disabled && disabled_color ? *disabled_color : color;
}

Rect Image::extent(const PaintState& state) {
    const Shape& look = shape_in(state);
    const bool visible = !picture.empty() || look.top.a > 0 || look.bottom.a > 0 || look.border.a > 0;
    // Written as a negation so that a NaN amount paints nothing as well.
    if (!visible || !(fill_amount > 0) || color_in(state).a <= 0)
        return {};
    return state.box.grown(bleeds ? bleed : 0);
}

Rect Image::opaque_part(const PaintState& state) const {
    const Shape& look = shape_in(state);
    if (look.top.a < 1 || look.bottom.a < 1 || color_in(state).a < 1 || fill_amount < 1)
        return {};
    // The border lies on the face, which hides as much. A pressed button has no lip, and shows nothing where it was.
    const float corner = std::min({look.radius, state.box.width / 2, state.box.height / 2});
    // A round corner of radius r leaves about 0.29 r uncovered along each axis of its diagonal, so
    // 0.3 r is enough. A radius of 20 with a lip of 5 takes 11 off each side.
    return state.box.grown(bleeds ? bleed : -corner * 0.3F - look.lip_height);
}

Rect Image::plain_part(const PaintState& state) const {
    const Shape& look = shape_in(state);
    if (!picture.empty() || look.top != look.bottom)
        return {};
    const Rect opaque = opaque_part(state);
    // The border has a colour of its own, so its width is taken off.
    return bleeds || opaque.empty() ? opaque : opaque.grown(-look.border_width);
}

std::optional<PictureRequest> Image::waiting_picture(const PictureCache& pictures, const PaintState& state) const {
    const Rect box = content_box(object());
    if (!unhurried || picture.empty() || box.empty())
        return {};
    // Size and tint must match what `paint` asks the cache for, or the wait would be for another
    // raster.
    PictureRequest request{picture, box.size() * state.resolution, color_in(state)};
    return pictures.holds(request) ? std::nullopt : std::optional(std::move(request));
}

void Image::sign(Signature& signature, const PaintState& state) const {
    const Shape& look = shape_in(state);
    // A bar is painted again only when it has moved by a pixel or so.
    const float steps = std::round(std::min(fill_amount, 1.0F) * state.box.size().length() * state.resolution);
    // For a box of 300 by 400 at resolution 2 the diagonal is 1000 pixels, so amounts of 0.5 and
    // 0.5004 both give 500 steps and the same hash.
    signature.add(look.top, look.bottom, look.radius, look.border, look.border_width, look.lip, color_in(state), steps,
                  state.pressed, std::uint64_t{std::hash<std::string>()(picture)});
    signature.add(content_box(object()), look.lip_height, static_cast<std::uint64_t>(fill_mode));
}

void Image::paint(Painter& painter, PictureCache& pictures, const PaintState& state) {
    const Color tint = color_in(state);
    painter.fade(tint.a);
    if (fill_amount < 1)
        painter.clip(filled_part(state.box, fill_mode, fill_amount));
    if (shape_in(state).shows() && !paint_kept_shape(painter, pictures, state))
        paint_shape(painter, state);
    if (const Rect box = content_box(object()); !picture.empty() && !box.empty()) {
        const Surface& raster = pictures.get(picture, box.size() * state.resolution, tint);
        painter.draw(raster, snapped(box, raster.size(), state.to_screen));
    }
}

/// Vector shapes are slow to fill, in a browser above all, so a small one at rest is painted from pixels that are kept.
/// They are those that it would paint on the screen, shifted by whole pixels.
bool Image::paint_kept_shape(Painter& painter, PictureCache& pictures, const PaintState& state) const {
    constexpr float largest_side = 400;
    const Shape& look = shape_in(state);
    const Transform& t = state.to_screen;
    // In layers, a faded shape would show its face through its border. The edge of a part that is cut off for its fill
    // amount would thin the shape's own edges where they meet.
    const bool layered = look.border_width > 0 || look.lip_height > 0;
    if (bleeds || !state.still || fill_amount < 1 || t.b != 0 || t.c != 0 || (layered && color_in(state).a < 1))
        return false;
    // The extra pixel on each side leaves room for softened edges.
    const Rect pixels = t.bounds(state.box).grown(1).outer_pixels();
    if (pixels.width > largest_side || pixels.height > largest_side)
        return false;

    // Shifting by whole pixels keeps the fraction at which the shape lies: a left edge at 10.25 on
    // the screen comes to 1.25 in a raster that begins at 9.
    const Transform shifted = Transform::translation({-pixels.x, -pixels.y}) * t;
    Signature signature;
    // The shifted offsets stand in for the place on the screen, so equal shapes at the same
    // fraction of a pixel share one raster.
    signature.add(look.top, look.bottom, look.radius, look.border, look.border_width, look.lip, look.lip_height,
                  color_in(state), state.pressed, state.box, shifted.a, shifted.d, shifted.e, shifted.f, pixels.width,
                  pixels.height);
    const std::uint64_t hash = signature.value();
    // The length is given because the text begins with a zero byte, where a plain literal would
    // end.
    std::string key("\0shape", 6);
    key.append(reinterpret_cast<const char*>(&hash), sizeof(hash));
    const Surface* raster = pictures.find(key);
    if (!raster) {
        Surface& made = pictures.add(std::move(key), static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        const SavedState saved(made.painter());
        made.painter().transform(shifted);
        paint_shape(made.painter(), state);
        raster = &made;
    }
    painter.draw(*raster, t.inverse().bounds(pixels));
    return true;
}

void Image::paint_shape(Painter& painter, const PaintState& state) const {
    const Shape& look = shape_in(state);
    const float light = state.pressed ? 0.85F : 1;
    // The tint's alpha is left out because `paint` has already faded the painter by it; counted
    // twice, 0.5 would look like 0.25.
    const Color tint = color_in(state).with_alpha(1) * Color{light, light, light, 1};
    Rect face = state.box;
    if (look.lip_height > 0) {
        face.height -= look.lip_height;
        // The lip is a copy of the face moved down, which the face then mostly covers: in a box 60
        // high with a lip of 6, the face spans 0 to 54 and the copy 6 to 60.
        if (!state.pressed)
            painter.fill(Path::rectangle({face.x, face.y + look.lip_height, face.width, face.height}, look.radius),
                         look.lip * tint);
    }
    if (look.top.a > 0 || look.bottom.a > 0) {
        // The shading runs over the face before any bleed, so its ends stay at the box's edges.
        const Paint shade = look.top == look.bottom ? Paint(look.top * tint)
                                                    : Paint::linear({0, face.y}, {0, face.bottom()},
                                                                    {{0, look.top * tint}, {1, look.bottom * tint}});
        painter.fill(Path::rectangle(face.grown(bleeds ? bleed : 0), look.radius), shade);
    }
    if (look.border_width > 0) {
        // A stroke lies half on each side of its path. A border of 4 on a radius of 20 therefore
        // follows a path 2 further in with a radius of 18, and stays within the face.
        const float inset = look.border_width / 2;
        painter.stroke(Path::rectangle(face.grown(-inset), look.radius - inset), look.border * tint, look.border_width);
    }
}

void RawImage::sign(Signature& signature, const PaintState& /*state*/) const {
    // The texture is told apart by its address, not by its pixels.
    signature.add(std::uint64_t{reinterpret_cast<std::uintptr_t>(texture.get())}, radius);
}

void RawImage::paint(Painter& painter, PictureCache& /*pictures*/, const PaintState& state) {
    // Needs a texture; without one `extent` is empty.
    const Vec2 size = texture->size();
    // The larger ratio leaves no gap: a texture of 100 by 100 in a box of 200 by 100 is doubled,
    // and the clip cuts 50 off the top and the bottom.
    const float cover = std::max(state.box.width / size.x, state.box.height / size.y);
    painter.clip(Path::rectangle(state.box, radius));
    painter.draw(*texture, Rect::around(state.box.centre(), size * cover));
}

}  // namespace engine
