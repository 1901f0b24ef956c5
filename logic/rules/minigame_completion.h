#pragma once
// What a solved or skipped minigame changes in the progress, in the effect
// forms of the puzzle rules.

#include <cstdint>
#include <vector>

#include "logic/rules/interpreter.h"
#include "logic/rules/rule.h"

namespace rules {

// The completion rule of one minigame: its effects in order. Every rule
// closes its minigame, fades back (the safe leads on to another location)
// and plays the win sound; marking the minigame's pictures for unloading is
// the game controller's part.
struct MinigameCompletion {
  int32_t minigame;
  std::vector<Effect> effects;
};

const std::vector<MinigameCompletion>& minigameCompletionTable();

// Runs the completion rule of `minigame`; false, and nothing done, for an id
// without one.
bool completeMinigame(Interpreter& interpreter, int32_t minigame);

}  // namespace rules
