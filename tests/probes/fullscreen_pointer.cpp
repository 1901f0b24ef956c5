// Opens the full-screen display at a logical size through the platform's
// SDL backend, puts the system pointer at a point of the screen and prints
// where the game sees it, in logical pixels, and whether a full-screen
// 1280x768 display is offered: "x y offered". Run by the test of full screen
// on a bare X server (tests/platform_media/bare_x_fullscreen_test.cpp).
//
// Usage: fullscreen_pointer_probe <width> <height> <screen x> <screen y>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/gfx.h"
#include "platform/input.h"

namespace {
constexpr int kFramesToSettle = 30;  // half a second at the display's pace
constexpr int kFullScreenDepth = 32;
constexpr int kHertz = 60;

void runFrames(int n) {
  for (int i = 0; i < n; ++i) {
    gfx_clear_screen();
    gfx_flip(kSyncDefault);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  gAppTitle = "Glimmerhold";
  const int offered = gfx_graphics_mode_exists(1280, 768, kFullScreenDepth, 0);
  if (gfx_open_display(std::atoi(argv[1]), std::atoi(argv[2]), kFullScreenDepth, kHertz, 0) != 1) return 3;
  runFrames(kFramesToSettle);
  // Away first, so that the move to the point is a move whatever the start.
  SDL_WarpMouseGlobal(1, 1);
  runFrames(kFramesToSettle);
  SDL_WarpMouseGlobal(std::atoi(argv[3]), std::atoi(argv[4]));
  runFrames(kFramesToSettle);
  std::printf("%d %d %d\n", inp_mouse_x(), inp_mouse_y(), offered);
  gfx_close_display();
  return 0;
}
