#pragma once
// The model of one game's progress: the one object a save file holds. Field
// order is save order. Arrays are indexed by their ids (logic/game_ids.h);
// no method range-checks an id.

#include <cstdint>
#include <string>
#include <vector>

#include "logic/game_ids.h"
#include "persist/persist_class.h"

// A location or a minigame.
class TLogicScene : public TObject {
public:
  const TClassInfo& classInfo() const override;
  bool operator==(const TLogicScene&) const = default;

  int32_t sceneID = 0;           // its own id
  int32_t sceneOpen = 0;         // 1 when it can be entered
  int32_t sceneMayBePlayed = 0;  // minigame: 1 once its input is enabled
  int32_t sceneVisited = 0;      // hidden-object location: times cleared
};

// A quest object lying in its location.
class TLogicObjects : public TObject {
public:
  const TClassInfo& classInfo() const override;
  bool operator==(const TLogicObjects&) const = default;

  int32_t Id = 0;       // never set
  int32_t isAlive = 0;  // 1 while it lies in its location, drawn and clickable
};

class TInventoryObject : public TObject {
public:
  const TClassInfo& classInfo() const override;
  bool operator==(const TInventoryObject&) const = default;

  int32_t id = 0;
  std::string name;           // German item name shown by the HUD
  int32_t taken = 0;          // 1 while in the inventory bar
  int32_t inventorySlot = 0;  // position among the taken items
};

class TLogicJournalPage : public TObject {
public:
  const TClassInfo& classInfo() const override;
  bool operator==(const TLogicJournalPage&) const = default;

  int32_t Id = 0;
  int32_t taken = 0;       // 1 once collected
  int32_t pageNumber = 0;  // position in the journal, -1 while not collected
  int32_t posX = 0;        // layout position of the page's picture
  int32_t posY = 0;
  int32_t character = 0;   // portrait picture index, -1 none
};

class TLogicObjective : public TObject {
public:
  const TClassInfo& classInfo() const override;
  bool operator==(const TLogicObjective&) const = default;

  // numberOfLines = lines, descriptionLine = that many empty lines.
  int32_t createObjective(int32_t lines);

  int32_t Id = 0;
  int32_t isActive = 0;  // 1 while the journal shows it
  int32_t numberOfLines = 0;
  std::vector<std::string> descriptionLine;
};

class TLogicHotspot : public TObject {
public:
  const TClassInfo& classInfo() const override;
  bool operator==(const TLogicHotspot&) const = default;

  int32_t ID = 0;
  int32_t isActive = 0;  // the hotspot with this logic id reacts only while 1
};

// One step of the hint walkthrough.
class THintSystem : public TObject {
public:
  const TClassInfo& classInfo() const override;
  bool operator==(const THintSystem&) const = default;

  int32_t status = 0;           // 0 to do, 1 done
  int32_t objectId = 0;         // item to look for, -1 none
  int32_t sceneLocationId = 0;  // location of the step
  std::string sceneLocationName;  // English label for the debug log
  int32_t screenPosX = 0;       // layout point of the hint animation
  int32_t screenPosY = 0;
};

class TGameLogic : public TObject {
public:
  const TClassInfo& classInfo() const override;
  bool operator==(const TGameLogic&) const = default;

  // logicScene[id].sceneOpen.
  int32_t isSceneOpen(int32_t id) const;
  // Rewards of a cleared hidden-object location; sets returnObjectId.
  int32_t finishScene(int32_t id);
  // Logs "Minigame <id> is open: <value>" and returns logicMinigame[id].sceneOpen.
  int32_t isMinigameOpen(int32_t id) const;
  int32_t finishMinigame(int32_t id);
  // Builds the 172-row hint table of a new game.
  int32_t newHintSystem();
  // Marks done the I row of that item; other ids change nothing.
  int32_t updateTheHintSystem(int32_t itemId);
  // Refills the model for a game that has just begun.
  int32_t createNewGame();
  int32_t continueGame();

  int32_t currentSceneType = 0;
  int32_t currentSceneID = 0;
  int32_t returnObjectId = 0;
  int32_t previousScene = 0;
  int32_t dificulty = 0;
  int32_t gameFinished = 0;
  int32_t hintProgress = 0;
  int32_t journalPageCurrent = 0;
  int32_t journalPageCollected = 0;
  std::vector<int32_t> journalMazeItem;
  int32_t tutorialTimeShow = 0;
  int32_t hintSystemId = 0;
  int32_t labChemicalRedUsed = 0;
  int32_t labChemicalYellowUsed = 0;
  int32_t labChemicalBlueUsed = 0;
  int32_t labChemicalHintUsed = 0;
  int32_t labChemicalAcidFacut = 0;
  int32_t mapLocation = 0;
  int32_t musicProgress = 0;
  int32_t numberOfLogicScenes = 0;
  std::vector<TLogicScene> logicScene;
  int32_t numberOfLogicMinigames = 0;
  std::vector<TLogicScene> logicMinigame;
  int32_t numberOfLogicObjects = 0;
  std::vector<TLogicObjects> logicObject;
  int32_t numberOfInventoryObjects = 0;
  std::vector<TInventoryObject> InvetoryObject;
  int32_t numberOfLogicFlags = 0;
  std::vector<int32_t> logicFlag;
  int32_t numberOfLogicPages = 0;
  std::vector<TLogicJournalPage> logicJournal;
  int32_t numberOfObjectives = 0;
  std::vector<TLogicObjective> logicObjective;
  int32_t numberOfLogicHotspots = 0;
  std::vector<TLogicHotspot> logicHotspot;
  int32_t numberOfLogicHints = 0;
  std::vector<THintSystem> logicHint;
};

// Registers the eight saved classes with the save reader. Called at start-up;
// calling it again does nothing.
void registerLogicClasses();

// The eight saved classes: what the game's save reader accepts.
const TPersistSchema& logicSaveSchema();
