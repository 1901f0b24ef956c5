#pragma once
// The puzzle script's hooks: what the game controller hands over to the rules.

#include <cstdint>
#include <span>

#include "logic/game_logic.h"
#include "logic/rules/effects.h"
#include "logic/rules/interpreter.h"

namespace rules {

// A left press in adventure location `location`, after the frame's guard
// (no fade, no overlay, an adventure location): with an item held its
// item-use rules and the common ending; with an empty hand the empty-hand
// rules, then the quest-object pass over `objects` (level-file order).
void answerPress(TGameLogic& model, Effects& effects, const Press& press, int32_t location,
                 std::span<const QuestObjectView> objects);

// The entry rules of `location` on an arrival through a fade, `visits` its
// completed visits: the must-find marks, then the entry rows.
void enterLocation(TGameLogic& model, Effects& effects, int32_t location, int32_t visits);

// Opens the maze once every piece of its map is found.
void checkMazeMaps(Interpreter& interpreter);

// The quest-object pass: the first alive object under the press is taken.
Outcome questObjectPass(Interpreter& interpreter, std::span<const QuestObjectView> objects);

}  // namespace rules
