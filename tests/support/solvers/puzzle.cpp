// The picture puzzle: each strip is swapped into its own cell (strips 0-7
// the left column, 8-15 the right, row = strip % 8), the lever is pulled, and
// once the doors stand open the ring is pressed.

#include <gtest/gtest.h>

#include "minigames/puzzle.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace solvers {

namespace {

constexpr Point kLever = {930, 360};
constexpr Point kRing = {632, 352};

// The middle of a cell (layout).
Point cellPoint(int32_t column, int32_t row) { return {column == 0 ? 449 : 826, 178 + 50 * row}; }
int32_t homeColumn(int32_t strip) { return strip < kPuzzleRows ? 0 : 1; }
Point homePoint(int32_t strip) { return cellPoint(homeColumn(strip), strip % kPuzzleRows); }
bool atHome(const TPuzzlePiece& p, int32_t strip) {
  return p.posX == homeColumn(strip) && p.posY == strip % kPuzzleRows;
}

}  // namespace

bool solvePuzzle(PlayerHands& hands) {
  const TMiniGamePuzzle& puzzle = *gGame->minigamePuzzle;
  if (puzzle.isDone == 0) {
    // A strip in hand goes to its own cell, the strip there into the hand's old cell.
    if (puzzle.pieceInHand != kNoStrip) click(hands, homePoint(puzzle.pieceInHand));
    for (int32_t k = 0; k < kPuzzleStrips; ++k) {
      const TPuzzlePiece& p = puzzle.puzzlePiece[k];
      if (atHome(p, k)) continue;
      click(hands, cellPoint(p.posX, p.posY));
      click(hands, homePoint(k));
    }
    if (!waitUntil(hands, [&] { return puzzle.isAnimationPlayed == kDoorsStill; }, "the doors to stand still"))
      return false;
    click(hands, kLever);
    if (!waitUntil(
            hands, [&] { return puzzle.isDone == 1 || puzzle.isAnimationPlayed == kDoorsClosing; },
            "the doors to open"))
      return false;
    if (puzzle.isDone == 0) {
      ADD_FAILURE() << "the doors close again on the arrangement the solver made";
      return false;
    }
  }
  click(hands, kRing);
  return true;
}

}  // namespace solvers
