#pragma once

#include "engine/ui/graphic.hpp"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Surface;

/// A rounded rectangle, shaded from top to bottom. Invisible unless given colours.
struct Shape {
    Color top = transparent;
    Color bottom = transparent;
    float radius = 0;
    Color border = transparent;
    float border_width = 0;
    Color lip = transparent;  ///< The edge that shows under a raised button.
    float lip_height = 0;

    bool shows() const {
        return top.a > 0 || bottom.a > 0 || (border.a > 0 && border_width > 0) || (lip.a > 0 && lip_height > 0);
    }
};

/// How an image is cut by its fill amount.
enum class FillMode : std::uint8_t {
    Rightwards,
    Upwards,
    Clockwise,  ///< From twelve o'clock.
};

/// A shape, a picture, or a picture on a shape. The picture keeps clear of its object's padding.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(const Shape& backing) : shape(backing) {}
    explicit Image(std::string_view id, Color tint = white) : picture(id), color(tint) {}

    Shape shape;
    std::string picture;  ///< The picture's id, or empty.
    /// Multiplies the shape's colours. Any but white turns the picture into a silhouette, as suits an icon.
    Color color;
    float fill_amount = 1;  ///< The share that is painted; anything but a positive number paints nothing.
    FillMode fill_mode = FillMode::Rightwards;
    bool bleeds = false;  ///< The shape covers the whole screen, beyond the canvas too.
    /// One of very many: pictures that are not yet rasterised appear one a frame, so that no frame is late.
    bool unhurried = false;
    std::optional<Shape> disabled_shape;
    std::optional<Color> disabled_color;

    Rect extent(const PaintState& state) override;
    Rect opaque_part(const PaintState& state) const override;
    Rect plain_part(const PaintState& state) const override;
    std::optional<PictureRequest> waiting_picture(const PictureCache& pictures, const PaintState& state) const override;
    void sign(Signature& signature, const PaintState& state) const override;
    void paint(Painter& painter, PictureCache& pictures, const PaintState& state) override;

private:
    const Shape& shape_in(const PaintState& state) const;
    Color color_in(const PaintState& state) const;
    bool paint_kept_shape(Painter& painter, PictureCache& pictures, const PaintState& state) const;
    void paint_shape(Painter& painter, const PaintState& state) const;
};

/// Shows pixels from outside the game, such as a downloaded photograph, cropped to fill a rounded rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<Surface> texture;
    float radius = 0;

    Rect extent(const PaintState& state) override { return texture ? state.box : Rect{}; }
    void sign(Signature& signature, const PaintState& state) const override;
    void paint(Painter& painter, PictureCache& pictures, const PaintState& state) override;
};

}  // namespace engine
