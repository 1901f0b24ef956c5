// Held items used at the gate, the front door, on the ground and upper
// floors, at the fireplace, the office mechanism and in the grounds.
#include "item_rules_fixture.h"

namespace {

// The fixture marks each row's held item as taken before pressing, and a nullptr check means the
// whole model must equal its state just before the press. Edge rows pin the accepting rectangles:
// the stone slot takes 700,400 but refuses x 695 and 780 and y 382 and 429, and the gold key takes
// y 1 and 454 but not 0 or 455.
const ItemCase kCases[] = {
    {"stone in the front door", nothing, kLocationFrontDoor, 700, 400, 1,
     {"sound soundInsertObject", "release", "flush"},
     [](const TGameLogic& m) {
       EXPECT_EQ(m.logicFlag[0], 1);
       // The stone is used up, and the hammer row below needs the flag 0 it sets.
       EXPECT_EQ(m.InvetoryObject[1].taken, 0);
       EXPECT_EQ(m.logicHotspot[3].isActive, 0);
       EXPECT_EQ(m.logicHotspot[36].isActive, 1);
       EXPECT_EQ(m.logicHint[6].status, 1);
     }},
    {"stone on the left edge", nothing, kLocationFrontDoor, 695, 400, 1, kReturned, nullptr},
    {"stone on the right edge", nothing, kLocationFrontDoor, 780, 400, 1, kReturned, nullptr},
    {"stone on the top edge", nothing, kLocationFrontDoor, 700, 382, 1, kReturned, nullptr},
    {"stone on the bottom edge", nothing, kLocationFrontDoor, 700, 429, 1, kReturned, nullptr},
    {"hammer before the stone", nothing, kLocationFrontDoor, 700, 400, 2, kReturned, nullptr},
    {"hammer after the stone", [](TGameLogic& m) { m.logicFlag[0] = 1; }, kLocationFrontDoor, 700, 400, 2,
     {"spoof 603 190", "release", "flush"},
     [](const TGameLogic& m) {
       // The hammer puts flag 0 back to 0, sets flag 1, opens minigame 0 and is itself used up.
       EXPECT_EQ(m.logicFlag[0], 0);
       EXPECT_EQ(m.logicFlag[1], 1);
       EXPECT_EQ(m.logicMinigame[0].sceneOpen, 1);
       EXPECT_EQ(m.InvetoryObject[2].taken, 0);
     }},
    {"chisel on the bricks of the gate", nothing, kLocationFrontGate, 400, 450, 0,
     {"sound soundBricks", "release", "flush"},
     [](const TGameLogic& m) {
       EXPECT_EQ(m.logicFlag[2], 1);
       EXPECT_EQ(m.logicObject[7].isAlive, 1);
       EXPECT_EQ(m.logicHint[1].status, 1);
     }},
    {"pliers cut the first wire and go back", nothing, kLocationRoadFusebox, 700, 400, 13,
     {"sound soundCutWires", "release", "flush"},
     [](const TGameLogic& m) {
       // After the first cut the pliers stay taken, ready for the second, and flag 14 stays 0.
       EXPECT_EQ(m.logicFlag[13], 1);
       EXPECT_EQ(m.logicFlag[14], 0);
       EXPECT_EQ(m.InvetoryObject[13].taken, 1);
     }},
    {"pliers cut the second wire", [](TGameLogic& m) { m.logicFlag[13] = 1; }, kLocationRoadFusebox, 700, 400, 13,
     {"sound soundCutWires", "spoof 680 272", "release", "flush"},
     [](const TGameLogic& m) {
       // With flag 13 already 1 the second cut sets flag 14, uses the pliers up and adds a spoof
       // line before release.
       EXPECT_EQ(m.logicFlag[14], 1);
       EXPECT_EQ(m.InvetoryObject[13].taken, 0);
       EXPECT_EQ(m.logicHotspot[20].isActive, 0);
       EXPECT_EQ(m.logicHint[12].status, 1);
     }},
    {"fuse before its box is open", nothing, kLocationGardenshedExtension, 530, 250, 14, kReturned, nullptr},
    {"fuse in its open box", [](TGameLogic& m) { m.logicFlag[15] = 1; }, kLocationGardenshedExtension, 530, 250, 14,
     {"sound soundUseFuse", "release", "flush"},
     [](const TGameLogic& m) {
       // The fuse needs flag 15; the row above, with flag 15 at 0, returns the fuse and changes
       // nothing.
       EXPECT_EQ(m.logicFlag[16], 1);
       EXPECT_EQ(m.logicMinigame[5].sceneOpen, 1);
       EXPECT_EQ(m.logicHotspot[6].isActive, 0);
     }},
    {"rusty key opens the backyard", nothing, kLocationRightCorridor, 400, 200, 12,
     {"sound soundDoorUnlocked", "release", "flush"},
     [](const TGameLogic& m) { EXPECT_EQ(m.logicScene[kLocationBackyard].sceneOpen, 1); }},
    {"newspaper under the door", nothing, kLocationSecondFloor, 600, 500, 15, {"release", "flush"},
     [](const TGameLogic& m) {
       // The newspaper is used up without any sound line.
       EXPECT_EQ(m.logicFlag[17], 1);
       EXPECT_EQ(m.InvetoryObject[15].taken, 0);
     }},
    {"gold key on the top edge of the door", nothing, kLocationSecondFloor, 600, 0, 16, kReturned, nullptr},
    {"gold key just below the top edge", nothing, kLocationSecondFloor, 600, 1, 16,
     {"sound soundDoorUnlocked", "release", "flush"},
     [](const TGameLogic& m) { EXPECT_EQ(m.logicScene[kLocationBedroom1].sceneOpen, 1); }},
    {"gold key just above the bottom edge", nothing, kLocationSecondFloor, 600, 454, 16,
     {"sound soundDoorUnlocked", "release", "flush"},
     [](const TGameLogic& m) { EXPECT_EQ(m.logicScene[kLocationBedroom1].sceneOpen, 1); }},
    {"gold key on the bottom edge", nothing, kLocationSecondFloor, 600, 455, 16, kReturned, nullptr},
    {"first ruby only sets its flag", nothing, kLocationBedroom2Table, 600, 300, 47,
     {"sound soundInsertRuby", "release", "flush"},
     [](const TGameLogic& m) {
       // The first ruby only sets flag 57; the box object 8 stays dead.
       EXPECT_EQ(m.logicFlag[57], 1);
       EXPECT_EQ(m.logicObject[8].isAlive, 0);
     }},
    {"second ruby opens the box", [](TGameLogic& m) { m.logicFlag[57] = 1; }, kLocationBedroom2Table, 600, 300, 48,
     {"sound soundInsertRuby", "release", "flush"},
     [](const TGameLogic& m) {
       // This row holds ruby 48 with flag 57 preset, which revives object 8 and opens hint 48.
       EXPECT_EQ(m.logicObject[8].isAlive, 1);
       EXPECT_EQ(m.logicHint[48].status, 1);
     }},
    {"rock through the backyard window", nothing, kLocationBackyard, 800, 300, 31,
     {"sound soundRock", "spoof 804 351", "release", "flush"},
     [](const TGameLogic& m) { EXPECT_EQ(m.logicObject[32].isAlive, 1); }},
    {"knife anywhere in the greenhouse closes hotspot 5", nothing, kLocationGreenhouse, 100, 100, 11, kReturned,
     [](const TGameLogic& m) { EXPECT_EQ(m.logicHotspot[5].isActive, 0); }},
    {"valve before the crowbar", nothing, kLocationSewer, 600, 300, 37, kReturned,
     [](const TGameLogic& m) { EXPECT_EQ(m.logicFlag[45], 0); }},
    {"valve below the upper part", [](TGameLogic& m) { m.logicFlag[44] = 2; }, kLocationSewer, 600, 400, 37,
     kReturned, [](const TGameLogic& m) { EXPECT_EQ(m.logicFlag[45], 0); }},
    {"valve after the crowbar", [](TGameLogic& m) { m.logicFlag[44] = 2; }, kLocationSewer, 600, 300, 37,
     {"release", "flush"},
     [](const TGameLogic& m) {
       // The valve needs flag 44 at 2 and a press at y 300: the rows above refuse it with flag 44
       // at 0, and at y 400 even with flag 44 at 2.
       EXPECT_EQ(m.logicFlag[45], 1);
       EXPECT_EQ(m.logicObject[37].isAlive, 1);
       EXPECT_EQ(m.InvetoryObject[37].taken, 0);
     }},
    {"crowbar opens the sewer", nothing, kLocationSewer, 600, 450, 35, {"release", "flush"},
     [](const TGameLogic& m) {
       // The crowbar sets flag 44 to 2, the state the valve rows preset by hand.
       EXPECT_EQ(m.logicFlag[44], 2);
       EXPECT_EQ(m.logicScene[kLocationGreenhouseHiddenObjects].sceneOpen, 1);
     }},
    {"button in the chest", nothing, kLocationOutsideChest, 600, 200, 19,
     {"sound soundInsert", "release", "flush"},
     [](const TGameLogic& m) { EXPECT_EQ(m.logicFlag[27], 1); }},
    {"piano key beside the keyboard", nothing, kLocationPiano, 600, 300, 27, kReturned, nullptr},
};

// An empty subclass so this table runs under its own suite.
class HouseItemRules : public ItemRulesTest {};

TEST_P(HouseItemRules, Table) { pressTheCase(); }

// The fourth argument names each instance through caseName.
INSTANTIATE_TEST_SUITE_P(Table, HouseItemRules, ::testing::ValuesIn(kCases), caseName<ItemCase>);

// The fifth argument 128 moves the accepted x range left by 128: the default 696 to 779 becomes
// 568 to 651, so 567 and 652 are refused and 568 and 651 accepted.
TEST_F(RulesTest, StoneRectangleMovesLeftWithTheNarrowDisplay) {
  model.InvetoryObject[1].taken = 1;
  const TGameLogic before = model;
  EXPECT_EQ(press(kLocationFrontDoor, 567, 400, 1, 128), kReturned);
  EXPECT_EQ(press(kLocationFrontDoor, 652, 400, 1, 128), kReturned);
  EXPECT_EQ(model, before);
  // Only the first log line is compared here.
  EXPECT_EQ(press(kLocationFrontDoor, 651, 400, 1, 128).front(), "sound soundInsertObject");
  // Clears the flag 0 that the insert at 651 set, so the press at 568 meets the same state as that
  // first insert.
  model.logicFlag[0] = 0;
  EXPECT_EQ(press(kLocationFrontDoor, 568, 400, 1, 128).front(), "sound soundInsertObject");
}

TEST_F(RulesTest, GearsInAnyOrderOpenTheOfficeAndFadeBack) {
  // previousScene sets the fade target: the fourth wheel's log expects "fade" followed by the
  // living room's location number.
  model.previousScene = kLocationLivingRoom;
  const struct {
    int32_t item, x, y;
  } wheels[] = {{7, 790, 340}, {5, 440, 440}, {4, 300, 260}, {6, 610, 200}};
  for (const auto& w : wheels) model.InvetoryObject[w.item].taken = 1;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(press(kLocationOfficeDoorMechanism, wheels[i].x, wheels[i].y, wheels[i].item),
              (Log{"sound soundInsertObject", "release", "flush"}));
  }
  EXPECT_EQ(model.logicFlag[8], 0);
  // The last wheel adds the gears sound and the fade after release, sets flag 8, closes the
  // mechanism location and opens the office.
  EXPECT_EQ(press(kLocationOfficeDoorMechanism, wheels[3].x, wheels[3].y, wheels[3].item),
            (Log{"sound soundInsertObject", "release", "sound soundGears",
                 "fade " + std::to_string(kLocationLivingRoom), "flush"}));
  EXPECT_EQ(model.logicFlag[8], 1);
  EXPECT_EQ(model.logicScene[kLocationOfficeDoorMechanism].sceneOpen, 0);
  EXPECT_EQ(model.logicScene[kLocationOffice].sceneOpen, 1);
  EXPECT_EQ(model.logicHint[45].status, 1);
}

TEST_F(RulesTest, FireplaceOpensOnceAndItsMazePieceNeverComesBack) {
  const struct {
    int32_t item, flag;
  } trophies[] = {{20, 30}, {21, 31}, {22, 32}, {24, 33}, {25, 34}};
  for (const auto& t : trophies) model.InvetoryObject[t.item].taken = 1;
  // The first four trophies are pressed without checking their logs; only the fifth completes the
  // fireplace.
  for (int i = 0; i < 4; ++i) press(kLocationFireplace, 500, 200, trophies[i].item);
  EXPECT_EQ(model.logicFlag[35], 0);
  EXPECT_EQ(press(kLocationFireplace, 500, 200, 25),
            (Log{"sound soundInsertObject", "release", "sound soundOpenFireplace", "spoof 650 422", "flush"}));
  EXPECT_EQ(model.logicFlag[35], 1);
  EXPECT_EQ(model.logicObject[23].isAlive, 1);

  model.logicObject[23].isAlive = 0;  // the piece behind the fireplace was taken
  model.InvetoryObject[40].taken = 1;
  // With the fireplace open, a press at 10,700 holding item 40 still logs the fireplace sound and
  // spoof ahead of release, yet object 23 is not revived.
  EXPECT_EQ(press(kLocationFireplace, 10, 700, 40),
            (Log{"sound soundOpenFireplace", "spoof 650 422", "release", "flush"}));
  EXPECT_EQ(model.logicObject[23].isAlive, 0);
}

TEST_F(RulesTest, KnifeIsUsedUpByWhicheverCutComesSecond) {
  model.InvetoryObject[11].taken = 1;
  // The first cut keeps the knife and revives object 39; the second cut, here in the greenhouse,
  // uses it up.
  EXPECT_EQ(press(kLocationSecondFloorPicture, 700, 200, 11),
            (Log{"release", "sound soundCutPicture", "flush"}));
  EXPECT_EQ(model.InvetoryObject[11].taken, 1);
  EXPECT_EQ(model.logicObject[39].isAlive, 1);
  EXPECT_EQ(press(kLocationGreenhouse, 800, 360, 11), (Log{"release", "sound soundKnifeOnStone", "flush"}));
  EXPECT_EQ(model.InvetoryObject[11].taken, 0);
  EXPECT_EQ(model.logicObject[6].isAlive, 1);
  EXPECT_EQ(model.logicFlag[10], 0);

  // A fresh createNewGame model replaces the state so the two cuts can be repeated in reverse
  // order, with the same result: the second cut uses the knife up.
  TGameLogic other;
  other.createNewGame();
  model = other;
  model.InvetoryObject[11].taken = 1;
  press(kLocationGreenhouse, 800, 360, 11);
  EXPECT_EQ(model.InvetoryObject[11].taken, 1);
  press(kLocationSecondFloorPicture, 700, 200, 11);
  EXPECT_EQ(model.InvetoryObject[11].taken, 0);
}

TEST_F(RulesTest, ThreeAxeStrokesOpenTheGreenhouse) {
  model.InvetoryObject[10].taken = 1;
  // The first two strokes keep the axe and leave the greenhouse closed; the third uses it up,
  // leaves flag 9 at 0 and opens both the greenhouse and the kitchen hidden objects.
  for (int stroke = 0; stroke < 2; ++stroke) {
    EXPECT_EQ(press(kLocationGreenhouseEntrance, 800, 400, 10), (Log{"sound soundWood", "release", "flush"}));
    EXPECT_EQ(model.InvetoryObject[10].taken, 1);
    EXPECT_EQ(model.logicScene[kLocationGreenhouse].sceneOpen, 0);
  }
  EXPECT_EQ(press(kLocationGreenhouseEntrance, 800, 400, 10), (Log{"sound soundWood", "release", "flush"}));
  EXPECT_EQ(model.logicFlag[9], 0);
  EXPECT_EQ(model.InvetoryObject[10].taken, 0);
  EXPECT_EQ(model.logicScene[kLocationGreenhouse].sceneOpen, 1);
  EXPECT_EQ(model.logicScene[kLocationKitchenHiddenObjects].sceneOpen, 1);
}

TEST_F(RulesTest, CoatOfArmsCompletesOnce) {
  model.InvetoryObject[17].taken = 1;
  model.InvetoryObject[18].taken = 1;
  press(kLocationMazeEntrance, 290, 440, 17);
  // The second piece completes the coat of arms and revives object 4; item 3 pressed at the same
  // spot afterwards is only returned.
  EXPECT_EQ(press(kLocationMazeEntrance, 290, 440, 18),
            (Log{"sound soundInsertObject", "release", "spoof 344 438", "flush"}));
  EXPECT_EQ(model.logicObject[4].isAlive, 1);
  model.InvetoryObject[3].taken = 1;
  EXPECT_EQ(press(kLocationMazeEntrance, 290, 440, 3), kReturned);
}

TEST_F(RulesTest, TweezersFileMazePieceFourOnTheMazePage) {
  // pageNumber is the number page 6 must get when the tweezers file it.
  struct Case {
    std::vector<int32_t> pagesTaken;
    std::vector<std::string> log;
    int32_t pageNumber;  // of page 6
  };
  // In both rows that number equals the count of other pages already taken: none gives 0, and
  // pages 0, 2 and 9 give 3.
  const std::vector<Case> cases = {
      {{}, {"release", "particles 700 315", "sound soundAddNote", "flush"}, 0},
      {{0, 2, 9}, {"release", "particles 700 315", "sound soundAddNote", "flush"}, 3},
  };
  for (const Case& c : cases) {
    TGameLogic fresh;
    fresh.createNewGame();
    model = fresh;
    // Clears every page first, so only the listed ones count as taken.
    for (auto& page : model.logicJournal) page.taken = 0;
    for (int32_t p : c.pagesTaken) model.logicJournal[p].taken = 1;
    model.InvetoryObject[26].taken = 1;
    EXPECT_EQ(press(kLocationGardenshedMirror, 700, 310, 26), c.log);
    EXPECT_EQ(model.journalMazeItem[4], 1);
    EXPECT_EQ(model.logicJournal[6].taken, 1);
    EXPECT_EQ(model.logicJournal[6].pageNumber, c.pageNumber);
    EXPECT_EQ(model.InvetoryObject[26].taken, 0);
  }

  // With the maze page already filed and every other piece found, the maze opens.
  TGameLogic fresh;
  fresh.createNewGame();
  model = fresh;
  // Page 6 is already filed as page 2, and the press must keep that number.
  model.logicJournal[6].taken = 1;
  model.logicJournal[6].pageNumber = 2;
  // Marks all nine pieces except 4, so the tweezers' piece is the last one missing and filing it
  // opens the maze center.
  for (int32_t piece = 0; piece < 9; ++piece) model.journalMazeItem[piece] = piece == 4 ? 0 : 1;
  model.InvetoryObject[26].taken = 1;
  press(kLocationGardenshedMirror, 700, 310, 26);
  EXPECT_EQ(model.logicJournal[6].pageNumber, 2);
  EXPECT_EQ(model.logicScene[kLocationMazeCenter].sceneOpen, 1);
}

TEST_F(RulesTest, FourPianoKeysInAnyOrderOpenThePiano) {
  // Keys 30, 28 and 27 are each used up with only release and flush; key 29, pressed fourth, adds
  // the piano sound and a spoof and leaves flag 39 at 4.
  for (int32_t key : {30, 28, 27, 29}) model.InvetoryObject[key].taken = 1;
  for (int32_t key : {30, 28, 27}) {
    EXPECT_EQ(press(kLocationPiano, 600, 450, key), (Log{"release", "flush"}));
    EXPECT_EQ(model.InvetoryObject[key].taken, 0);
  }
  EXPECT_EQ(model.logicObject[29].isAlive, 0);
  EXPECT_EQ(press(kLocationPiano, 600, 450, 29), (Log{"release", "sound soundPiano", "spoof 694 257", "flush"}));
  EXPECT_EQ(model.logicFlag[39], 4);
  EXPECT_EQ(model.logicObject[29].isAlive, 1);
  EXPECT_EQ(model.logicHint[58].status, 1);
}

}  // namespace
