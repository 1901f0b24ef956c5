/*
 * Tests of the game model TGameLogic: what a plain constructor leaves, the reflection table
 * classInfo gives (field order, lookup by name, accessors and type words), the line isMinigameOpen
 * prints, and what createNewGame builds, from array sizes matching their count fields to opened
 * locations, flags, items, journal pages and objectives. The last test shows that a second
 * createNewGame rebuilds the model but keeps four fields. captureLog collects printed lines where
 * a test checks or silences them, and newGame gives each test its own fresh model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "logic/game_logic.h"
#include "platform/log.h"

namespace {

// Every printed line goes into the local vector while `action` runs. The capture is then replaced
// by an empty one before returning, because the lambda holds a reference to `lines`, which ends
// with this call.
std::vector<std::string> captureLog(const std::function<void()>& action) {
  std::vector<std::string> lines;
  io_set_print_capture([&lines](const std::string& line) { lines.push_back(line); });
  action();
  io_set_print_capture({});
  return lines;
}

TGameLogic newGame() {
  TGameLogic g;
  g.createNewGame();
  return g;
}

}  // namespace

// A constructed model has zero scalars and empty arrays; only createNewGame fills it, as the
// NewGame tests below show.
TEST(GameLogicModel, ConstructorLeavesZerosAndEmptyArrays) {
  const TGameLogic g;
  EXPECT_EQ(g.currentSceneType, 0);
  EXPECT_EQ(g.returnObjectId, 0);
  EXPECT_EQ(g.previousScene, 0);
  EXPECT_EQ(g.musicProgress, 0);
  EXPECT_EQ(g.numberOfLogicScenes, 0);
  EXPECT_TRUE(g.logicScene.empty());
  EXPECT_TRUE(g.logicFlag.empty());
  EXPECT_TRUE(g.journalMazeItem.empty());
  EXPECT_TRUE(g.logicHint.empty());
  const TLogicJournalPage page;
  EXPECT_EQ(page.pageNumber, 0);
  EXPECT_EQ(page.character, 0);
  EXPECT_EQ(TInventoryObject().name, "");
}

// The names must match the members as spelled in the class, so "dificulty" and "InvetoryObject"
// stand as they are.
TEST(GameLogicModel, FieldListFollowsDeclarationOrder) {
  const std::vector<std::string> expected = {
      "currentSceneType", "currentSceneID", "returnObjectId", "previousScene", "dificulty",
      "gameFinished", "hintProgress", "journalPageCurrent", "journalPageCollected", "journalMazeItem",
      "tutorialTimeShow", "hintSystemId", "labChemicalRedUsed", "labChemicalYellowUsed",
      "labChemicalBlueUsed", "labChemicalHintUsed", "labChemicalAcidFacut", "mapLocation",
      "musicProgress", "numberOfLogicScenes", "logicScene", "numberOfLogicMinigames", "logicMinigame",
      "numberOfLogicObjects", "logicObject", "numberOfInventoryObjects", "InvetoryObject",
      "numberOfLogicFlags", "logicFlag", "numberOfLogicPages", "logicJournal", "numberOfObjectives",
      "logicObjective", "numberOfLogicHotspots", "logicHotspot", "numberOfLogicHints", "logicHint"};
  std::vector<std::string> names;
  for (const TFieldInfo& f : TGameLogic().classInfo().fields()) names.push_back(f.name);
  EXPECT_EQ(names, expected);
}

TEST(GameLogicModel, FieldAccessorsReachTheirMembers) {
  TGameLogic g;
  const TClassInfo& cls = g.classInfo();
  // findField found "DIFICULTY" for the member dificulty, so lookup ignores case; setText turns
  // the text "1" into the int.
  cls.findField("DIFICULTY")->setText(g, "1");
  EXPECT_EQ(g.dificulty, 1);
  // renew({3}) gives the array three elements; the type words below take the form "array:<element
  // type>[]".
  cls.findField("logicHint")->array(g)->renew({3});
  EXPECT_EQ(g.logicHint.size(), 3u);
  EXPECT_EQ(cls.findField("logicHint")->typeWord(), "array:THintSystem[]");
  EXPECT_EQ(cls.findField("journalMazeItem")->typeWord(), "array:Int[]");
  EXPECT_EQ(TLogicObjective().classInfo().findField("descriptionLine")->typeWord(), "array:String[]");
  // An unknown name gives nullptr rather than failing.
  EXPECT_EQ(cls.findField("noSuchField"), nullptr);
}

// isMinigameOpen is called on a const model and prints exactly one line, with the id and the
// answer, for each call.
TEST(GameLogicModel, IsMinigameOpenLogsItsAnswer) {
  const TGameLogic g = newGame();
  int32_t open = -1;
  const auto lines = captureLog([&] { open = g.isMinigameOpen(4); });
  EXPECT_EQ(open, 1);
  EXPECT_EQ(lines, std::vector<std::string>{"Minigame 4 is open: 1"});
}

// createObjective(0) returns 0 and drops the old line; createObjective(3) then gives three empty
// lines, so it replaces the lines rather than adding to them.
TEST(GameLogicModel, CreateObjectiveWithZeroLines) {
  TLogicObjective o;
  o.descriptionLine = {"old"};
  EXPECT_EQ(o.createObjective(0), 0);
  EXPECT_EQ(o.numberOfLines, 0);
  EXPECT_TRUE(o.descriptionLine.empty());
  o.createObjective(3);
  EXPECT_EQ(o.descriptionLine, (std::vector<std::string>{"", "", ""}));
}

// Each count field equals the size of its array; journalMazeItem has no count field and starts as
// nine zeros.
TEST(NewGame, CountFieldsMatchArrays) {
  const TGameLogic g = newGame();
  EXPECT_EQ(g.numberOfLogicScenes, 86);
  EXPECT_EQ(g.logicScene.size(), 86u);
  EXPECT_EQ(g.numberOfLogicMinigames, 14);
  EXPECT_EQ(g.logicMinigame.size(), 14u);
  EXPECT_EQ(g.numberOfLogicObjects, 79);
  EXPECT_EQ(g.logicObject.size(), 79u);
  EXPECT_EQ(g.numberOfInventoryObjects, 96);
  EXPECT_EQ(g.InvetoryObject.size(), 96u);
  EXPECT_EQ(g.numberOfLogicFlags, 150);
  EXPECT_EQ(g.logicFlag.size(), 150u);
  EXPECT_EQ(g.numberOfLogicPages, 16);
  EXPECT_EQ(g.logicJournal.size(), 16u);
  EXPECT_EQ(g.journalMazeItem, std::vector<int32_t>(9, 0));
  EXPECT_EQ(g.numberOfObjectives, 20);
  EXPECT_EQ(g.logicObjective.size(), 20u);
  EXPECT_EQ(g.numberOfLogicHotspots, 90);
  EXPECT_EQ(g.logicHotspot.size(), 90u);
  EXPECT_EQ(g.numberOfLogicHints, 172);
  EXPECT_EQ(g.logicHint.size(), 172u);
}

// returnObjectId and previousScene become -1 here, where the plain constructor leaves 0.
TEST(NewGame, SingleFields) {
  const TGameLogic g = newGame();
  EXPECT_EQ(g.returnObjectId, -1);
  EXPECT_EQ(g.previousScene, -1);
  EXPECT_EQ(g.musicProgress, 1);
  EXPECT_EQ(g.journalPageCurrent, 0);
  EXPECT_EQ(g.hintSystemId, 0);
}

// Of 86 locations, 53 start open (location 0 among them, location 3 not); each location's sceneID
// equals its index and all may be played.
TEST(NewGame, LocationsAndMinigames) {
  const TGameLogic g = newGame();
  EXPECT_EQ(g.isSceneOpen(0), 1);
  EXPECT_EQ(g.isSceneOpen(3), 0);
  EXPECT_EQ(std::count_if(g.logicScene.begin(), g.logicScene.end(),
                          [](const TLogicScene& s) { return s.sceneOpen == 1; }),
            53);
  for (int32_t id = 0; id < 86; ++id) {
    EXPECT_EQ(g.logicScene[id].sceneID, id);
    EXPECT_EQ(g.logicScene[id].sceneMayBePlayed, 1);
  }
  // captureLog only silences the line each isMinigameOpen call prints; minigames 0 and 5 start
  // closed.
  captureLog([&] {
    for (int32_t id = 0; id < 14; ++id) EXPECT_EQ(g.isMinigameOpen(id), id == 0 || id == 5 ? 0 : 1) << id;
  });
  // Minigames waiting for their item.
  std::vector<int32_t> waiting;
  // Minigames with sceneMayBePlayed 0 are collected by their sceneID.
  for (const TLogicScene& m : g.logicMinigame) {
    if (m.sceneMayBePlayed == 0) waiting.push_back(m.sceneID);
  }
  EXPECT_EQ(waiting, (std::vector<int32_t>{1, 2, 3, 6, 7, 10, 11, 13}));
}

// 35 of the 79 quest objects start dead; flag 9 starts at 3, seven flags at 1, the rest at 0; only
// hotspots with ID 6, 29, 36 and 43 start inactive.
TEST(NewGame, QuestObjectsFlagsHotspots) {
  const TGameLogic g = newGame();
  EXPECT_EQ(std::count_if(g.logicObject.begin(), g.logicObject.end(),
                          [](const TLogicObjects& o) { return o.isAlive == 0; }),
            35);
  EXPECT_EQ(g.logicObject[4].isAlive, 0);
  EXPECT_EQ(g.logicObject[5].isAlive, 1);
  EXPECT_EQ(g.logicObject[77].isAlive, 0);
  EXPECT_EQ(g.logicObject[78].isAlive, 1);
  std::vector<int32_t> flags(150, 0);
  flags[9] = 3;
  for (int32_t i : {10, 63, 64, 65, 89, 90, 94}) flags[i] = 1;
  EXPECT_EQ(g.logicFlag, flags);
  std::vector<int32_t> inactive;
  for (const TLogicHotspot& h : g.logicHotspot) {
    if (!h.isActive) inactive.push_back(h.ID);
  }
  EXPECT_EQ(inactive, (std::vector<int32_t>{6, 29, 36, 43}));
}

// Every item has its index as id and a non-empty name; names may repeat, as items 17 and 18 show.
TEST(NewGame, ItemNames) {
  const TGameLogic g = newGame();
  for (int32_t id = 0; id < 96; ++id) {
    EXPECT_EQ(g.InvetoryObject[id].id, id);
    EXPECT_FALSE(g.InvetoryObject[id].name.empty()) << id;
  }
  EXPECT_EQ(g.InvetoryObject[0].name, "Mei\xC3\x9F" "el");
  EXPECT_EQ(g.InvetoryObject[17].name, "Wappenschild-Teil");
  EXPECT_EQ(g.InvetoryObject[18].name, "Wappenschild-Teil");
  EXPECT_EQ(g.InvetoryObject[37].name, "Ventilard");
  EXPECT_EQ(g.InvetoryObject[93].name, "S\xC3\xA4ure-Rezept");
  EXPECT_EQ(g.InvetoryObject[95].name, "S\xC3\xA4ure");
}

// Only page 0 starts taken, with number 0; every other page is untaken with number -1, and pages
// 1, 2, 6 and 7 carry character -1.
TEST(NewGame, JournalPages) {
  const TGameLogic g = newGame();
  EXPECT_EQ(g.logicJournal[0].taken, 1);
  EXPECT_EQ(g.logicJournal[0].pageNumber, 0);
  EXPECT_EQ(g.logicJournal[0].posX, 697);
  EXPECT_EQ(g.logicJournal[15].posY, 102);
  for (int32_t id : {1, 2, 6, 7}) EXPECT_EQ(g.logicJournal[id].character, -1) << id;
  for (int32_t id = 1; id < 16; ++id) {
    EXPECT_EQ(g.logicJournal[id].taken, 0);
    EXPECT_EQ(g.logicJournal[id].pageNumber, -1);
  }
}

// Objective k has lineCounts[k] lines, none empty, and only objective 0 starts active. Objective 5
// repeats the ten lines of objective 4 and adds two; leading spaces in lines are kept.
TEST(NewGame, Objectives) {
  const TGameLogic g = newGame();
  const std::vector<int32_t> lineCounts = {8, 6, 7, 8, 10, 12, 7, 8, 8, 10, 11, 7, 8, 10, 7, 9, 11, 11, 12, 6};
  for (int32_t id = 0; id < 20; ++id) {
    const TLogicObjective& o = g.logicObjective[id];
    EXPECT_EQ(o.Id, id);
    EXPECT_EQ(o.numberOfLines, lineCounts[id]) << id;
    EXPECT_EQ(o.descriptionLine.size(), static_cast<size_t>(lineCounts[id])) << id;
    for (const std::string& line : o.descriptionLine) EXPECT_FALSE(line.empty()) << id;
    EXPECT_EQ(o.isActive, id == 0 ? 1 : 0);
  }
  const auto& five = g.logicObjective[5].descriptionLine;
  EXPECT_EQ(five[10], "* Finde den Kristall, der im Irrgarten");
  EXPECT_EQ(five[11], "* versteckt ist");
  EXPECT_EQ(std::vector<std::string>(five.begin(), five.begin() + 10), g.logicObjective[4].descriptionLine);
  EXPECT_EQ(g.logicObjective[2].descriptionLine[6], " Hinweisen");
  EXPECT_EQ(g.logicObjective[9].descriptionLine[9], "  um das Boot zu reparieren");
  EXPECT_EQ(g.logicObjective[0].descriptionLine[6], std::string(41, '-'));
  EXPECT_EQ(g.logicObjective[19].descriptionLine[1], "die all diesen \xC3\x84rger verursacht hat. Ich");
}

// After a second createNewGame, opened location 3, flag 0, item 5, hint 0, the extra objective
// line and musicProgress are back to a new game's values, while the scene type, scene id,
// dificulty and hintProgress survive. operator== compares the whole model.
TEST(NewGame, SecondNewGameRebuildsButKeepsFourFields) {
  TGameLogic g = newGame();
  g.currentSceneType = 3;
  g.currentSceneID = 36;
  g.dificulty = 1;
  g.hintProgress = 7;
  g.logicScene[3].sceneOpen = 1;
  g.logicFlag[0] = 9;
  g.InvetoryObject[5].taken = 1;
  g.logicHint[0].status = 1;
  g.logicObjective[0].descriptionLine.push_back("extra");
  g.musicProgress = 2;
  g.createNewGame();
  TGameLogic expected = newGame();
  expected.currentSceneType = 3;
  expected.currentSceneID = 36;
  expected.dificulty = 1;
  expected.hintProgress = 7;
  EXPECT_TRUE(g == expected);
}
