#pragma once

#include "engine/graphics/painter.hpp"

namespace platform {

/// Drawing with the browser's Canvas 2D, and text in the device's fonts. Its other half is web/canvas.js.
class CanvasGraphics : public engine::Graphics {
public:
    /// The number of the canvas that the player sees.
    static constexpr int screen = 0;

    /// A surface on a canvas that the page has made. It frees the canvas in the end, unless that is the screen.
    static std::unique_ptr<engine::Surface> adopt(int canvas);
    std::unique_ptr<engine::Surface> create_surface(int width, int height) override;
    float text_width(std::string_view line, engine::Font font) override;
};

}  // namespace platform
