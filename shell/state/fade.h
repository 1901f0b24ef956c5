#pragma once
// The values of a fade request. A caller sets gFadeTargetId, gFadeTargetKind
// and gFadeColor (and gMinigameToUnload when a finished minigame's pictures
// are to go), then calls Globals::GetInstance()->resetTheFadeEffect().

#include <cstdint>

// gFadeState.
inline constexpr int32_t kFadeNone = 0;
inline constexpr int32_t kFadeCovering = 1;
inline constexpr int32_t kFadeUncovering = 2;

// gFadeTargetKind. Any other kind covers and uncovers without loading.
inline constexpr int32_t kFadeToLocation = 0;
inline constexpr int32_t kFadeToMinigame = 1;

// gFadeColor: a grey level. Black steps 0.025 per frame, every other level
// 0.01.
inline constexpr int32_t kFadeBlack = 0;
inline constexpr int32_t kFadeWhite = 255;

// gFadeTargetId, gMinigameToUnload: none.
inline constexpr int32_t kNoFadeTarget = -1;
inline constexpr int32_t kNoMinigame = -1;
