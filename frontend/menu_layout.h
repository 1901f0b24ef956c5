#pragma once
// Layout of the menu screens that input and drawing share, in 1280-wide
// layout pixels.

#include <cstdint>

// A rectangle given by its bounds; the mouse is inside when strictly between
// them (x bounds shifted by gScreenOffsetX).
struct MenuArea {
  int32_t left, right, top, bottom;
};
bool mouseInArea(const MenuArea& area);

inline constexpr MenuArea kNormalArea = {481, 806, 264, 383};
inline constexpr MenuArea kHardArea = {481, 806, 382, 501};
inline constexpr MenuArea kFullScreenArea = {522, 735, 413, 502};
inline constexpr MenuArea kMusicBand = {514, 741, 280, 305};
inline constexpr MenuArea kEffectsBand = {514, 741, 357, 383};

// The profile rows: row = (y - top) / kProfileRowStep.
inline constexpr MenuArea kProfileRows = {503, 769, 228, 433};
inline constexpr int32_t kProfileRowStep = 41;

// Volume sliders: level = (layout x - kSliderLeft) / kSliderStep, truncated.
inline constexpr int32_t kSliderLeft = 514;
inline constexpr float kSliderStep = 22.7f;

// The 100 ms between the last sight of a press and its action.
inline constexpr int32_t kActionDelayMs = 100;
