// Compiled against a library's usage requirements by the SDL boundary tests:
// only a target that links SDL2 itself finds this header.
#include <SDL.h>

int sdlProbe() { return static_cast<int>(SDL_GetTicks()); }
