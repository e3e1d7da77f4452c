#pragma once

#include "engine/application.hpp"
#include "platform/cairo/cairo_graphics.hpp"

struct SDL_Window;
union SDL_Event;

namespace platform {

/// The game's window: portrait at first, resizable, and painted pixel for pixel on any screen.
class Window {
public:
    /// Throws if there is no screen to open it on.
    explicit Window(const char* title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels.
    engine::Vec2 size() const;
    void set_icon(engine::PictureSource source, std::string_view id);
    /// Hands an event of the mouse, a finger or the window to the application. False if it was of no concern.
    bool forward(const SDL_Event& event, engine::Application& application);
    /// Brings the parts that have changed to the screen.
    void show(engine::Application& application);

private:
    bool forward_window_event(int kind, engine::Application& application);
    engine::Vec2 to_pixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<PixelSurface> picture_;
    bool exposed_ = false;  ///< The screen has lost what was on it.
};

}  // namespace platform
