// The least a program can do to show its first frame: SDL's video, the
// game's centred 1280x768 window, the same renderer choice as the game
// (accelerated, with vertical sync on a 60 Hz screen, else software), one
// cleared frame presented. tools/bench/startup.sh times it beside the game.

#include "bare_window.h"

int main(int, char**) {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = openBareWindow(window);
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
