#pragma once
// The display modes the game opens and the start-up choice among them.

#include <cstdint>
#include <vector>

struct DisplayMode {
  int32_t width;
  int32_t height;
  int32_t depth;    // 0 a window, 32 full screen
  int32_t offsetX;  // gScreenOffsetX for this mode
  bool operator==(const DisplayMode&) const = default;
};

inline constexpr DisplayMode kWindow1280 = {1280, 768, 0, 0};
inline constexpr DisplayMode kFullScreen1280 = {1280, 768, 32, 0};
inline constexpr DisplayMode kFullScreen1024 = {1024, 768, 32, 128};
inline constexpr int32_t kDisplayHertz = 60;

// The mode the settings ask for: full screen 1 gives 1280x768 full screen
// when the driver lists that mode and 1024x768 full screen otherwise; every
// other value gives the 1280x768 window.
DisplayMode displayModeFor(int32_t videoFullscreen);

// The modes start-up tries in order: the one asked for, then 1024x768 full
// screen, then the 1280x768 window (each once).
std::vector<DisplayMode> startupDisplayModes(int32_t videoFullscreen);

// Opens the mode at 60 Hz. When it opens: gScreenOffsetX is the mode's
// offset, gFocusWindow the focused window, gFocusLost 0; returns true.
bool openDisplayMode(const DisplayMode& mode);
// The mode openDisplayMode opened last (the window before any).
DisplayMode openedDisplayMode();

// Start-up: opens the first of startupDisplayModes that opens; false when
// none does.
bool openStartupDisplay(int32_t videoFullscreen);
