/*
 * Tests the round trip between a TGameLogic model and its save text. gameLogicToSaveText writes
 * the text, and gameLogicFromSaveBytes parses it back into a TGameLoadResult that holds either a
 * model or a non-empty reason. checkGameLogic applies the validity rules on its own. Most cases
 * start from a new game, change one thing through savedWith and look at what loads back. Damaged
 * inputs are built by replacing one exact substring of a good save with replaced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "logic/game_save.h"
#include "platform/text.h"

namespace {

// The model after createNewGame is the starting point of every case, because a default-constructed
// TGameLogic does not pass checkGameLogic, as the last test shows.
TGameLogic newGame() {
  TGameLogic g;
  g.createNewGame();
  return g;
}

// The save text of a new game with one change made to it.
std::string savedWith(const std::function<void(TGameLogic&)>& change) {
  TGameLogic g = newGame();
  change(g);
  // The change is applied before saving, so the text carries the changed value and the loader's
  // checks see it.
  return gameLogicToSaveText(g);
}

// Only the first occurrence of from is replaced. If from is absent, EXPECT_NE fails with from as
// its message and the text comes back unchanged, so the calling case then also fails its own
// expectation.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The text without the logicScene field element.
std::string withoutLogicScene(std::string text) {
  // Cuts from the opening of the logicScene field up to the numberOfLogicMinigames field, so it
  // relies on the writer putting that field right after logicScene; EXPECT_LT guards the order.
  const size_t from = text.find("<field name=\"logicScene\"");
  const size_t to = text.find("<field name=\"numberOfLogicMinigames\"");
  EXPECT_LT(from, to);
  return text.erase(from, to - from);
}

}  // namespace

// The loaded model must compare equal to the saved one, and a successful load leaves reason empty.
TEST(GameSave, NewGameLoadsBackEqual) {
  const TGameLogic g = newGame();
  const TGameLoadResult result = gameLogicFromSaveBytes(gameLogicToSaveText(g));
  ASSERT_TRUE(result.model) << result.reason;
  EXPECT_TRUE(*result.model == g);
  EXPECT_EQ(result.reason, "");
}

// A value of 500 in row 143 still loads and comes back as 41, the new-game value of that row,
// because the loader overwrites the row before the range check runs.
TEST(GameSave, RowOneFortyThreeIsSetBeforeTheCheck) {
  const TGameLoadResult result =
      gameLogicFromSaveBytes(savedWith([](TGameLogic& g) { g.logicHint[143].sceneLocationId = 500; }));
  ASSERT_TRUE(result.model) << result.reason;
  EXPECT_EQ(result.model->logicHint[143].sceneLocationId, 41);
}

// The whole hintProgress element is deleted from a save where it was 5, and the value loads as 0.
// A missing scalar field therefore keeps the loader's starting value instead of refusing the save.
TEST(GameSave, MissingScalarFieldKeepsItsDefault) {
  const std::string text = savedWith([](TGameLogic& g) { g.hintProgress = 5; });
  const TGameLoadResult result =
      gameLogicFromSaveBytes(replaced(text, "<field name=\"hintProgress\" type=\"int\">5</field>", ""));
  ASSERT_TRUE(result.model) << result.reason;
  EXPECT_EQ(result.model->hintProgress, 0);
}

// Each value is the last one accepted at its end of a range. The one-past values are refused in
// DamagedSavesAreRefused: currentSceneID 85 against 86, returnObjectId 95 against 96,
// journalPageCurrent -1 against 16, and journalPageCollected 16 against 17.
TEST(GameSave, EdgeValuesInRangeAreAccepted) {
  const TGameLoadResult result = gameLogicFromSaveBytes(savedWith([](TGameLogic& g) {
    g.currentSceneType = 3;
    g.currentSceneID = 85;
    g.previousScene = 85;
    g.returnObjectId = 95;
    g.journalPageCurrent = -1;
    g.journalPageCollected = 16;
    g.logicJournal[3].character = 3;
    g.logicHint[0].objectId = 95;
  }));
  EXPECT_TRUE(result.model) << result.reason;
}

// Every case is a complete input that must fail to load. The cases cover XML parse failures, the
// root element and class, refs, field names and type words, and limits on DOCTYPE entities,
// declared array sizes and total input size. They also cover wrong array lengths and out-of-range
// values.
TEST(GameSave, DamagedSavesAreRefused) {
  const std::string good = gameLogicToSaveText(newGame());
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Where a case shortens an array, it also lowers the matching number field, so the refusal must
  // come from the fixed expected length. For the int overflow case, 4294967382 is 2^32 + 86, so a
  // reader that kept only 32 bits would see 86.
  const Case cases[] = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"not XML", "settings\r\n1\r\n8\r\n6\r\n"},
      {"no object", "<?xml version=\"1.0\"?>\n<bmo ver=\"5\"/>\n"},
      {"wrong root element", replaced(replaced(good, "<bmo ver=\"5\">", "<xyz ver=\"5\">"), "</bmo>", "</xyz>")},
      {"wrong root class", "<?xml version=\"1.0\"?>\n<bmo ver=\"5\"><THintSystem ref=\"000001\"/></bmo>\n"},
      {"unregistered class", "<?xml version=\"1.0\"?>\n<bmo ver=\"5\"><Globals ref=\"000001\"/></bmo>\n"},
      {"unknown ref", replaced(good, "<val><TLogicScene ref=\"000002\">", "<val ref=\"0000ZZ\"/><val><TLogicScene ref=\"000002\">")},
      {"unknown field", replaced(good, "name=\"hintProgress\"", "name=\"bufPtr\"")},
      {"wrong type word", replaced(good, "name=\"hintProgress\" type=\"int\"", "name=\"hintProgress\" type=\"long\"")},
      {"DOCTYPE with entities",
       replaced(good, "<bmo ver", "<!DOCTYPE bmo [<!ENTITY x \"1\">]><bmo ver")},
      {"huge size", replaced(good, "<bmo ver=\"5\">", "<bmo ver=\"5\"><_array_ type=\"Int\" size=\"2147483647\"/>")},
      {"too large", good + std::string(5 * 1024 * 1024, ' ')},
      {"short logicScene", savedWith([](TGameLogic& g) { g.logicScene.pop_back(); })},
      {"logicScene count", savedWith([](TGameLogic& g) { g.numberOfLogicScenes = 85; })},
      {"short logicMinigame", savedWith([](TGameLogic& g) { g.logicMinigame.resize(4); g.numberOfLogicMinigames = 4; })},
      {"short logicObject", savedWith([](TGameLogic& g) { g.logicObject.pop_back(); g.numberOfLogicObjects = 78; })},
      {"long InvetoryObject", savedWith([](TGameLogic& g) { g.InvetoryObject.emplace_back(); g.numberOfInventoryObjects = 97; })},
      {"short logicFlag", savedWith([](TGameLogic& g) { g.logicFlag.pop_back(); g.numberOfLogicFlags = 149; })},
      {"empty journalMazeItem", savedWith([](TGameLogic& g) { g.journalMazeItem.clear(); })},
      {"short logicJournal", savedWith([](TGameLogic& g) { g.logicJournal.pop_back(); g.numberOfLogicPages = 15; })},
      {"missing logicObjective", savedWith([](TGameLogic& g) { g.logicObjective.clear(); g.numberOfObjectives = 0; })},
      {"short logicHotspot", savedWith([](TGameLogic& g) { g.logicHotspot.pop_back(); g.numberOfLogicHotspots = 89; })},
      {"short logicHint", savedWith([](TGameLogic& g) { g.logicHint.resize(143); g.numberOfLogicHints = 143; })},
      {"logicHint count", savedWith([](TGameLogic& g) { g.numberOfLogicHints = 173; })},
      {"missing logicScene field", withoutLogicScene(good)},
      {"currentSceneType 2", savedWith([](TGameLogic& g) { g.currentSceneType = 2; })},
      {"currentSceneType 1", savedWith([](TGameLogic& g) { g.currentSceneType = 1; })},
      {"currentSceneID 86", savedWith([](TGameLogic& g) { g.currentSceneID = 86; })},
      {"currentSceneID -1", savedWith([](TGameLogic& g) { g.currentSceneID = -1; })},
      {"previousScene -2", savedWith([](TGameLogic& g) { g.previousScene = -2; })},
      {"returnObjectId 96", savedWith([](TGameLogic& g) { g.returnObjectId = 96; })},
      {"journalPageCurrent 16", savedWith([](TGameLogic& g) { g.journalPageCurrent = 16; })},
      {"journalPageCollected 17", savedWith([](TGameLogic& g) { g.journalPageCollected = 17; })},
      {"item id", savedWith([](TGameLogic& g) { g.InvetoryObject[7].id = 8; })},
      {"pageNumber", savedWith([](TGameLogic& g) { g.logicJournal[2].pageNumber = 16; })},
      {"character", savedWith([](TGameLogic& g) { g.logicJournal[2].character = 4; })},
      {"numberOfLines", savedWith([](TGameLogic& g) { g.logicObjective[5].numberOfLines = 13; })},
      {"too many lines", savedWith([](TGameLogic& g) { g.logicObjective[5].createObjective(33); })},
      {"hint objectId", savedWith([](TGameLogic& g) { g.logicHint[10].objectId = 96; })},
      {"hint sceneLocationId", savedWith([](TGameLogic& g) { g.logicHint[10].sceneLocationId = -1; })},
      {"int overflow", replaced(good, "<field name=\"currentSceneID\" type=\"int\">0<",
                                "<field name=\"currentSceneID\" type=\"int\">4294967382<")},
  };
  // Both checks are needed, because a loader that returned no model but an empty reason would
  // otherwise pass.
  for (const Case& c : cases) {
    const TGameLoadResult result = gameLogicFromSaveBytes(c.bytes);
    EXPECT_FALSE(result.model) << c.what;
    EXPECT_FALSE(result.reason.empty()) << c.what;
  }
}

// The reasons are exact strings. A range failure gives the field and its value, an array failure
// gives the count found against the expected count, and a wrong root class gives the class that
// was found.
TEST(GameSave, ReasonsNameTheProblem) {
  EXPECT_EQ(gameLogicFromSaveBytes("").reason, "not well-formed XML");
  EXPECT_EQ(gameLogicFromSaveBytes(savedWith([](TGameLogic& g) { g.currentSceneID = 86; })).reason,
            "currentSceneID out of range: 86");
  EXPECT_EQ(gameLogicFromSaveBytes(savedWith([](TGameLogic& g) { g.logicFlag.pop_back(); })).reason,
            "logicFlag has 149 elements, not 150");
  EXPECT_EQ(gameLogicFromSaveBytes("<?xml version=\"1.0\"?>\n<bmo ver=\"5\"><THintSystem/></bmo>\n").reason,
            "the save holds a THintSystem, not a TGameLogic");
}

// An empty string means the model is valid; a default-constructed model, before createNewGame,
// yields a reason.
TEST(GameSave, CheckOfANewGamePasses) {
  EXPECT_EQ(checkGameLogic(newGame()), "");
  EXPECT_NE(checkGameLogic(TGameLogic()), "");
}
