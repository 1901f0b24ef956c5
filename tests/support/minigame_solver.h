#pragma once
// Solvers of the thirteen minigames that play as a person does: they look at
// the board (the minigame object, read only, as the screen shows it) and act
// through presses and passing frames alone.

#include <cstdint>

// What a player's hands do: a left click at a layout point followed by the frames that see its press and release; frames run.
struct PlayerHands {
  virtual void click(int32_t x, int32_t y) = 0;
  virtual void frames(int32_t n) = 0;
  virtual ~PlayerHands() = default;
};

// Solves the minigame `id` that is on screen and unlocked (its item already given), by clicks only, until it reports finished; false (with a gtest failure message) if it cannot.
bool solveMinigame(int32_t id, PlayerHands& hands);
