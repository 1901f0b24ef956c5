// The memory pairs, played by a player who remembers every face seen: a
// known pair is taken at once; else an unseen card is turned, then its
// remembered partner or another unseen card. A face is read only while its
// card lies turned up.

#include <gtest/gtest.h>

#include <iterator>
#include <map>

#include "minigames/match2.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace solvers {

namespace {

constexpr int32_t kTurnLimit = 4 * kMatchPlaces;

bool lies(const TMiniGameMatch2& board, int32_t place) { return board.rune[place] != kNoCard; }
bool turnedUp(const TMiniGameMatch2& board, int32_t place) {
  return place == board.runeSelected1 || place == board.runeSelected2;
}

void pressCard(PlayerHands& hands, const TMiniGameMatch2& board, int32_t place) {
  const TSlot& at = board.slot[place];
  click(hands, pointIn({at.posX, at.posY, board.slotWidth, board.slotHeight}));
}

// The first card on the board that was never seen, other than `but`; -1 none.
int32_t unseenCard(const TMiniGameMatch2& board, const std::map<int32_t, int32_t>& seen, int32_t but) {
  for (int32_t p = 0; p < kMatchPlaces; ++p)
    if (lies(board, p) && p != but && seen.count(p) == 0) return p;
  return -1;
}

}  // namespace

bool solveMatch(PlayerHands& hands) {
  const TMiniGameMatch2& board = *gGame->minigameMatch;
  std::map<int32_t, int32_t> seen;  // place -> face, of cards still there
  // Turns a card up and remembers its face; false when it did not turn.
  auto turn = [&](int32_t place) {
    pressCard(hands, board, place);
    if (!turnedUp(board, place)) {
      ADD_FAILURE() << "the card at place " << place << " did not turn up";
      return false;
    }
    seen[place] = board.rune[place];
    return true;
  };
  auto judged = [&] { return waitUntil(hands, [&] { return board.timePause == 0; }, "the pair to be judged"); };
  for (int32_t turns = 0; turns < kTurnLimit; ++turns) {
    if (!judged()) return false;
    std::erase_if(seen, [&](const auto& entry) { return !lies(board, entry.first); });
    if (board.isFinished == 1) return true;
    int32_t first = board.runeSelected1;
    if (first != kNoCard) {
      seen[first] = board.rune[first];  // turned up before the solver came
    } else {
      // A pair already known goes first.
      int32_t a = -1, b = -1;
      for (auto i = seen.begin(); i != seen.end() && b < 0; ++i)
        for (auto j = std::next(i); j != seen.end() && b < 0; ++j)
          if (i->second == j->second) a = i->first, b = j->first;
      first = a >= 0 ? a : unseenCard(board, seen, -1);
      if (first < 0 || !turn(first)) return false;
    }
    const int32_t firstFace = seen.at(first);
    int32_t second = -1;
    for (const auto& [place, face] : seen)
      if (place != first && face == firstFace) second = place;
    if (second < 0) second = unseenCard(board, seen, first);
    if (second < 0 || !turn(second)) return false;
  }
  if (judged() && board.isFinished == 1) return true;
  ADD_FAILURE() << "cards are left after " << kTurnLimit << " turns";
  return false;
}

}  // namespace solvers
