// createNewGame: the model of a game that has just begun.
#include <string>

#include "logic/game_logic.h"
#include "logic/new_game_tables.h"

// Each array is sized to its constant and its count field is set to match, which is what
// checkGameLogic demands of a save. The tables from new_game_tables then override the defaults by
// id.
int32_t TGameLogic::createNewGame() {
  numberOfLogicScenes = kNumberOfLocations;
  logicScene = std::vector<TLogicScene>(kNumberOfLocations);
  journalPageCurrent = 0;
  journalPageCollected = 0;
  returnObjectId = kNoItem;
  previousScene = kNoLocation;
  tutorialTimeShow = 0;
  mapLocation = 0;
  gameFinished = 0;
  musicProgress = 1;
  labChemicalRedUsed = 0;
  labChemicalYellowUsed = 0;
  labChemicalBlueUsed = 0;
  labChemicalHintUsed = 0;
  labChemicalAcidFacut = 0;

  // Every location starts closed, playable and unvisited; kOpenLocations then opens the ids it
  // lists.
  for (int32_t id = 0; id < kNumberOfLocations; ++id) {
    logicScene[id].sceneID = id;
    logicScene[id].sceneOpen = 0;
    logicScene[id].sceneMayBePlayed = 1;
    logicScene[id].sceneVisited = 0;
  }
  for (int32_t id : kOpenLocations) logicScene[id].sceneOpen = 1;

  numberOfLogicMinigames = kNumberOfMinigames;
  logicMinigame = std::vector<TLogicScene>(kNumberOfMinigames);
  for (int32_t id = 0; id < kNumberOfMinigames; ++id) {
    logicMinigame[id].sceneID = id;
    logicMinigame[id].sceneOpen = 0;
    logicMinigame[id].sceneMayBePlayed = 1;
    logicMinigame[id].sceneVisited = 0;
  }
  // Each row overrides both flags of the minigame whose id it names.
  for (const TMinigameStart& start : kMinigameStart) {
    logicMinigame[start.id].sceneOpen = start.sceneOpen;
    logicMinigame[start.id].sceneMayBePlayed = start.sceneMayBePlayed;
  }

  numberOfLogicObjects = kNumberOfQuestObjects;
  logicObject = std::vector<TLogicObjects>(kNumberOfQuestObjects);
  // All quest objects start alive, then the listed ones are set to 0.
  for (TLogicObjects& object : logicObject) object.isAlive = 1;
  for (int32_t id : kQuestObjectsNotPlaced) logicObject[id].isAlive = 0;

  numberOfInventoryObjects = kNumberOfInventoryItems;
  InvetoryObject = std::vector<TInventoryObject>(kNumberOfInventoryItems);
  for (int32_t id = 0; id < kNumberOfInventoryItems; ++id) {
    InvetoryObject[id].id = id;
    InvetoryObject[id].taken = 0;
  }
  // Names are assigned by id, so the order of rows in kItemNames does not matter.
  for (const TItemName& item : kItemNames) InvetoryObject[item.id].name = item.name;

  numberOfLogicFlags = kNumberOfFlags;
  logicFlag = std::vector<int32_t>(kNumberOfFlags, 0);
  // A row such as {9, 3} sets logicFlag[9] to 3; every other flag stays 0.
  for (const TStartFlag& start : kStartFlags) logicFlag[start.flag] = start.value;

  numberOfLogicPages = kNumberOfJournalPages;
  logicJournal = std::vector<TLogicJournalPage>(kNumberOfJournalPages);
  for (int32_t id = 0; id < kNumberOfJournalPages; ++id) {
    TLogicJournalPage& page = logicJournal[id];
    page.Id = id;
    page.taken = 0;
    page.pageNumber = kNoPage;
    page.character = kNoPortrait;
    page.posX = 0;
    page.posY = 0;
  }
  for (const TJournalPageStart& start : kJournalPageStart) {
    TLogicJournalPage& page = logicJournal[start.id];
    page.taken = start.taken;
    page.pageNumber = start.pageNumber;
    page.posX = start.posX;
    page.posY = start.posY;
    page.character = start.character;
  }

  journalMazeItem = std::vector<int32_t>(kNumberOfMazePieces, 0);

  numberOfObjectives = kNumberOfObjectives;
  logicObjective = std::vector<TLogicObjective>(kNumberOfObjectives);
  for (int32_t id = 0; id < kNumberOfObjectives; ++id) {
    logicObjective[id].Id = id;
    logicObjective[id].isActive = 0;
  }
  // Objective 3 names objective 2, so its lines are objective 2's seven lines followed by "* Finde
  // alle Zahnräder", giving the eight its count asks for. The named objective must come earlier in
  // the table, because its lines are read from logicObjective as already filled. The copy stops at
  // the shorter of the two lists.
  for (const TObjectiveText& text : kObjectiveTexts) {
    std::vector<std::string> lines;
    if (text.repeats >= 0) lines = logicObjective[text.repeats].descriptionLine;
    lines.insert(lines.end(), text.lines.begin(), text.lines.end());
    TLogicObjective& objective = logicObjective[text.id];
    objective.createObjective(text.numberOfLines);
    for (size_t i = 0; i < objective.descriptionLine.size() && i < lines.size(); ++i) {
      objective.descriptionLine[i] = lines[i];
    }
    // Exactly one objective, kActiveObjectiveAtStart, is active at the start.
    objective.isActive = text.id == kActiveObjectiveAtStart ? 1 : 0;
  }

  numberOfLogicHotspots = kNumberOfHotspots;
  logicHotspot = std::vector<TLogicHotspot>(kNumberOfHotspots);
  for (int32_t id = 0; id < kNumberOfHotspots; ++id) {
    logicHotspot[id].ID = id;
    logicHotspot[id].isActive = 1;
  }
  for (int32_t id : kInactiveHotspots) logicHotspot[id].isActive = 0;

  // This runs last and builds the hint rows, so a new game passes the hint checks in
  // checkGameLogic.
  newHintSystem();
  return 0;
}
