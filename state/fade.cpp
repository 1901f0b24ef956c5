/*
 * Checks and starts a fade request that callers have written into the fade globals. startFade
 * refuses a location or minigame id outside its range and logs the target as text. Otherwise it
 * restarts the cover from zero alpha in the covering state, whatever fade was running.
 */
#include "state/fade.h"

#include "logic/game_ids.h"
#include "platform/log.h"
#include "platform/text.h"
#include "state/game_globals.h"

namespace {
constexpr float kNoCover = 0.0f;
}  // namespace

std::string fadeTargetText() {
  const char* kind = gFadeTargetKind == kFadeToMinigame ? "minigame " : "location ";
  return kind + txt_from_int(gFadeTargetId);
}

bool fadeTargetExists(int32_t kind, int32_t id) {
  if (kind == kFadeToLocation) return id >= 0 && id < kNumberOfLocations;
  if (kind == kFadeToMinigame) return id >= 0 && id < kNumberOfMinigames && id != kMinigameWithoutGame;
  return true;
}

int32_t startFade() {
  // Sound: a target that does not exist is refused; the player stays.
  if (!fadeTargetExists(gFadeTargetKind, gFadeTargetId)) {
    io_print("fade refused: there is no " + fadeTargetText());
    return 0;
  }
  gFadeAlpha = kNoCover;
  gFadeState = kFadeCovering;
  return 1;
}
