// The gate: each ring turned to where the lock opens (outer and inner ring
// 0 degrees, the middle one 0 or 225, whichever is fewer presses).

#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/gate.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace solvers {

namespace {

struct GateRing {
  int32_t step;
  int32_t openAt[2];  // angles at which the lock takes it
  Point press;        // right of the centre (640, 329), in the middle of its band (layout)
};
constexpr GateRing kGateRingRows[kGateRings] = {
    {30, {0, 0}, {840, 329}},    // outer: 178 < d < 225
    {45, {0, 225}, {785, 329}},  // middle: 122 < d < 169
    {90, {0, 0}, {725, 329}},    // inner: 53 < d < 118
};

int32_t pressesFor(int32_t angle, int32_t target, int32_t step) { return ((target - angle) % 360 + 360) % 360 / step; }

}  // namespace

bool solveGate(PlayerHands& hands) {
  const TMiniGameGate& gate = *gGame->minigameGate;
  for (int32_t r = 0; r < kGateRings; ++r) {
    const GateRing& ring = kGateRingRows[r];
    int32_t presses = pressesFor(gate.ringAngle[r], ring.openAt[0], ring.step);
    presses = std::min(presses, pressesFor(gate.ringAngle[r], ring.openAt[1], ring.step));
    for (; presses > 0; --presses) {
      const int32_t before = gate.ringAngle[r];
      click(hands, ring.press);
      if (gate.ringAngle[r] == before) {
        ADD_FAILURE() << "gate ring " << r << " did not turn";
        return false;
      }
    }
  }
  return true;
}

}  // namespace solvers
