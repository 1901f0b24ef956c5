#pragma once
// The minigame object of an id: the thirteen minigames share no base class,
// so a call reaches each through its own field of TGame.

#include <cstdint>

#include "minigames/beach.h"
#include "minigames/codex.h"
#include "minigames/front_door.h"
#include "minigames/fusebox.h"
#include "minigames/gate.h"
#include "minigames/kitchen.h"
#include "minigames/lab.h"
#include "minigames/match2.h"
#include "minigames/minigame.h"
#include "minigames/minigame_table.h"
#include "minigames/office_shelfs.h"
#include "minigames/puzzle.h"
#include "minigames/seasons.h"
#include "minigames/seif.h"
#include "minigames/towers.h"
#include "shell/game.h"
#include "state/game_globals.h"

// Calls visit(minigame) for the minigame of `id` (an id of kMinigames).
// False, and no call, for an id without a minigame or before a game has
// created them.
template <class Visit>
bool visitMinigame(TGame& game, int32_t id, Visit&& visit) {
  auto call = [&visit](const auto& minigame) {
    if (!minigame) return false;
    visit(*minigame);
    return true;
  };
  switch (id) {
    case kMinigameFrontDoor: return call(game.minigameFrontDoor);
    case kMinigameOfficeShelfs: return call(game.minigameOfficeShelfs);
    case kMinigameGate: return call(game.minigameGate);
    case kMinigameKitchen: return call(game.minigameKitchen);
    case kMinigameFusebox: return call(game.minigameFuse);
    case kMinigameBeach: return call(game.minigameBeach);
    case kMinigameCodex: return call(game.minigameCodex);
    case kMinigameTowers: return call(game.minigameTowers);
    case kMinigamePuzzle: return call(game.minigamePuzzle);
    case kMinigameSeasons: return call(game.minigameSeasons);
    case kMinigameMatch: return call(game.minigameMatch);
    case kMinigameSeif: return call(game.minigameSeif);
    case kMinigameLab: return call(game.minigameLab);
    default: return false;
  }
}

// checkHand said the needed item of `row` was used here: it leaves the
// inventory (and, where the row says so, the cursor too).
void takeUsedItem(const TMinigameRow& row);

// A press at (x, y) for `minigame` of `row`: its input (with the held item
// where it takes one), then, unless the row never asks it, its checkHand.
template <class M>
void pressMinigame(M& minigame, const TMinigameRow& row, int32_t x, int32_t y) {
  if constexpr (TakesPositionAndHeldItem<M>)
    minigame.checkInput(x, y, gHeldItem);
  else
    minigame.checkInput(x, y);
  if constexpr (HasCheckHand<M>) {
    if (row.checkHand != TCheckHand::NeverAsked && minigame.checkHand() == 1) takeUsedItem(row);
  }
}
