// The checks a model read from a save file must pass before it is used.
#include <string>

#include "logic/game_save.h"
#include "platform/text.h"

namespace {

// A saved objective may hold up to this many lines. The new-game texts in kObjectiveTexts use at
// most 12.
constexpr int32_t kMaxObjectiveLines = 32;

// Both bounds are inclusive: inRange(5, 0, 5) is true, and inRange(6, 0, 5) is false.
bool inRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

std::string rangeProblem(const std::string& what, int32_t value) {
  return what + " out of range: " + txt_from_int(value);
}

// The array must first have exactly `length` elements, and only then is the stored count compared
// with `length`. An array of 3 elements where 5 are expected gives "<array> has 3 elements, not
// 5". An empty string means both agree.
template <class Array>
std::string lengthProblem(const char* array, const Array& values, int32_t length, const char* countField,
                          int32_t count) {
  if (values.size() != static_cast<size_t>(length)) {
    return std::string(array) + " has " + txt_from_int(static_cast<int32_t>(values.size())) +
           " elements, not " + txt_from_int(length);
  }
  if (count != length) return std::string(countField) + " is " + txt_from_int(count);
  return {};
}

}  // namespace

std::string checkGameLogic(const TGameLogic& m) {
  // All ten length checks are built before the loop runs, and the first non-empty message in list
  // order is returned. Later loops index arrays such as InvetoryObject by their constant size,
  // which is only sound because these checks passed first. For journalMazeItem the count argument
  // is the length itself, so only its size is tested.
  for (const std::string& problem : {
           lengthProblem("logicScene", m.logicScene, kNumberOfLocations, "numberOfLogicScenes",
                         m.numberOfLogicScenes),
           lengthProblem("logicMinigame", m.logicMinigame, kNumberOfMinigames, "numberOfLogicMinigames",
                         m.numberOfLogicMinigames),
           lengthProblem("logicObject", m.logicObject, kNumberOfQuestObjects, "numberOfLogicObjects",
                         m.numberOfLogicObjects),
           lengthProblem("InvetoryObject", m.InvetoryObject, kNumberOfInventoryItems,
                         "numberOfInventoryObjects", m.numberOfInventoryObjects),
           lengthProblem("logicFlag", m.logicFlag, kNumberOfFlags, "numberOfLogicFlags", m.numberOfLogicFlags),
           lengthProblem("journalMazeItem", m.journalMazeItem, kNumberOfMazePieces, "journalMazeItem",
                         kNumberOfMazePieces),
           lengthProblem("logicJournal", m.logicJournal, kNumberOfJournalPages, "numberOfLogicPages",
                         m.numberOfLogicPages),
           lengthProblem("logicObjective", m.logicObjective, kNumberOfObjectives, "numberOfObjectives",
                         m.numberOfObjectives),
           lengthProblem("logicHotspot", m.logicHotspot, kNumberOfHotspots, "numberOfLogicHotspots",
                         m.numberOfLogicHotspots),
           lengthProblem("logicHint", m.logicHint, kNumberOfHintRows, "numberOfLogicHints",
                         m.numberOfLogicHints),
       }) {
    if (!problem.empty()) return problem;
  }

  // Only the two adventure scene types are accepted; any other value is refused.
  if (m.currentSceneType != kSceneTypeAdventure && m.currentSceneType != kSceneTypeAdventureBack) {
    return rangeProblem("currentSceneType", m.currentSceneType);
  }
  if (!inRange(m.currentSceneID, 0, kNumberOfLocations - 1)) return rangeProblem("currentSceneID", m.currentSceneID);
  // kNoLocation is allowed here because createNewGame sets previousScene to it.
  if (!inRange(m.previousScene, kNoLocation, kNumberOfLocations - 1)) {
    return rangeProblem("previousScene", m.previousScene);
  }
  if (!inRange(m.returnObjectId, kNoItem, kNumberOfInventoryItems - 1)) {
    return rangeProblem("returnObjectId", m.returnObjectId);
  }
  if (!inRange(m.journalPageCurrent, kNoPage, kNumberOfJournalPages - 1)) {
    return rangeProblem("journalPageCurrent", m.journalPageCurrent);
  }
  // The upper bound is kNumberOfJournalPages itself, so a count of all pages collected passes.
  // journalPageCurrent is an index and stops one below that.
  if (!inRange(m.journalPageCollected, 0, kNumberOfJournalPages)) {
    return rangeProblem("journalPageCollected", m.journalPageCollected);
  }
  // Each inventory entry must carry its own index as its id, as createNewGame sets it.
  for (int32_t i = 0; i < kNumberOfInventoryItems; ++i) {
    if (m.InvetoryObject[i].id != i) return rangeProblem("InvetoryObject id", m.InvetoryObject[i].id);
  }
  for (const TLogicJournalPage& page : m.logicJournal) {
    if (!inRange(page.pageNumber, kNoPage, kNumberOfJournalPages - 1)) {
      return rangeProblem("pageNumber", page.pageNumber);
    }
    if (!inRange(page.character, kNoPortrait, 3)) return rangeProblem("character", page.character);
  }
  for (const TLogicObjective& objective : m.logicObjective) {
    // The line count must be within 0..kMaxObjectiveLines and also equal the real size of
    // descriptionLine. Either failure is reported as numberOfLines.
    if (!inRange(objective.numberOfLines, 0, kMaxObjectiveLines) ||
        objective.descriptionLine.size() != static_cast<size_t>(objective.numberOfLines)) {
      return rangeProblem("numberOfLines", objective.numberOfLines);
    }
  }
  for (const THintSystem& hint : m.logicHint) {
    if (!inRange(hint.objectId, kNoItem, kNumberOfInventoryItems - 1)) return rangeProblem("objectId", hint.objectId);
    // Unlike objectId, the location has no "none" value: it must be a real location id.
    if (!inRange(hint.sceneLocationId, 0, kNumberOfLocations - 1)) {
      return rangeProblem("sceneLocationId", hint.sceneLocationId);
    }
  }
  return {};
}
