#pragma once
// The game's window as the bare programs open it: SDL's video, the centred
// 1280x768 window and the same renderer choice as the game (accelerated, with
// vertical sync on a 60 Hz screen, else software), drawn at the layout's
// size. Returns the renderer and sets `window`; on a failure it says which
// step failed on standard error and returns nullptr.

#include <SDL.h>

#include <cstdio>

inline SDL_Renderer* openBareWindow(SDL_Window*& window) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "video: %s\n", SDL_GetError());
    return nullptr;
  }
  window = SDL_CreateWindow("Glimmerhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 768, 0);
  if (!window) {
    std::fprintf(stderr, "window: %s\n", SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  SDL_DisplayMode screen{};
  const int index = SDL_GetWindowDisplayIndex(window);
  if (index >= 0 && SDL_GetCurrentDisplayMode(index, &screen) == 0 && screen.refresh_rate == 60)
    flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, 1280, 768);
  return renderer;
}
