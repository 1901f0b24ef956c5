#pragma once
// The minigame object of an id: the thirteen minigames share no base class,
// so a call reaches each through its own field of TGame.

#include <array>
#include <cstdint>

#include "minigames/beach.h"
#include "minigames/codex.h"
#include "minigames/front_door.h"
#include "minigames/fusebox.h"
#include "minigames/gate.h"
#include "minigames/kitchen.h"
#include "minigames/lab.h"
#include "minigames/match2.h"
#include "minigames/office_shelfs.h"
#include "minigames/puzzle.h"
#include "minigames/seasons.h"
#include "minigames/seif.h"
#include "minigames/towers.h"
#include "shell/game.h"

// The minigame ids in id order; there is no minigame 4.
inline constexpr std::array<int32_t, 13> kMinigameIds = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Calls visit(minigame) for the minigame of `id`. False, and no call, for an
// id without a minigame or before a game has created them.
template <class Visit>
bool visitMinigame(TGame& game, int32_t id, Visit&& visit) {
  auto call = [&visit](const auto& minigame) {
    if (!minigame) return false;
    visit(*minigame);
    return true;
  };
  switch (id) {
    case 0: return call(game.minigameFrontDoor);
    case 1: return call(game.minigameOfficeShelfs);
    case 2: return call(game.minigameGate);
    case 3: return call(game.minigameKitchen);
    case 5: return call(game.minigameFuse);
    case 6: return call(game.minigameBeach);
    case 7: return call(game.minigameCodex);
    case 8: return call(game.minigameTowers);
    case 9: return call(game.minigamePuzzle);
    case 10: return call(game.minigameSeasons);
    case 11: return call(game.minigameMatch);
    case 12: return call(game.minigameSeif);
    case 13: return call(game.minigameLab);
    default: return false;
  }
}
