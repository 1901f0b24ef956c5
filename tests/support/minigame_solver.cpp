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
#include "shell/state/fade.h"
#include "shell/state/game_globals.h"
#include "support/solvers/solvers.h"

namespace {

struct SolverRow {
  int32_t id;
  bool (*solve)(PlayerHands&);
  // The minigame's isFinished.
  int32_t (*finished)();
};

template <auto Field>
int32_t finishedOf() {
  return ((*gGame).*Field)->isFinished;
}

// clang-format off
const SolverRow kSolvers[] = {
  {kMinigameFrontDoor, solvers::solveFrontDoor, finishedOf<&TGame::minigameFrontDoor>},
  {kMinigameOfficeShelfs, solvers::solveOfficeShelfs, finishedOf<&TGame::minigameOfficeShelfs>},
  {kMinigameGate,      solvers::solveGate,      finishedOf<&TGame::minigameGate>},
  {kMinigameKitchen,   solvers::solveKitchen,   finishedOf<&TGame::minigameKitchen>},
  {kMinigameFusebox,   solvers::solveFusebox,   finishedOf<&TGame::minigameFuse>},
  {kMinigameBeach,     solvers::solveBeach,     finishedOf<&TGame::minigameBeach>},
  {kMinigameCodex,     solvers::solveCodex,     finishedOf<&TGame::minigameCodex>},
  {kMinigameTowers,    solvers::solveTowers,    finishedOf<&TGame::minigameTowers>},
  {kMinigamePuzzle,    solvers::solvePuzzle,    finishedOf<&TGame::minigamePuzzle>},
  {kMinigameSeasons,   solvers::solveSeasons,   finishedOf<&TGame::minigameSeasons>},
  {kMinigameMatch,     solvers::solveMatch,     finishedOf<&TGame::minigameMatch>},
  {kMinigameSeif,      solvers::solveSeif,      finishedOf<&TGame::minigameSeif>},
  {kMinigameLab,       solvers::solveLab,       finishedOf<&TGame::minigameLab>},
};
// clang-format on

}  // namespace

bool solveMinigame(int32_t id, PlayerHands& hands) {
  const SolverRow* row = nullptr;
  for (const SolverRow& r : kSolvers)
    if (r.id == id) row = &r;
  if (row == nullptr) {
    ADD_FAILURE() << "no solver for minigame " << id;
    return false;
  }
  if (gGame == nullptr || gGameLogic == nullptr || gGameLogic->currentSceneType != kSceneTypeMinigame ||
      gGameLogic->currentSceneID != id) {
    ADD_FAILURE() << "minigame " << id << " is not on screen";
    return false;
  }
  if (!solvers::waitUntil(hands, [] { return gFadeState == kFadeNone; }, "the fade into the minigame")) return false;
  const TMinigameRow& table = *minigameRow(id);
  if (table.items[0] != kNoItem && gGameLogic->logicMinigame[id].sceneMayBePlayed != 1) {
    ADD_FAILURE() << "minigame " << id << " still waits for its item";
    return false;
  }
  if (!row->solve(hands)) return false;
  if (row->finished() != 1) {
    ADD_FAILURE() << "minigame " << id << " did not report finished";
    return false;
  }
  return true;
}
