// The field lists of the eight saved classes, in declaration order.

#include "logic/game_logic.h"

namespace {

// Each make function builds one TClassInfo from a class name, a factory that makes an empty
// instance to fill while reading, and the fields bound to members. The class name given here is
// what gameLogicFromSaveBytes reports when a save holds the wrong class.
TClassInfo makeLogicSceneClass() {
  TClassInfo c("TLogicScene", [] { return std::make_unique<TLogicScene>(); });
  c.addField(persist_int_field("sceneID", &TLogicScene::sceneID));
  c.addField(persist_int_field("sceneOpen", &TLogicScene::sceneOpen));
  c.addField(persist_int_field("sceneMayBePlayed", &TLogicScene::sceneMayBePlayed));
  c.addField(persist_int_field("sceneVisited", &TLogicScene::sceneVisited));
  return c;
}

TClassInfo makeLogicObjectsClass() {
  TClassInfo c("TLogicObjects", [] { return std::make_unique<TLogicObjects>(); });
  c.addField(persist_int_field("Id", &TLogicObjects::Id));
  c.addField(persist_int_field("isAlive", &TLogicObjects::isAlive));
  return c;
}

TClassInfo makeInventoryObjectClass() {
  TClassInfo c("TInventoryObject", [] { return std::make_unique<TInventoryObject>(); });
  c.addField(persist_int_field("id", &TInventoryObject::id));
  c.addField(persist_string_field("name", &TInventoryObject::name));
  c.addField(persist_int_field("taken", &TInventoryObject::taken));
  c.addField(persist_int_field("inventorySlot", &TInventoryObject::inventorySlot));
  return c;
}

TClassInfo makeJournalPageClass() {
  TClassInfo c("TLogicJournalPage", [] { return std::make_unique<TLogicJournalPage>(); });
  c.addField(persist_int_field("Id", &TLogicJournalPage::Id));
  c.addField(persist_int_field("taken", &TLogicJournalPage::taken));
  c.addField(persist_int_field("pageNumber", &TLogicJournalPage::pageNumber));
  c.addField(persist_int_field("posX", &TLogicJournalPage::posX));
  c.addField(persist_int_field("posY", &TLogicJournalPage::posY));
  c.addField(persist_int_field("character", &TLogicJournalPage::character));
  return c;
}

TClassInfo makeObjectiveClass() {
  TClassInfo c("TLogicObjective", [] { return std::make_unique<TLogicObjective>(); });
  c.addField(persist_int_field("Id", &TLogicObjective::Id));
  c.addField(persist_int_field("isActive", &TLogicObjective::isActive));
  c.addField(persist_int_field("numberOfLines", &TLogicObjective::numberOfLines));
  c.addField(persist_string_array_field("descriptionLine", &TLogicObjective::descriptionLine));
  return c;
}

TClassInfo makeHotspotClass() {
  TClassInfo c("TLogicHotspot", [] { return std::make_unique<TLogicHotspot>(); });
  c.addField(persist_int_field("ID", &TLogicHotspot::ID));
  c.addField(persist_int_field("isActive", &TLogicHotspot::isActive));
  return c;
}

// Every THintSystem member is listed, including the label and position that newHintSystem fills
// from kHintTable, so these travel with the save and are not rebuilt on load.
TClassInfo makeHintSystemClass() {
  TClassInfo c("THintSystem", [] { return std::make_unique<THintSystem>(); });
  c.addField(persist_int_field("status", &THintSystem::status));
  c.addField(persist_int_field("objectId", &THintSystem::objectId));
  c.addField(persist_int_field("sceneLocationId", &THintSystem::sceneLocationId));
  c.addField(persist_string_field("sceneLocationName", &THintSystem::sceneLocationName));
  c.addField(persist_int_field("screenPosX", &THintSystem::screenPosX));
  c.addField(persist_int_field("screenPosY", &THintSystem::screenPosY));
  return c;
}

// Each accessor builds its description once, on first call, as a function-local static whose
// initialization C++ runs only once even across threads. Later calls return the same object, so
// the addresses that logicSaveSchema and the object-array fields hold on to stay valid for the
// whole run.
const TClassInfo& logicSceneClass() {
  static const TClassInfo info = makeLogicSceneClass();
  return info;
}
const TClassInfo& logicObjectsClass() {
  static const TClassInfo info = makeLogicObjectsClass();
  return info;
}
const TClassInfo& inventoryObjectClass() {
  static const TClassInfo info = makeInventoryObjectClass();
  return info;
}
const TClassInfo& journalPageClass() {
  static const TClassInfo info = makeJournalPageClass();
  return info;
}
const TClassInfo& objectiveClass() {
  static const TClassInfo info = makeObjectiveClass();
  return info;
}
const TClassInfo& hotspotClass() {
  static const TClassInfo info = makeHotspotClass();
  return info;
}
const TClassInfo& hintSystemClass() {
  static const TClassInfo info = makeHintSystemClass();
  return info;
}

// Each count field is added just before the array it counts. checkGameLogic later demands that the
// pairs agree.
TClassInfo makeGameLogicClass() {
  using G = TGameLogic;
  TClassInfo c("TGameLogic", [] { return std::make_unique<TGameLogic>(); });
  c.addField(persist_int_field("currentSceneType", &G::currentSceneType));
  c.addField(persist_int_field("currentSceneID", &G::currentSceneID));
  c.addField(persist_int_field("returnObjectId", &G::returnObjectId));
  c.addField(persist_int_field("previousScene", &G::previousScene));
  c.addField(persist_int_field("dificulty", &G::dificulty));
  c.addField(persist_int_field("gameFinished", &G::gameFinished));
  c.addField(persist_int_field("hintProgress", &G::hintProgress));
  c.addField(persist_int_field("journalPageCurrent", &G::journalPageCurrent));
  c.addField(persist_int_field("journalPageCollected", &G::journalPageCollected));
  c.addField(persist_int_array_field("journalMazeItem", &G::journalMazeItem));
  c.addField(persist_int_field("tutorialTimeShow", &G::tutorialTimeShow));
  c.addField(persist_int_field("hintSystemId", &G::hintSystemId));
  c.addField(persist_int_field("labChemicalRedUsed", &G::labChemicalRedUsed));
  c.addField(persist_int_field("labChemicalYellowUsed", &G::labChemicalYellowUsed));
  c.addField(persist_int_field("labChemicalBlueUsed", &G::labChemicalBlueUsed));
  c.addField(persist_int_field("labChemicalHintUsed", &G::labChemicalHintUsed));
  c.addField(persist_int_field("labChemicalAcidFacut", &G::labChemicalAcidFacut));
  c.addField(persist_int_field("mapLocation", &G::mapLocation));
  c.addField(persist_int_field("musicProgress", &G::musicProgress));
  c.addField(persist_int_field("numberOfLogicScenes", &G::numberOfLogicScenes));
  // The element class given here tells the persist layer what to build for each array entry.
  c.addField(persist_object_array_field("logicScene", &G::logicScene, logicSceneClass()));
  c.addField(persist_int_field("numberOfLogicMinigames", &G::numberOfLogicMinigames));
  // Minigames are stored as TLogicScene rows, so they share logicSceneClass with locations.
  c.addField(persist_object_array_field("logicMinigame", &G::logicMinigame, logicSceneClass()));
  c.addField(persist_int_field("numberOfLogicObjects", &G::numberOfLogicObjects));
  c.addField(persist_object_array_field("logicObject", &G::logicObject, logicObjectsClass()));
  c.addField(persist_int_field("numberOfInventoryObjects", &G::numberOfInventoryObjects));
  // The field name is spelled as the member is.
  c.addField(persist_object_array_field("InvetoryObject", &G::InvetoryObject, inventoryObjectClass()));
  c.addField(persist_int_field("numberOfLogicFlags", &G::numberOfLogicFlags));
  c.addField(persist_int_array_field("logicFlag", &G::logicFlag));
  c.addField(persist_int_field("numberOfLogicPages", &G::numberOfLogicPages));
  c.addField(persist_object_array_field("logicJournal", &G::logicJournal, journalPageClass()));
  c.addField(persist_int_field("numberOfObjectives", &G::numberOfObjectives));
  c.addField(persist_object_array_field("logicObjective", &G::logicObjective, objectiveClass()));
  c.addField(persist_int_field("numberOfLogicHotspots", &G::numberOfLogicHotspots));
  c.addField(persist_object_array_field("logicHotspot", &G::logicHotspot, hotspotClass()));
  c.addField(persist_int_field("numberOfLogicHints", &G::numberOfLogicHints));
  c.addField(persist_object_array_field("logicHint", &G::logicHint, hintSystemClass()));
  return c;
}

const TClassInfo& gameLogicClass() {
  static const TClassInfo info = makeGameLogicClass();
  return info;
}

}  // namespace

// Each class answers classInfo with the shared static description from the accessors above, never
// a copy.
const TClassInfo& TLogicScene::classInfo() const { return logicSceneClass(); }
const TClassInfo& TLogicObjects::classInfo() const { return logicObjectsClass(); }
const TClassInfo& TInventoryObject::classInfo() const { return inventoryObjectClass(); }
const TClassInfo& TLogicJournalPage::classInfo() const { return journalPageClass(); }
const TClassInfo& TLogicObjective::classInfo() const { return objectiveClass(); }
const TClassInfo& TLogicHotspot::classInfo() const { return hotspotClass(); }
const TClassInfo& THintSystem::classInfo() const { return hintSystemClass(); }
const TClassInfo& TGameLogic::classInfo() const { return gameLogicClass(); }

// The schema holds all eight class descriptions, with TGameLogic first. gameLogicFromSaveBytes
// hands it to TPersist when reading.
const TPersistSchema& logicSaveSchema() {
  static const TPersistSchema schema{{&gameLogicClass(), &logicSceneClass(), &logicObjectsClass(),
                                      &inventoryObjectClass(), &journalPageClass(), &objectiveClass(),
                                      &hotspotClass(), &hintSystemClass()}};
  return schema;
}

// This registers each schema class in schema order. game_save.cpp calls it before every save and
// every load.
void registerLogicClasses() {
  for (const TClassInfo* c : logicSaveSchema().classes) persist_register_class(*c);
}
