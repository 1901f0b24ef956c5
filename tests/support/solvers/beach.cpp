// The beach rings: every ring turns 15 degrees a press, so they are brought
// to the common angle that needs the fewest presses.

#include <gtest/gtest.h>

#include "minigames/beach.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace solvers {

namespace {

constexpr int32_t kStep = 15;
constexpr int32_t kAngles = 360 / kStep;
// A press point on each ring (layout): right of the centre (647, 356), in
// the middle of the ring's band of distances.
constexpr Point kRingPress[kBeachRings] = {{669, 356}, {714, 356}, {759, 356}, {804, 356}};

int32_t pressesFor(int32_t from, int32_t to) { return ((to - from) / kStep % kAngles + kAngles) % kAngles; }

}  // namespace

bool solveBeach(PlayerHands& hands) {
  const TMiniGameBeach& beach = *gGame->minigameBeach;
  int32_t best = 0, fewest = -1;
  for (int32_t a = 0; a < kAngles; ++a) {
    int32_t presses = 0;
    for (int32_t k = 0; k < kBeachRings; ++k) presses += pressesFor(beach.ringAngle[k], a * kStep);
    if (fewest < 0 || presses < fewest) best = a * kStep, fewest = presses;
  }
  for (int32_t k = 0; k < kBeachRings; ++k) {
    for (int32_t n = pressesFor(beach.ringAngle[k], best); n > 0; --n) {
      const int32_t before = beach.ringAngle[k];
      click(hands, kRingPress[k]);
      if (beach.ringAngle[k] == before) {
        ADD_FAILURE() << "ring " << k << " did not turn";
        return false;
      }
    }
  }
  return true;
}

}  // namespace solvers
