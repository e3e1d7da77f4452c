// Preloaded into the desktop game. For each frame that reaches the window, it adds a line to the file FRAME_LOG: the
// milliseconds for which the game has not slept since the frame before.

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point woken = Clock::now();
std::chrono::duration<double, std::milli> awake{};
bool painted = false;

template <class Function>
Function* original(Function* /*replacement*/, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto update = original(SDL_UpdateWindowSurfaceRects, __func__);
    painted = true;
    return update(window, rects, count);
}

int SDL_WaitEventTimeout(SDL_Event* event, int milliseconds) {
    static const auto wait = original(SDL_WaitEventTimeout, __func__);
    static std::ofstream log(SDL_getenv("FRAME_LOG"));
    awake += Clock::now() - woken;
    if (painted) {
        log << awake.count() << '\n' << std::flush;
        awake = {};
        painted = false;
    }
    const int result = wait(event, milliseconds);
    woken = Clock::now();
    return result;
}
