#pragma once

#include "engine/graphics/painter.hpp"

#include <string>

namespace platform {

/// A surface in main memory: premultiplied ARGB, one 32-bit word a pixel.
class PixelSurface : public engine::Surface {
public:
    /// The pixels, up to date with all painting; they may be written until the next painting.
    virtual std::span<std::uint32_t> pixels() = 0;
    virtual bool write_png(const std::string& path) = 0;
};

/// Drawing with Cairo and text with Pango, for the desktop and the headless platform.
class CairoGraphics : public engine::Graphics {
public:
    std::unique_ptr<PixelSurface> create_pixels(int width, int height);
    std::unique_ptr<engine::Surface> create_surface(int width, int height) override;
    float text_width(std::string_view line, engine::Font font) override;
};

}  // namespace platform
