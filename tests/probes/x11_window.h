#pragma once
// The probes' game window, opened through the platform's SDL backend, and its
// X11 handles.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/gfx.h"
#include "platform/media/media_backend.h"

struct ProbeWindow {
  Display* display = nullptr;
  Window window = 0;
};

// Opens a 320x200 window at 60 Hz; 0 with `out` set, 3 where no display
// opens, 4 where the window is not an X11 one (the probe's exit status).
inline int openProbeWindow(ProbeWindow& out) {
  gAppTitle = "Glimmerhold";
  if (gfx_open_display(320, 200, 0, 60, 0) != 1) return 3;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(SDL_RenderGetWindow(media_renderer()), &info) || info.subsystem != SDL_SYSWM_X11) return 4;
  out.display = info.info.x11.display;
  out.window = info.info.x11.window;
  return 0;
}
