// The seasons: runes 3g to 3g + 2 belong in group g. A rune out of its group
// is lifted and set on a free place of its group; when the group is full, a
// stranger in it is moved out first. A lifted rune still counts at its old
// place, and a press on a taken place exchanges, so a rune is only ever set
// down on a free place.

#include <gtest/gtest.h>

#include "minigames/seasons.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace solvers {

namespace {

constexpr int32_t kFirstGroupPlace = 12;
constexpr int32_t kGroupSize = 3;
constexpr int32_t kMoveLimit = 4 * kSeasonsRunes;

int32_t groupOf(int32_t rune) { return rune / kGroupSize; }
int32_t firstPlaceOf(int32_t group) { return kFirstGroupPlace + kGroupSize * group; }
bool inGroup(int32_t place, int32_t group) {
  return firstPlaceOf(group) <= place && place < firstPlaceOf(group) + kGroupSize;
}

// The rune recorded at a place, kNoRune for a free one.
int32_t runeAt(const TMiniGameSeasons& board, int32_t place) {
  for (int32_t k = 0; k < kSeasonsRunes; ++k)
    if (board.rune[k] == place) return k;
  return kNoRune;
}

// A free place of `group`, or else (when `anywhere`) any free place outside
// the places of `notGroup` (none for -1); -1 when there is none.
int32_t freePlace(const TMiniGameSeasons& board, int32_t group, bool anywhere, int32_t notGroup) {
  for (int32_t s = firstPlaceOf(group); s < firstPlaceOf(group) + kGroupSize; ++s)
    if (runeAt(board, s) == kNoRune) return s;
  if (!anywhere) return -1;
  for (int32_t s = 0; s < kSeasonsPlaces; ++s)
    if (runeAt(board, s) == kNoRune && (notGroup < 0 || !inGroup(s, notGroup))) return s;
  return -1;
}

// False (with a failure) for no place.
bool pressPlace(PlayerHands& hands, const TMiniGameSeasons& board, int32_t place) {
  if (place < 0 || place >= static_cast<int32_t>(board.slot.size())) {
    ADD_FAILURE() << "no free place for a rune";
    return false;
  }
  const TSlot& at = board.slot[place];
  click(hands, pointIn({at.posX, at.posY, board.slotWidth, board.slotHeight}));
  return true;
}

bool allHome(const TMiniGameSeasons& board) {
  for (int32_t k = 0; k < kSeasonsRunes; ++k)
    if (!inGroup(board.rune[k], groupOf(k))) return false;
  return true;
}

}  // namespace

bool solveSeasons(PlayerHands& hands) {
  const TMiniGameSeasons& board = *gGame->minigameSeasons;
  for (int32_t move = 0; move < kMoveLimit; ++move) {
    if (board.runeUp != kNoRune) {
      const int32_t up = board.runeUp;
      if (!pressPlace(hands, board, freePlace(board, groupOf(up), true, -1))) return false;
      continue;
    }
    if (allHome(board)) return true;
    int32_t stray = 0;
    while (inGroup(board.rune[stray], groupOf(stray))) ++stray;
    const int32_t group = groupOf(stray);
    int32_t rune = stray;
    int32_t to = freePlace(board, group, false, -1);
    if (to < 0) {
      // The group is full: one of its strangers makes room.
      for (int32_t s = firstPlaceOf(group); s < firstPlaceOf(group) + kGroupSize; ++s)
        if (groupOf(runeAt(board, s)) != group) rune = runeAt(board, s);
      to = freePlace(board, groupOf(rune), true, group);
    }
    if (!pressPlace(hands, board, board.rune[rune]) || !pressPlace(hands, board, to)) return false;
  }
  if (allHome(board) && board.runeUp == kNoRune) return true;
  ADD_FAILURE() << "the runes are not home after " << kMoveLimit << " moves";
  return false;
}

}  // namespace solvers
