#pragma once
// The solver of each minigame and what they share. Every solver reads its
// minigame as the screen shows it and acts through the hands alone; each
// returns false, with a gtest failure, when it cannot go on.

#include <cstdint>
#include <functional>
#include <vector>

#include "support/minigame_solver.h"

namespace solvers {

// Frames one at a time until `done` holds; false (with a failure naming
// `what`) when it still does not after many frames.
bool waitUntil(PlayerHands& hands, const std::function<bool()>& done, const char* what);

// A layout rectangle: top-left corner and size; it holds the points strictly
// inside, as the minigames test their presses.
struct Box {
  int32_t x, y, width, height;
  bool holds(int32_t px, int32_t py) const { return x < px && px < x + width && y < py && py < y + height; }
};

// A layout point.
struct Point {
  int32_t x, y;
};

// A point inside `box` that none of `avoid` holds, the middle when it can
// be; the middle itself (with a failure) when there is none.
Point pointIn(const Box& box, const std::vector<Box>& avoid = {});

void click(PlayerHands& hands, Point at);

bool solveFrontDoor(PlayerHands& hands);
bool solveOfficeShelfs(PlayerHands& hands);
bool solveGate(PlayerHands& hands);
bool solveKitchen(PlayerHands& hands);
bool solveFusebox(PlayerHands& hands);
bool solveBeach(PlayerHands& hands);
bool solveCodex(PlayerHands& hands);
bool solveTowers(PlayerHands& hands);
bool solvePuzzle(PlayerHands& hands);
bool solveSeasons(PlayerHands& hands);
bool solveMatch(PlayerHands& hands);
bool solveSeif(PlayerHands& hands);
bool solveLab(PlayerHands& hands);

}  // namespace solvers
