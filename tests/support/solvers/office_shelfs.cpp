// The office shelves: each book is swapped onto its own place (books 0-6 the
// top shelf, 7-13 the bottom one, place = book % 7): a press selects it, a
// press on its place exchanges it with the book standing there.

#include <gtest/gtest.h>

#include "minigames/office_shelfs.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace solvers {

namespace {

// The middle of a place (layout): places 67 pixels wide from x 386; the top
// shelf from y 168 to 379, the bottom one from 399 on, pressed well above the
// back area that lies over its lower end.
Point placePoint(int32_t place, int32_t shelf) { return {386 + 67 * place + 33, shelf == kShelfTop ? 273 : 480}; }
Point homeOf(int32_t book) { return placePoint(book % kShelfPlaces, book / kShelfPlaces); }
bool atHome(const TBook& b, int32_t book) { return b.posX == book % kShelfPlaces && b.posY == book / kShelfPlaces; }

}  // namespace

bool solveOfficeShelfs(PlayerHands& hands) {
  const TMiniGameOfficeShelfs& shelves = *gGame->minigameOfficeShelfs;
  // A selected book goes to its place first (on its place already, it is put down).
  if (shelves.bookUp != kNoBook) click(hands, homeOf(shelves.bookUp));
  for (int32_t i = 0; i < kShelfBooks; ++i) {
    const TBook& b = shelves.book[i];
    if (atHome(b, i)) continue;
    click(hands, placePoint(b.posX, b.posY));
    if (shelves.bookUp != i) {
      ADD_FAILURE() << "book " << i << " was not selected";
      return false;
    }
    click(hands, homeOf(i));
    if (!atHome(shelves.book[i], i)) {
      ADD_FAILURE() << "book " << i << " did not go onto its place";
      return false;
    }
  }
  return true;
}

}  // namespace solvers
