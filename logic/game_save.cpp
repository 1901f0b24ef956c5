/*
 * Turns a TGameLogic into save text and back. Both directions register the logic classes first.
 * Loading never throws: a parse error, a thrown exception, a class other than TGameLogic or a
 * failed check all give a null model with a reason.
 */
#include "logic/game_save.h"

#include "persist/persist.h"

std::string gameLogicToSaveText(const TGameLogic& model) {
  registerLogicClasses();
  return TPersist::Serialize(&model);
}

TGameLoadResult gameLogicFromSaveBytes(std::string_view bytes) {
  registerLogicClasses();
  TGameLoadResult result;
  std::shared_ptr<TObject> object;
  try {
    TPersist persist(&logicSaveSchema());
    object = persist.DeSerializeFromBytes(bytes);
    if (!object) {
      result.reason = persist.lastError();
      return result;
    }
  } catch (const std::exception& e) {
    result.reason = e.what();
    return result;
  }
  if (!dynamic_cast<TGameLogic*>(object.get())) {
    result.reason = "the save holds a " + object->classInfo().name() + ", not a TGameLogic";
    return result;
  }
  std::shared_ptr<TGameLogic> model = std::static_pointer_cast<TGameLogic>(object);
  // This runs before checkGameLogic, so a bad value in this row is replaced rather than refused.
  // The size test only guards the index, since a short logicHint is refused by the check anyway.
  if (model->logicHint.size() > static_cast<size_t>(kPatchedHintRow)) {
    model->logicHint[kPatchedHintRow].sceneLocationId = kPatchedHintLocation;
  }
  result.reason = checkGameLogic(*model);
  if (result.reason.empty()) result.model = std::move(model);
  return result;
}

