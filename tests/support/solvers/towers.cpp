// The towers: a carried ring is set down first, then the rings go to the
// right tower largest first, each after the smaller ones above and on its
// target are moved to the third tower. This finishes from any layout.

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "minigames/towers.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace solvers {

namespace {

// A press point of each tower (layout).
constexpr Point kTowerPress[kTowerCount] = {{472, 480}, {648, 480}, {821, 480}};
constexpr int32_t kTargetTower = 2;

// The top ring of a tower, kNoRing when it is empty.
int32_t topRing(const TTower& tower) {
  int32_t top = kNoRing;
  for (int32_t ring : tower.slot)
    if (ring != kNoRing) top = ring;
  return top;
}

// The moves that bring rings `ring` to the smallest onto `target`; `at` is
// the tower of each ring and follows the moves.
void bring(int32_t ring, int32_t target, std::array<int32_t, kTowerRings>& at,
           std::vector<std::pair<int32_t, int32_t>>& moves) {
  if (ring == kTowerRings) return;
  if (at[ring] != target) {
    const int32_t spare = kTowerCount - at[ring] - target;
    bring(ring + 1, spare, at, moves);
    moves.emplace_back(at[ring], target);
    at[ring] = target;
  }
  bring(ring + 1, target, at, moves);
}

}  // namespace

bool solveTowers(PlayerHands& hands) {
  const TMiniGameTowers& towers = *gGame->minigameTowers;
  if (towers.pieceInHand != kNoRing) {
    // A larger id is a smaller ring: it rests on an empty floor or a lower id.
    for (int32_t t = 0; t < kTowerCount && towers.pieceInHand != kNoRing; ++t)
      if (topRing(towers.tower[t]) < towers.pieceInHand) click(hands, kTowerPress[t]);
    if (towers.pieceInHand != kNoRing) {
      ADD_FAILURE() << "no tower takes the carried ring " << towers.pieceInHand;
      return false;
    }
  }
  std::array<int32_t, kTowerRings> at{};
  for (int32_t t = 0; t < kTowerCount; ++t)
    for (int32_t ring : towers.tower[t].slot)
      if (ring != kNoRing) at[ring] = t;
  std::vector<std::pair<int32_t, int32_t>> moves;
  bring(0, kTargetTower, at, moves);
  for (const auto& [from, to] : moves) {
    click(hands, kTowerPress[from]);
    click(hands, kTowerPress[to]);
  }
  return true;
}

}  // namespace solvers
