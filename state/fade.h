#pragma once
// The values of a fade request. A caller sets gFadeTargetId, gFadeTargetKind
// and gFadeColor (and gMinigameToUnload when a finished minigame's pictures
// are to go), then calls startFade (Globals::GetInstance()->resetTheFadeEffect()
// from the shell).

#include <cstdint>
#include <string>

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

// Starts the fade the caller has set up from no cover, also over a fade
// already running. A target that does not exist is refused with a log line
// and no fade starts: 0; else 1.
int32_t startFade();
// Whether a fade of this kind can go to `id`: a location id 0 to 85, a
// minigame id with a minigame (0 to 13 but 4). Kinds that load nothing accept
// any id.
bool fadeTargetExists(int32_t kind, int32_t id);
// "location 12" or "minigame 3": the request's target, for the log.
std::string fadeTargetText();
