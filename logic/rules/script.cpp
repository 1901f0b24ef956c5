#include "logic/rules/script.h"

#include "logic/rules/registry.h"

namespace rules {

void answerPress(TGameLogic& model, Effects& effects, const Press& press, int32_t location,
                 std::span<const QuestObjectView> objects) {
  Interpreter in(model, effects, press);
  if (press.heldItem != -1) {
    if (in.runRows(itemRules(location)) == Outcome::Ended) return;
    // The common ending: a wrong item or a press beside every target goes
    // back to its slot, silently, and the press is consumed.
    in.release();
    effects.flushMouse();
    return;
  }
  if (in.runRows(emptyHandRules(location)) == Outcome::Ended) return;
  questObjectPass(in, objects);
}

void enterLocation(TGameLogic& model, Effects& effects, int32_t location, int32_t visits) {
  if (const MustFindRow* row = mustFindRow(location); row != nullptr && visits >= 0 && visits < 4) {
    const int32_t index = row->byVisits[visits];
    if (index != kNoMark) effects.markMustFind(index);
  }
  Interpreter in(model, effects);
  for (const EntryRule* row : entryRules(location))
    if (in.holdsAll(row->when)) in.applyAll(row->effects);
}

}  // namespace rules
