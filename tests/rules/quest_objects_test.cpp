// The quest-object pass: picking up objects, journal pages and maze pieces.
#include <algorithm>

#include "rules_fixture.h"

namespace {

constexpr int32_t kLocation = kLocationKitchen;  // no empty-hand rules

// Each test marks objects alive in the model, adds them to `objects`, presses, then checks the
// effect log, the `printed` lines and model fields that RulesTest provides.
class QuestObjects : public RulesTest {
protected:
  // Object `id` alive at (x, y), 100 x 80, giving `item`.
  void place(int32_t id, int32_t item, int32_t x = 400, int32_t y = 300) {
    model.logicObject[id].isAlive = 1;
    // Fields follow place's own comment: id, item, x, y, then the 100 x 80 size, so the default
    // object covers 400..500 by 300..380.
    objects.push_back({id, item, x, y, 100, 80});
  }
  Log pressAt(int32_t x, int32_t y, int32_t offset = 0) { return press(kLocation, x, y, -1, offset); }
  bool printedLine(const std::string& line) const {
    return std::find(printed.begin(), printed.end(), line) != printed.end();
  }
  int32_t takenPages() const {
    return static_cast<int32_t>(std::count_if(model.logicJournal.begin(), model.logicJournal.end(),
                                              [](const TLogicJournalPage& p) { return p.taken == 1; }));
  }
};

// The press at 450,340 falls inside the default 400..500 x 300..380 picture, so object 41 is taken
// and item 31 marked taken.
TEST_F(QuestObjects, ObjectWithAnItemGoesIntoTheInventory) {
  place(41, 31);
  EXPECT_EQ(pressAt(450, 340), (Log{"msgBox 31", "mode 4", "sound soundGrab", "flush"}));
  EXPECT_EQ(model.logicObject[41].isAlive, 0);
  EXPECT_EQ(model.InvetoryObject[31].taken, 1);
  EXPECT_TRUE(printedLine("Ai luat obiectul 41"));
}

TEST_F(QuestObjects, ObjectWithoutAnItemIsOnlyLogged) {
  // An item of -1 leaves no message box in the log, and only the printed lines record the pick-up.
  place(40, -1);
  EXPECT_EQ(pressAt(450, 340), (Log{"sound soundGrab", "flush"}));
  EXPECT_TRUE(printedLine("nu am ce poza sa arat!"));
  EXPECT_TRUE(printedLine("Ai luat obiectul 40"));
}

// Object 41 covers 400..500 x 300..380 and 42 covers 420..520 x 320..400, so 450,340 hits both;
// only the one placed first is taken.
TEST_F(QuestObjects, OfTwoOverlappingObjectsTheEarlierInTheLevelIsTaken) {
  place(41, 31, 400, 300);
  place(42, 32, 420, 320);
  pressAt(450, 340);
  EXPECT_EQ(model.logicObject[41].isAlive, 0);
  EXPECT_EQ(model.logicObject[42].isAlive, 1);
  EXPECT_EQ(model.InvetoryObject[32].taken, 0);
}

// With 41 dead, the same press on the shared point falls through to 42.
TEST_F(QuestObjects, DeadObjectsAreSkipped) {
  place(41, 31, 400, 300);
  place(42, 32, 420, 320);
  model.logicObject[41].isAlive = 0;
  pressAt(450, 340);
  EXPECT_EQ(model.InvetoryObject[31].taken, 0);
  EXPECT_EQ(model.logicObject[42].isAlive, 0);
  EXPECT_EQ(model.InvetoryObject[32].taken, 1);
}

TEST_F(QuestObjects, EdgesOfThePictureAreOutside) {
  place(41, 31, 400, 300);  // 400..500 x 300..380
  // Each point lies exactly on one edge of 400..500 x 300..380, and none of them takes the object;
  // 401,379, just inside, gives the four-line pick-up log.
  for (auto [x, y] : {std::pair{400, 340}, {500, 340}, {450, 300}, {450, 380}})
    EXPECT_EQ(pressAt(x, y), Log{}) << x << "," << y;
  EXPECT_EQ(model.logicObject[41].isAlive, 1);
  EXPECT_EQ(pressAt(401, 379).size(), 4u);
}

TEST_F(QuestObjects, NarrowDisplayMovesTheHitAreaLeft) {
  place(41, 31, 400, 300);
  // The offset of 128 is added to x: 450 + 128 = 578 misses, while 322 + 128 = 450 hits the
  // picture.
  EXPECT_EQ(pressAt(450, 340, 128), Log{});  // layout x 578: beside the picture
  EXPECT_EQ(pressAt(450 - 128, 340, 128).back(), "flush");
  EXPECT_EQ(model.logicObject[41].isAlive, 0);
}

TEST_F(QuestObjects, CorkedMazePieceNeedsTheCorkscrewFirst) {
  place(36, -1);
  // While logicFlag[43] is 0, object 36 only shows a caption and stays alive; the next test sets
  // the flag.
  EXPECT_EQ(pressAt(450, 340), Log{"caption Da komme ich nicht ran. Ich muss den Korken rausziehen!"});
  EXPECT_EQ(model.logicObject[36].isAlive, 1);
}

TEST_F(QuestObjects, UncorkedMazePieceIsCountedBeforeThePickUp) {
  place(36, -1);
  model.logicFlag[43] = 1;
  // Particles and the note sound come before the grab sound in this log.
  EXPECT_EQ(pressAt(450, 340), (Log{"particles 450 340", "sound soundAddNote", "sound soundGrab", "flush"}));
  EXPECT_EQ(model.logicHint[84].status, 1);
  EXPECT_EQ(model.journalMazeItem[8], 1);
  EXPECT_EQ(model.logicObject[36].isAlive, 0);
}

TEST_F(QuestObjects, FirstMazePieceTakesTheMazePageWithoutOpeningAView) {
  model.logicJournal[2].taken = 1;
  model.logicJournal[2].pageNumber = 1;
  place(18, -1);
  // Unlike object 36 above, here the grab sound comes first and no mode line is logged.
  EXPECT_EQ(pressAt(450, 340), (Log{"sound soundGrab", "particles 450 340", "sound soundAddNote", "flush"}));
  EXPECT_EQ(model.journalMazeItem[0], 1);
  EXPECT_EQ(model.logicJournal[6].taken, 1);
  EXPECT_EQ(model.logicJournal[6].pageNumber, 2);  // pages 0 and 2 came before
  EXPECT_EQ(model.logicHint[67].status, 1);
  EXPECT_EQ(model.journalPageCollected, 0);  // no journal refresh
}

TEST_F(QuestObjects, NinthMazePieceOpensTheMaze) {
  model.logicJournal[6].taken = 1;
  // Every piece but index 7 is already set, so taking object 32 completes all nine.
  for (int32_t k = 0; k < 9; ++k) model.journalMazeItem[k] = k == 7 ? 0 : 1;
  place(32, -1);
  EXPECT_EQ(pressAt(450, 340), (Log{"sound soundGrab", "dialogue 20", "mode 7", "particles 450 340",
                                    "sound soundAddNote", "flush"}));
  EXPECT_EQ(model.logicFlag[46], 1);
  EXPECT_EQ(model.logicScene[kLocationMazeCenter].sceneOpen, 1);
  EXPECT_EQ(model.logicHotspot[11].isActive, 0);
  EXPECT_EQ(model.logicObjective[4].isActive, 0);
  EXPECT_EQ(model.logicObjective[5].isActive, 1);
}

TEST_F(QuestObjects, EighthMazePieceLeavesTheMazeShut) {
  model.logicJournal[6].taken = 1;
  // Indices 7 and 8 are missing; the press fills 7, leaving eight of nine and the maze centre
  // closed.
  for (int32_t k = 0; k < 9; ++k) model.journalMazeItem[k] = k >= 7 ? 0 : 1;
  place(32, -1);
  pressAt(450, 340);
  EXPECT_EQ(model.journalMazeItem[7], 1);
  EXPECT_EQ(model.logicScene[kLocationMazeCenter].sceneOpen, 0);
  EXPECT_EQ(model.logicFlag[46], 0);
}

TEST_F(QuestObjects, JournalPageOpensTheJournalOnIt) {
  place(16, -1);
  EXPECT_EQ(pressAt(450, 340), (Log{"sound soundGrab", "particles 450 340", "sound soundAddNote", "mode 2", "flush"}));
  EXPECT_EQ(model.logicJournal[4].taken, 1);
  EXPECT_EQ(model.logicJournal[4].pageNumber, 1);  // after page 0 of a new game
  EXPECT_EQ(model.journalPageCollected, 2);
  EXPECT_EQ(model.journalPageCurrent, 1);
}

// Page 1 already holds number 1, so the two pages of object 73 take 2 and 3, the current page
// becomes 3 and the collected count 4.
TEST_F(QuestObjects, DoublePageGetsTwoConsecutiveNumbers) {
  model.logicJournal[1].taken = 1;
  model.logicJournal[1].pageNumber = 1;
  place(73, -1);
  pressAt(450, 340);
  EXPECT_EQ(model.logicJournal[8].pageNumber, 2);
  EXPECT_EQ(model.logicJournal[9].pageNumber, 3);
  EXPECT_EQ(model.journalPageCurrent, 3);
  EXPECT_EQ(model.journalPageCollected, 4);
  EXPECT_EQ(model.logicHint[89].status, 1);
}

TEST_F(QuestObjects, PageOfTheDrawerOpensTwoHiddenObjectLocations) {
  place(63, -1);
  pressAt(450, 340);
  EXPECT_EQ(model.logicJournal[7].pageNumber, 1);
  EXPECT_EQ(model.logicScene[kLocationHutHiddenObjects].sceneOpen, 1);
  EXPECT_EQ(model.logicScene[kLocationChapelHiddenObjects].sceneOpen, 1);
  EXPECT_EQ(model.logicHint[139].status, 1);
}

TEST_F(QuestObjects, JournalViewStandsOverTheMessageBoxOfAPageWithAnItem) {
  // Object 0 carries item 15: its message box and mode 4 are logged first, and the journal's mode
  // 2 comes last.
  place(0, 15);
  EXPECT_EQ(pressAt(450, 340),
            (Log{"msgBox 15", "mode 4", "sound soundGrab", "particles 450 340", "sound soundAddNote", "mode 2", "flush"}));
  EXPECT_EQ(model.InvetoryObject[15].taken, 1);
  EXPECT_EQ(model.logicJournal[1].taken, 1);
}

TEST_F(QuestObjects, ObjectiveObjectsMoveTheJournalOn) {
  place(22, -1);
  pressAt(450, 340);
  EXPECT_EQ(model.logicObjective[3].isActive, 0);
  EXPECT_EQ(model.logicObjective[4].isActive, 1);
  EXPECT_EQ(model.logicMinigame[3].sceneOpen, 1);
  for (int32_t s : {kLocationGardenshedHiddenObjects, kLocationBoatshedHiddenObjects, kLocationGreenhouseHiddenObjects})
    EXPECT_EQ(model.logicScene[s].sceneOpen, 1) << s;
}

// Object 46 sits at 700..800 and starts dead; taking 45 brings it alive, so the second press at
// 750,340 can take it.
TEST_F(QuestObjects, FishBeforeTheBucket) {
  place(45, 52);
  place(46, 53, 700, 300);
  model.logicObject[46].isAlive = 0;
  pressAt(450, 340);
  EXPECT_EQ(model.logicObject[46].isAlive, 1);
  pressAt(750, 340);
  EXPECT_EQ(model.logicHotspot[29].isActive, 1);
  EXPECT_EQ(model.logicFlag[63], 0);
}

// The crystals open the dialogue view, and their item's message box is
// written after it: the box is what the player sees.
TEST_F(QuestObjects, CrystalWithAnItemShowsItsBoxOverTheDialogue) {
  place(38, 38);
  EXPECT_EQ(pressAt(450, 340), (Log{"journalNew", "dialogue 23", "mode 7", "msgBox 38", "mode 4", "sound soundGrab",
                                    "flush"}));
  EXPECT_EQ(model.logicObjective[5].isActive, 0);
  EXPECT_EQ(model.logicObjective[6].isActive, 1);
}

TEST_F(QuestObjects, LastCrystalStartsTheCrystalDialogue) {
  place(72, -1);
  EXPECT_EQ(pressAt(450, 340), (Log{"journalNew", "dialogue 23", "mode 7", "sound soundGrab", "flush"}));
  EXPECT_EQ(model.logicObjective[17].isActive, 0);
  EXPECT_EQ(model.logicObjective[18].isActive, 1);
}

TEST_F(QuestObjects, PressBesideEveryObjectIsLeftToTheHud) {
  place(41, 31);
  // 50,50 lies outside the single 400..500 x 300..380 picture, so nothing is logged.
  EXPECT_EQ(pressAt(50, 50), Log{});
}

}  // namespace
