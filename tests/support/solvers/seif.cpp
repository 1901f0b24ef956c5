// The safe: coin i fits compartment i. Where coins overlap on the table the
// highest-numbered free one takes the press, so the coins go highest first.

#include <gtest/gtest.h>

#include "minigames/seif.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace solvers {

namespace {
Box boxOf(const TSlotSeif& r) { return {r.posX, r.posY, r.width, r.height}; }
}  // namespace

bool solveSeif(PlayerHands& hands) {
  const TMiniGameSeif& safe = *gGame->minigameSeif;
  for (int32_t i = kSafeCoins - 1; i >= 0; --i) {
    if (safe.coinPlaced[i] == 1) continue;
    click(hands, pointIn(boxOf(safe.slotDown[i])));
    if (safe.coinSelected != i) {
      ADD_FAILURE() << "coin " << i << " was not picked up";
      return false;
    }
    click(hands, pointIn(boxOf(safe.slot[i])));
    if (safe.coinPlaced[i] != 1) {
      ADD_FAILURE() << "coin " << i << " did not go into its compartment";
      return false;
    }
  }
  return true;
}

}  // namespace solvers
