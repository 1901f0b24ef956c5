/*
 * solveMinigame looks up the solver for an id in a fixed table, after checking that the minigame
 * is the current scene, its fade is over and any needed item has unlocked it. Each table row also
 * reads the live minigame's isFinished and showHelp through a TGame member pointer. This lets the
 * help picture be closed with one quiet click before solving and completion be checked after.
 * Every refusal records a non-fatal gtest failure and returns false.
 */
#include "support/minigame_solver.h"

#include <gtest/gtest.h>

#include "logic/game_ids.h"
#include "logic/game_logic.h"
#include "minigames/beach.h"
#include "minigames/codex.h"
#include "minigames/front_door.h"
#include "minigames/fusebox.h"
#include "minigames/gate.h"
#include "minigames/kitchen.h"
#include "minigames/lab.h"
#include "minigames/match2.h"
#include "minigames/minigame_table.h"
#include "minigames/office_shelfs.h"
#include "minigames/puzzle.h"
#include "minigames/seasons.h"
#include "minigames/seif.h"
#include "minigames/towers.h"
#include "shell/game.h"
#include "state/fade.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace {

// A table row holds the scene id, the solver that clicks through the board, and two readers of the
// live minigame's state, each compared with 1 as true.
struct SolverRow {
  int32_t id;
  bool (*solve)(PlayerHands&);
  // The minigame's isFinished and showHelp.
  int32_t (*finished)();
  int32_t (*helpShown)();
};

// The row of the minigame in TGame's field `Field`.
template <auto Field>
SolverRow rowOf(int32_t id, bool (*solve)(PlayerHands&)) {
  // Captureless lambdas convert to plain function pointers. Field is a compile-time member
  // pointer, so each reader fetches gGame's minigame object when called, not when the table is
  // built.
  return {id, solve, [] { return ((*gGame).*Field)->isFinished; }, [] { return ((*gGame).*Field)->showHelp; }};
}

// A spot of every board where a press does nothing but hide the help (layout).
constexpr int32_t kQuietX = 300, kQuietY = 100;

const SolverRow kSolvers[] = {
  rowOf<&TGame::minigameFrontDoor>(kMinigameFrontDoor, solvers::solveFrontDoor),
  rowOf<&TGame::minigameOfficeShelfs>(kMinigameOfficeShelfs, solvers::solveOfficeShelfs),
  rowOf<&TGame::minigameGate>(kMinigameGate, solvers::solveGate),
  rowOf<&TGame::minigameKitchen>(kMinigameKitchen, solvers::solveKitchen),
  rowOf<&TGame::minigameFuse>(kMinigameFusebox, solvers::solveFusebox),
  rowOf<&TGame::minigameBeach>(kMinigameBeach, solvers::solveBeach),
  rowOf<&TGame::minigameCodex>(kMinigameCodex, solvers::solveCodex),
  rowOf<&TGame::minigameTowers>(kMinigameTowers, solvers::solveTowers),
  rowOf<&TGame::minigamePuzzle>(kMinigamePuzzle, solvers::solvePuzzle),
  rowOf<&TGame::minigameSeasons>(kMinigameSeasons, solvers::solveSeasons),
  rowOf<&TGame::minigameMatch>(kMinigameMatch, solvers::solveMatch),
  rowOf<&TGame::minigameSeif>(kMinigameSeif, solvers::solveSeif),
  rowOf<&TGame::minigameLab>(kMinigameLab, solvers::solveLab),
};

}  // namespace

bool solveMinigame(int32_t id, PlayerHands& hands) {
  const SolverRow* row = nullptr;
  // This is a linear search; if two rows shared an id, the last one would be used.
  for (const SolverRow& r : kSolvers)
    if (r.id == id) row = &r;
  if (row == nullptr) {
    ADD_FAILURE() << "no solver for minigame " << id;
    return false;
  }
  // The scene logic must show this very minigame; a null gGame or gGameLogic counts as not on
  // screen.
  if (gGame == nullptr || gGameLogic == nullptr || gGameLogic->currentSceneType != kSceneTypeMinigame ||
      gGameLogic->currentSceneID != id) {
    ADD_FAILURE() << "minigame " << id << " is not on screen";
    return false;
  }
  // Frames pass through hands until gFadeState is kFadeNone; a false result ends the solve.
  if (!solvers::waitUntil(hands, [] { return gFadeState == kFadeNone; }, "the fade into the minigame")) return false;
  const TMinigameRow& table = *minigameRow(id);
  // A minigame whose table row names a first item is playable only once sceneMayBePlayed is 1.
  // Minigames with kNoItem skip this check.
  if (table.items[0] != kNoItem && gGameLogic->logicMinigame[id].sceneMayBePlayed != 1) {
    ADD_FAILURE() << "minigame " << id << " still waits for its item";
    return false;
  }
  // The help picture takes the next press away: it is closed first.
  if (row->helpShown() == 1) hands.click(kQuietX, kQuietY);
  // The help is checked again after the click, since one quiet click must have closed it.
  if (row->helpShown() == 1) {
    ADD_FAILURE() << "the help of minigame " << id << " does not close";
    return false;
  }
  // A solver returning false ends the call here without a further message from this function.
  if (!row->solve(hands)) return false;
  if (row->finished() != 1) {
    ADD_FAILURE() << "minigame " << id << " did not report finished";
    return false;
  }
  return true;
}
