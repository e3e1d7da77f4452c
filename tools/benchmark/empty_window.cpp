// An SDL window of the given width and height with nothing in it: what the desktop game's memory is compared with.

#include <SDL.h>

int main(int count, char** arguments) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (count != 3 || SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* const window = SDL_CreateWindow("Empty", 0, 0, SDL_atoi(arguments[1]), SDL_atoi(arguments[2]), 0);
    SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;)
        SDL_UpdateWindowSurface(window);
}
