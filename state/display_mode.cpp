/*
 * Picks and opens the display. Start-up tries the settings' choice first, then the fallbacks, each
 * only once. A successful open records the mode's screen offset, the focused window and the mode
 * itself.
 */
#include "state/display_mode.h"

#include <algorithm>

#include "platform/gfx.h"
#include "state/game_globals.h"

namespace {
constexpr int32_t kFullScreenOn = 1;
constexpr int32_t kAnyHertz = 0;
constexpr int kNoFlags = 0;

DisplayMode opened = kWindow1280;
}  // namespace

DisplayMode displayModeFor(int32_t videoFullscreen) {
  if (videoFullscreen != kFullScreenOn) return kWindow1280;
  const bool listed = gfx_graphics_mode_exists(kFullScreen1280.width, kFullScreen1280.height,
                                               kFullScreen1280.depth, kAnyHertz) == 1;
  // For example, full screen 1 on a driver without 1280x768x32 gives 1024x768 with offsetX 128,
  // which is half of 1280 minus 1024.
  return listed ? kFullScreen1280 : kFullScreen1024;
}

std::vector<DisplayMode> startupDisplayModes(int32_t videoFullscreen) {
  std::vector<DisplayMode> modes;
  for (const DisplayMode& mode : {displayModeFor(videoFullscreen), kFullScreen1024, kWindow1280})
    if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
  return modes;
}

bool openDisplayMode(const DisplayMode& mode) {
  if (gfx_open_display(mode.width, mode.height, mode.depth, kDisplayHertz, kNoFlags) != 1) return false;
  gScreenOffsetX = mode.offsetX;
  gFocusWindow = sys_focus_window();
  gFocusLost = 0;
  opened = mode;
  return true;
}

DisplayMode openedDisplayMode() { return opened; }

bool openStartupDisplay(int32_t videoFullscreen) {
  // Sound: a display that does not open is not the end: the next mode is tried.
  for (const DisplayMode& mode : startupDisplayModes(videoFullscreen))
    if (openDisplayMode(mode)) return true;
  return false;
}
