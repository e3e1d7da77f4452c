/*
 * Opens the SDL window, turns its events into calls on the application, and copies painted
 * pictures to the screen. Positions reach the application in pixels, whatever units SDL reports
 * them in. `show` lets the application paint into a picture that is kept between frames, and sends
 * just the changed rectangles. Window events set `exposed_` when the whole picture has to be sent
 * again.
 */
#include "platform/desktop/window.hpp"

#include "engine/numbers.hpp"

#include <SDL.h>

#include <stdexcept>

namespace platform {
namespace {

using engine::Rect;
using engine::to_int;
using engine::Vec2;

constexpr int mouse = -1;                ///< Its number among the fingers.
constexpr float wheel_step = 1.0F / 12;  ///< Of the window's height.

// The destructor of `Window` does not run when its constructor throws, so SDL is shut down here.
// `reason` is a copy, so SDL's message outlives that.
[[noreturn]] void fail(const std::string& reason) {
    SDL_Quit();
    throw std::runtime_error("cannot open a window: " + reason);
}

void start_video() {
    // The hints must be set before `SDL_Init`. The first leaves SIGINT and SIGTERM to the
    // program's own handlers. The last keeps a touch from arriving twice, as a finger and again as
    // a mouse.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail(SDL_GetError());
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // With no display SDL falls back on a driver that shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
        fail("there is no display");
    // X11 takes changed rectangles as they are; through OpenGL, every frame would send the whole window.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();
}

}  // namespace

Window::Window(const char* title) {
    SDL_SetHint(SDL_HINT_APP_NAME, title);
    start_video();
    // These bounds stay in force if SDL cannot tell the real ones.
    SDL_Rect room{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &room);
    // The largest 9 by 16 window within the width and nine tenths of the height: for 1920 by 1080,
    // min(972 / 16, 1920 / 9) = 60, so 540 by 960.
    const int unit = std::min(room.h * 9 / 10 / 16, room.w / 9);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 9 * unit, 16 * unit,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_ || !SDL_GetWindowSurface(window_))
        fail(SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 180, 320);
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

Vec2 Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// On a high-density display a window 540 units wide may have 1080 pixels, so x = 100 becomes 200.
// The ratio of the widths serves both axes, and a width of 0 is not divided by.
Vec2 Window::to_pixels(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * (size().x / static_cast<float>(std::max(1, width)));
}

void Window::set_icon(engine::PictureSource source, std::string_view id) {
    constexpr int side = 128;
    const auto picture = CairoGraphics().create_pixels(side, side);
    source(id, picture->painter(), picture->size());
    // This surface only borrows the pixels, so `picture` must live until SDL has taken its own
    // copy of the icon.
    SDL_Surface* const icon = SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels().data(), side, side, 32, side * 4,
                                                                 SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

// True asks `await_frame` for an early frame. Mere hovering gives false, so it does not speed up
// the loop.
bool Window::forward(const SDL_Event& event, engine::Application& application) {
    // SDL's finger numbers have 64 bits. The mask makes them fit and keeps them from being
    // negative, so none can equal `mouse`.
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & engine::largest_int); };
    // SDL gives touches as fractions of the window: 0.5 across 1080 pixels is 540.
    const auto touched = [&] { return Vec2{event.tfinger.x * size().x, event.tfinger.y * size().y}; };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            application.pointer_down(mouse, to_pixels(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            application.pointer_up(mouse, to_pixels(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) == 0)
            return false;
        application.pointer_move(mouse, to_pixels(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEWHEEL:
        // The sign is turned round: one notch away from the user in a window 960 pixels high gives
        // -80.
        application.wheel(to_pixels(event.wheel.mouseX, event.wheel.mouseY),
                          -event.wheel.preciseY * wheel_step * size().y);
        return true;
    case SDL_FINGERDOWN:
        application.pointer_down(finger(), touched());
        return true;
    case SDL_FINGERMOTION:
        application.pointer_move(finger(), touched());
        return true;
    case SDL_FINGERUP:
        application.pointer_up(finger(), touched());
        return true;
    case SDL_WINDOWEVENT:
        return forward_window_event(event.window.event, application);
    default:
        return false;
    }
}

bool Window::forward_window_event(int kind, engine::Application& application) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        application.suspend();
        return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // A window that comes back also needs its whole content again, hence the fall through.
        application.resume();
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        exposed_ = true;
        return true;
    default:
        return false;
    }
}

void Window::show(engine::Application& application) {
    // Asked for anew each time, because resizing the window makes the old surface invalid. With no
    // surface, `exposed_` stays set for the next call.
    SDL_Surface* const screen = SDL_GetWindowSurface(window_);
    if (!screen)
        return;
    const Rect whole{0, 0, static_cast<float>(screen->w), static_cast<float>(screen->h)};
    if (!picture_ || picture_->size() != whole.size())
        picture_ = CairoGraphics().create_pixels(screen->w, screen->h);
    // Painting comes first even when everything is sent, so that the picture is up to date.
    std::span<const Rect> changed = application.paint(*picture_);
    if (std::exchange(exposed_, false))
        changed = {&whole, 1};
    if (changed.empty())
        return;

    // Read as XRGB, the alpha byte is ignored and the blit is a plain copy without blending. The
    // rows follow each other without padding, width times 4 bytes each.
    SDL_Surface* const source = SDL_CreateRGBSurfaceWithFormatFrom(picture_->pixels().data(), screen->w, screen->h, 32,
                                                                   screen->w * 4, SDL_PIXELFORMAT_XRGB8888);
    std::vector<SDL_Rect> parts;
    for (const Rect& rect : changed) {
        const SDL_Rect part{to_int(rect.x), to_int(rect.y), to_int(rect.width), to_int(rect.height)};
        // SDL writes the clipped rectangle back into the new element of `parts`, so the update
        // below names just what was really copied. The pointer is used before the vector can grow
        // again.
        SDL_BlitSurface(source, &part, screen, &parts.emplace_back(part));
    }
    // Frees only the wrapper; the pixels remain with `picture_`.
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(window_, parts.data(), engine::length(parts));
}

}  // namespace platform
