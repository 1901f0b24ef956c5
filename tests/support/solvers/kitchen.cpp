// The kitchen: every piece is pressed on to position 0; a press moves a
// piece to its next of three positions.

#include <gtest/gtest.h>

#include "minigames/kitchen.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace solvers {

namespace {

constexpr int32_t kPositions = 3;
// The middle of each piece's press rectangle (layout).
constexpr Point kPiecePress[kKitchenPieces] = {{640, 114}, {810, 214}, {810, 410}, {640, 509}, {472, 410}, {472, 214}};

}  // namespace

bool solveKitchen(PlayerHands& hands) {
  const TMiniGameKitchen& kitchen = *gGame->minigameKitchen;
  for (int32_t k = 0; k < kKitchenPieces; ++k) {
    for (int32_t n = (kPositions - kitchen.ringPosition[k]) % kPositions; n > 0; --n) {
      const int32_t before = kitchen.ringPosition[k];
      click(hands, kPiecePress[k]);
      if (kitchen.ringPosition[k] == before) {
        ADD_FAILURE() << "kitchen piece " << k << " did not move";
        return false;
      }
    }
  }
  // The solved test runs with every call of the input, a press or not.
  return waitUntil(hands, [&] { return kitchen.isFinished == 1; }, "the kitchen to finish");
}

}  // namespace solvers
