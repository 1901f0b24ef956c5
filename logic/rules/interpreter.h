#pragma once
// Evaluates rule rows against the model: conditions, areas and the effect
// forms, each written once here.

#include <cstdint>
#include <span>
#include <vector>

#include "logic/game_logic.h"
#include "logic/rules/effects.h"
#include "logic/rules/rule.h"

namespace rules {

// A left press as the rules see it: mouse position in screen pixels, the
// display's offset from the 1280-wide layout and the item on the cursor.
struct Press {
  int32_t x = 0;
  int32_t y = 0;
  int32_t screenOffsetX = 0;
  int32_t heldItem = -1;
};

// A quest object of the current location (TQuestObject), as the pass needs it.
struct QuestObjectView {
  int32_t Id = 0;
  int32_t InvetoryID = -1;
  int32_t PosX = 0;
  int32_t PosY = 0;
  int32_t imgWidth = 0;
  int32_t imgHeight = 0;
};

// How a run of rows left the press.
enum class Outcome {
  Open,   // no row ended it: what follows the rows comes next
  Ended,  // a row ended it (with or without a flush); the script returns
};

class Interpreter {
public:
  Interpreter(TGameLogic& model, Effects& effects, Press press = {});

  bool holds(const Condition& condition) const;
  bool holdsAll(const std::vector<Condition>& conditions) const;
  bool inside(const Area& where) const;
  bool matches(const Held& held) const;

  void apply(const Effect& effect);
  void applyAll(const std::vector<Effect>& effects);

  // Runs the rows in order (each tests its held item, area and conditions;
  // an else row only when the row above did not fire) and applies the
  // ending of every row that fires.
  Outcome runRows(std::span<const Rule* const> rows);

  // The press, with the item on the cursor now (-1 after a release).
  const Press& press() const { return press_; }
  // The quest object being taken, for the effects that use its centre.
  void setQuestObject(const QuestObjectView* object) { object_ = object; }

  // gHeldItem := -1, when an item is held.
  void release();

  TGameLogic& model() { return model_; }
  Effects& effects() { return effects_; }

private:
  int32_t read(Reads what, int32_t index) const;
  void fade(int32_t location);

  TGameLogic& model_;
  Effects& effects_;
  Press press_;
  const QuestObjectView* object_ = nullptr;
  int32_t countedPages_ = 0;
};

// The page step: page `page` taken with the number of pages taken before it.
void pageStep(TGameLogic& model, int32_t page);
// journalPageCurrent and journalPageCollected recounted from the pages.
void journalRefresh(TGameLogic& model);

}  // namespace rules
