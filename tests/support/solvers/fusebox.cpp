// The fuse box: the buttons in the order of the box's combination, from the
// right presses already made; a wrong press would put everything back.

#include <gtest/gtest.h>

#include "minigames/fusebox.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace solvers {

namespace {

constexpr int32_t kOrder[kFuseboxButtons] = {4, 0, 1, 7, 3, 5, 6, 2};

// The middle of button i (layout): 24 pixels a button from x 547.
Point buttonPoint(int32_t i) { return {547 + 24 * i + 12, 480}; }

}  // namespace

bool solveFusebox(PlayerHands& hands) {
  const TMiniGameFusebox& box = *gGame->minigameFuse;
  for (int32_t step = box.buttonsStatus; step < kFuseboxButtons && box.isFinished == 0; ++step) {
    click(hands, buttonPoint(kOrder[step]));
    if (box.isFinished == 0 && box.buttonsStatus != step + 1) {
      ADD_FAILURE() << "button " << kOrder[step] << " was not taken as press " << step + 1 << " of the order";
      return false;
    }
  }
  return true;
}

}  // namespace solvers
