// Held items used at the clock, spyglass, boat and hut, at the chapel, the
// cemetery, the river and in the catacombs, and in the caves.
#include "item_rules_fixture.h"

namespace {

// Only a flush and no release: the item stays on the cursor, and the rows using this expect the
// model unchanged.
const Log kKeptOnTheCursor = {"flush"};
// Logged with a release but no flush when the canister is pressed before all four engine parts are
// in.
const char* const kRefusal = "caption Ich brauche noch einige Teile, ehe ich das Benzin einfüllen kann.";

// One empty subclass shared by the three tables below, each instantiated under its own prefix.
class OutdoorItemRules : public ItemRulesTest {};

TEST_P(OutdoorItemRules, Table) { pressTheCase(); }

// ---- Clock, spyglass, boat and hut -------------------------------------

const ItemCase kBoatHutCases[] = {
    {"small key winds the clock", nothing, kLocationClock, 600, 300, 51, kReturned,
     [](const TGameLogic& m) {
       // The key is used up and changes the model even though the log is the plain kReturned pair,
       // with no sound.
       EXPECT_EQ(m.InvetoryObject[51].taken, 0);
       EXPECT_EQ(m.logicFlag[62], 1);
       EXPECT_EQ(m.logicObject[44].isAlive, 1);
       EXPECT_EQ(m.logicHotspot[21].isActive, 0);
     }},
    {"handkerchief on the spyglass", nothing, kLocationSpyglass, 600, 300, 50,
     {"release", "sound soundWin", "journalNew", "flush"},
     [](const TGameLogic& m) {
       // Sets flags 61 and 47 and moves the active objective from 7 to 8; journalNew comes after
       // the win sound.
       EXPECT_EQ(m.logicFlag[61], 1);
       EXPECT_EQ(m.logicFlag[47], 1);
       EXPECT_EQ(m.logicHotspot[16].isActive, 0);
       EXPECT_EQ(m.logicHint[95].status, 1);
       EXPECT_EQ(m.logicObjective[7].isActive, 0);
       EXPECT_EQ(m.logicObjective[8].isActive, 1);
     }},
    {"unrelated item in the engine stays held", nothing, kLocationBoatEngine, 600, 300, 52, kKeptOnTheCursor,
     nullptr},
    {"engine part beside the engine goes back", nothing, kLocationBoatEngine, 440, 300, 40, kReturned, nullptr},
    {"canister with three parts is refused", [](TGameLogic& m) { m.logicFlag[48] = m.logicFlag[49] = m.logicFlag[51] = 1; },
     kLocationBoatEngine, 600, 300, 39, {kRefusal, "release"}, nullptr},
    {"fish for the cat", nothing, kLocationOutsideHut, 500, 470, 52, {"release", "spoof 536 462", "flush"},
     [](const TGameLogic& m) {
       // Feeding the cat leaves flag 64 at 0, revives object 47 and closes hotspot 22.
       EXPECT_EQ(m.logicFlag[64], 0);
       EXPECT_EQ(m.logicObject[47].isAlive, 1);
       EXPECT_EQ(m.logicHotspot[22].isActive, 0);
       EXPECT_EQ(m.logicHint[107].status, 1);
     }},
    {"hut key opens the hut", nothing, kLocationOutsideHut, 950, 300, 54,
     {"release", "sound soundDoorUnlocked", "flush"},
     [](const TGameLogic& m) {
       EXPECT_EQ(m.logicScene[kLocationInsideHut].sceneOpen, 1);
       EXPECT_EQ(m.logicHotspot[25].isActive, 0);
     }},
    {"fishing rod brings up the hut key", nothing, kLocationHutWindow, 700, 300, 56,
     {"release", "sound soundUseFishingRod", "msgBox 54", "mode 4", "flush"},
     [](const TGameLogic& m) {
       // The rod is used up and the hut key, item 54, is given instead, shown through msgBox 54
       // and mode 4.
       EXPECT_EQ(m.InvetoryObject[56].taken, 0);
       EXPECT_EQ(m.InvetoryObject[54].taken, 1);
       EXPECT_EQ(m.logicFlag[65], 0);
       EXPECT_EQ(m.logicHint[109].status, 1);
     }},
    {"matches before the lamp", nothing, kLocationInsideHut, 970, 100, 64, kReturned, nullptr},
    {"lamp on its hook", nothing, kLocationInsideHut, 970, 100, 57, {"release", "sound soundUseObject", "flush"},
     [](const TGameLogic& m) { EXPECT_EQ(m.logicFlag[69], 1); }},
    {"matches light the lamp and are kept", [](TGameLogic& m) { m.logicFlag[69] = 1; }, kLocationInsideHut, 970,
     100, 64, {"release", "sound soundUseMatches", "flush"},
     [](const TGameLogic& m) {
       // The matches need the lamp row's flag 69: they are refused without it, and here, with it,
       // they are kept while flag 78 and object 60 are set.
       EXPECT_EQ(m.InvetoryObject[64].taken, 1);
       EXPECT_EQ(m.logicFlag[78], 1);
       EXPECT_EQ(m.logicObject[60].isAlive, 1);
       EXPECT_EQ(m.logicHotspot[60].isActive, 0);
     }},
    {"one ring handle only", nothing, kLocationInsideHut, 1000, 500, 61, kReturned,
     [](const TGameLogic& m) {
       // One handle alone returns to the cursor with the plain log, yet sets flag 74; object 77
       // stays dead.
       EXPECT_EQ(m.logicFlag[74], 1);
       EXPECT_EQ(m.logicObject[77].isAlive, 0);
     }},
    {"scissors cut the cloth", nothing, kLocationHutChest, 800, 300, 68, {"release", "sound soundCutCloth", "flush"},
     [](const TGameLogic& m) {
       EXPECT_EQ(m.logicFlag[83], 1);
       EXPECT_EQ(m.logicObject[62].isAlive, 1);
       EXPECT_EQ(m.logicHotspot[50].isActive, 0);
     }},
    {"saw before the boards can be cut stays held", nothing, kLocationPontoon, 600, 300, 58, kKeptOnTheCursor,
     nullptr},
    {"saw beside the pontoon goes back", nothing, kLocationPontoon, 600, 447, 58, kReturned, nullptr},
    {"saw yields the boards", [](TGameLogic& m) { m.logicHotspot[29].isActive = 1; }, kLocationPontoon, 600, 300, 58,
     {"release", "msgBox 67", "mode 4", "sound soundUseSaw", "flush"},
     [](const TGameLogic& m) {
       // The saw needs hotspot 29 active: without it the saw stays held, and at y 447 it goes
       // back; with it the saw is traded for the boards, item 67.
       EXPECT_EQ(m.InvetoryObject[58].taken, 0);
       EXPECT_EQ(m.InvetoryObject[67].taken, 1);
       EXPECT_EQ(m.logicFlag[71], 1);
       EXPECT_EQ(m.logicHotspot[29].isActive, 0);
       EXPECT_EQ(m.logicHint[135].status, 1);
     }},
    {"sulphur before the rod", nothing, kLocationHutTable, 600, 300, 66, kReturned, nullptr},
    {"fuse before the sulphur", [](TGameLogic& m) { m.logicFlag[87] = 1; }, kLocationHutTable, 600, 300, 76,
     kReturned, nullptr},
};

INSTANTIATE_TEST_SUITE_P(BoatHut, OutdoorItemRules, ::testing::ValuesIn(kBoatHutCases), caseName<ItemCase>);

TEST_F(RulesTest, FourEnginePartsThenTheCanisterMakeTheBoatReady) {
  // The canister 39 and all four parts are taken; pressed first, the canister is refused and stays
  // taken.
  for (int32_t part : {39, 40, 41, 42, 43}) model.InvetoryObject[part].taken = 1;
  EXPECT_EQ(press(kLocationBoatEngine, 600, 300, 39), (Log{kRefusal, "release"}));
  // The parts go in out of number order, and each is used up with the same log.
  for (int32_t part : {43, 41, 40, 42}) {
    EXPECT_EQ(press(kLocationBoatEngine, 600, 300, part), (Log{"release", "sound soundUseObject", "flush"}));
    EXPECT_EQ(model.InvetoryObject[part].taken, 0);
  }
  EXPECT_EQ(model.InvetoryObject[39].taken, 1);
  // After the fourth part the canister is accepted: the caption, journalNew and win sound come
  // after release, flag 52 is set, the boat opens and the objective moves from 9 to 10.
  EXPECT_EQ(press(kLocationBoatEngine, 600, 300, 39),
            (Log{"release", "caption Das Boot ist jetzt bereit.", "journalNew", "sound soundWin", "flush"}));
  EXPECT_EQ(model.InvetoryObject[39].taken, 0);
  EXPECT_EQ(model.logicFlag[52], 1);
  EXPECT_EQ(model.logicScene[kLocationBoat].sceneOpen, 1);
  EXPECT_EQ(model.logicObjective[9].isActive, 0);
  EXPECT_EQ(model.logicObjective[10].isActive, 1);
  EXPECT_EQ(model.logicHint[103].status, 1);
}

TEST_F(RulesTest, HutHandlesOpenTheChestAndItsPageNeverComesBack) {
  // Saved before the loop so each pass starts from the same new game.
  const TGameLogic newGame = model;
  // A new game, and a save with every location open (the chest among them).
  for (const bool everyLocationOpen : {false, true}) {
    SCOPED_TRACE(everyLocationOpen ? "every location open" : "a new game");
    model = newGame;
    if (everyLocationOpen)
      for (TLogicScene& location : model.logicScene) location.sceneOpen = 1;
    model.InvetoryObject[61].taken = 1;
    model.InvetoryObject[62].taken = 1;
    // Handle 62 goes in first with no log checked; handle 61 then completes the pair.
    press(kLocationInsideHut, 1000, 500, 62);
    // In both passes the completing handle gives the same log, leaves the chest location open,
    // closes hotspot 32 and revives object 77.
    EXPECT_EQ(press(kLocationInsideHut, 1000, 500, 61), (Log{"release", "spoof 1066 478", "flush"}));
    EXPECT_EQ(model.logicScene[kLocationHutChest].sceneOpen, 1);
    EXPECT_EQ(model.logicHotspot[32].isActive, 0);
    EXPECT_EQ(model.logicObject[77].isAlive, 1);
    EXPECT_EQ(model.logicHint[121].status, 1);

    model.logicObject[77].isAlive = 0;  // taken
    model.InvetoryObject[64].taken = 1;
    // With object 77 taken, matches at the same spot still log the spoof before release but do not
    // revive it.
    EXPECT_EQ(press(kLocationInsideHut, 1000, 500, 64), (Log{"spoof 1066 478", "release", "flush"}));
    EXPECT_EQ(model.logicObject[77].isAlive, 0);
  }
}

TEST_F(RulesTest, ChestLocksReviveTheirObjectOnlyOnce) {
  model.InvetoryObject[69].taken = 1;
  model.InvetoryObject[71].taken = 1;
  // Key 71 alone plays the chest sound and leaves object 59 dead; key 69 then revives it and
  // closes hotspot 33.
  EXPECT_EQ(press(kLocationHutChest, 500, 300, 71), (Log{"release", "sound soundUseKeyChest", "flush"}));
  EXPECT_EQ(model.logicObject[59].isAlive, 0);
  EXPECT_EQ(press(kLocationHutChest, 500, 300, 69), (Log{"release", "sound soundUseKeyChest", "flush"}));
  EXPECT_EQ(model.logicObject[59].isAlive, 1);
  EXPECT_EQ(model.logicHotspot[33].isActive, 0);

  model.logicObject[59].isAlive = 0;  // taken
  model.InvetoryObject[64].taken = 1;
  // Once object 59 is taken, matches give the plain returned log, with no spoof line unlike the
  // hut and drawers, and object 59 stays dead.
  EXPECT_EQ(press(kLocationHutChest, 500, 300, 64), kReturned);
  EXPECT_EQ(model.logicObject[59].isAlive, 0);
}

TEST_F(RulesTest, HutTableTakesRodSulphurAndFuseInThatOrder) {
  for (int32_t part : {77, 66, 76}) model.InvetoryObject[part].taken = 1;
  // Rod 77, sulphur 66 and fuse 76 in that order each get the same log and flag 87 ends at 3; the
  // table rows refuse sulphur before the rod and the fuse when flag 87 is 1.
  for (int32_t part : {77, 66, 76})
    EXPECT_EQ(press(kLocationHutTable, 600, 300, part), (Log{"release", "sound soundUseObject", "flush"}));
  EXPECT_EQ(model.logicFlag[87], 3);
  EXPECT_EQ(model.logicObject[64].isAlive, 1);
  for (int32_t part : {77, 66, 76}) EXPECT_EQ(model.InvetoryObject[part].taken, 0);
}

// ---- Chapel, cemetery, river and catacombs -----------------------------

const ItemCase kChapelCatacombsCases[] = {
    {"water before the seeds have been covered", [](TGameLogic& m) { m.logicFlag[70] = 2; }, kLocationChapelFlowers,
     600, 300, 70, kReturned, nullptr},
    {"water in a bare bed", nothing, kLocationChapelFlowers, 600, 300, 70, kReturned, nullptr},
    {"any item while object 51 lies in the bed",
     [](TGameLogic& m) {
       // With flag 70 at 1 and object 51 lying in the bed, the press logs only release, with no
       // flush, and nothing changes.
       m.logicFlag[70] = 1;
       m.logicObject[51].isAlive = 1;
     },
     kLocationChapelFlowers, 600, 300, 70, {"release"}, nullptr},
    {"bucket at the chapel font", nothing, kLocationChapel, 900, 450, 53,
     {"release", "sound soundBucketWater", "flush"},
     [](const TGameLogic& m) {
       EXPECT_EQ(m.logicObject[57].isAlive, 1);
       EXPECT_EQ(m.logicHotspot[30].isActive, 0);
       EXPECT_EQ(m.logicHint[118].status, 1);
     }},
    {"pickaxe opens the chapel", nothing, kLocationChapel, 300, 500, 63, kReturned,
     [](const TGameLogic& m) {
       // The pickaxe is used up and opens the chapel interior while logging only the plain
       // kReturned pair.
       EXPECT_EQ(m.InvetoryObject[63].taken, 0);
       EXPECT_EQ(m.logicFlag[73], 1);
       EXPECT_EQ(m.logicScene[kLocationChapelInterior].sceneOpen, 1);
       EXPECT_EQ(m.logicHint[113].status, 1);
     }},
    {"blade beside the gate", nothing, kLocationCemeteryEntrance, 200, 400, 73, kReturned, nullptr},
    {"boards across the river", nothing, kLocationRiver, 700, 450, 67, {"release", "sound soundUseBoards", "flush"},
     [](const TGameLogic& m) {
       // The boards set flag 82, open the catacombs entrance and close hotspot 54.
       EXPECT_EQ(m.logicFlag[82], 1);
       EXPECT_EQ(m.logicScene[kLocationCatacombsEntrance].sceneOpen, 1);
       EXPECT_EQ(m.logicHotspot[54].isActive, 0);
     }},
    {"matches before the dynamite", nothing, kLocationCatacombsHall, 800, 400, 64, kReturned, nullptr},
    {"magnet fishes out the cross", nothing, kLocationCatacombsSewer, 600, 300, 80,
     {"release", "msgBox 79", "mode 4", "flush"},
     [](const TGameLogic& m) {
       // The magnet is traded for item 79, shown by msgBox 79 and mode 4, and flag 89 stays 0.
       EXPECT_EQ(m.InvetoryObject[80].taken, 0);
       EXPECT_EQ(m.InvetoryObject[79].taken, 1);
       EXPECT_EQ(m.logicFlag[89], 0);
       EXPECT_EQ(m.logicHint[146].status, 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(ChapelCatacombs, OutdoorItemRules, ::testing::ValuesIn(kChapelCatacombsCases),
                         caseName<ItemCase>);

TEST_F(RulesTest, FlowerBedFromANewGame) {
  // Trowel 60, seeds 65 and water 70 are all held from the start; the table rows refuse the water
  // in a bare bed and when flag 70 is 2.
  for (int32_t item : {60, 65, 70}) model.InvetoryObject[item].taken = 1;
  // The first dig sets flag 70 to 1, keeps the trowel and revives object 51 into the bed.
  EXPECT_EQ(press(kLocationChapelFlowers, 600, 300, 60), (Log{"release", "sound soundUseTrowel", "flush"}));
  EXPECT_EQ(model.logicFlag[70], 1);
  EXPECT_EQ(model.InvetoryObject[60].taken, 1);
  EXPECT_EQ(model.logicObject[51].isAlive, 1);
  EXPECT_EQ(model.logicHotspot[26].isActive, 0);

  // While object 51 lies in the bed the seeds get only a release, with no flush, and stay taken.
  EXPECT_EQ(press(kLocationChapelFlowers, 600, 300, 65), (Log{"release"}));
  EXPECT_EQ(model.InvetoryObject[65].taken, 1);

  model.logicObject[51].isAlive = 0;  // picked up with an empty hand
  // With the bed cleared the seeds go in: flag 70 becomes 2 and the seeds are used up under the
  // plain returned log.
  EXPECT_EQ(press(kLocationChapelFlowers, 600, 300, 65), kReturned);
  EXPECT_EQ(model.logicFlag[70], 2);
  EXPECT_EQ(model.InvetoryObject[65].taken, 0);

  // The second dig covers them: flag 70 becomes 3 and the trowel is now used up.
  EXPECT_EQ(press(kLocationChapelFlowers, 600, 300, 60), (Log{"release", "sound soundUseTrowel", "flush"}));
  EXPECT_EQ(model.logicFlag[70], 3);
  EXPECT_EQ(model.InvetoryObject[60].taken, 0);
  EXPECT_EQ(model.logicHint[116].status, 1);

  // Water at flag 70 equal to 3 plays the win sound, is used up and revives object 61, leaving the
  // flag at 3.
  EXPECT_EQ(press(kLocationChapelFlowers, 600, 300, 70), (Log{"release", "sound soundWin", "flush"}));
  EXPECT_EQ(model.logicFlag[70], 3);
  EXPECT_EQ(model.InvetoryObject[70].taken, 0);
  EXPECT_EQ(model.logicObject[61].isAlive, 1);
}

TEST_F(RulesTest, CemeteryGateOpensAndItsSoundRepeats) {
  for (int32_t item : {72, 73, 74}) model.InvetoryObject[item].taken = 1;
  // Blade 73 at 750,500 and item 74 at 200,400 each play the use sound without opening the river;
  // the table row shows blade 73 at 200,400 is only returned.
  EXPECT_EQ(press(kLocationCemeteryEntrance, 750, 500, 73), (Log{"release", "sound soundUseObject", "flush"}));
  EXPECT_EQ(press(kLocationCemeteryEntrance, 200, 400, 74), (Log{"release", "sound soundUseObject", "flush"}));
  EXPECT_EQ(model.logicScene[kLocationRiver].sceneOpen, 0);
  // The third item adds the gate sound, opens the river, closes hotspots 51 to 53 and opens hints
  // 131 to 133.
  EXPECT_EQ(press(kLocationCemeteryEntrance, 750, 500, 72),
            (Log{"release", "sound soundUseObject", "sound soundOpenGate", "flush"}));
  EXPECT_EQ(model.logicScene[kLocationRiver].sceneOpen, 1);
  for (int32_t h : {51, 52, 53}) EXPECT_EQ(model.logicHotspot[h].isActive, 0);
  for (int32_t r : {131, 132, 133}) EXPECT_EQ(model.logicHint[r].status, 1);

  model.InvetoryObject[64].taken = 1;
  // A later press, here matches at 10,10, repeats the gate sound ahead of release.
  EXPECT_EQ(press(kLocationCemeteryEntrance, 10, 10, 64), (Log{"sound soundOpenGate", "release", "flush"}));
}

TEST_F(RulesTest, SapphiresInAnyOrderOpenTheCatacombs) {
  // Three rotations of the sapphires 55, 59 and 75, each from a fresh new game; the hall must stay
  // closed before every insert and open after the third.
  const std::vector<std::vector<int32_t>> orders = {{55, 59, 75}, {75, 55, 59}, {59, 75, 55}};
  for (const auto& order : orders) {
    TGameLogic fresh;
    fresh.createNewGame();
    model = fresh;
    for (int32_t s : order) model.InvetoryObject[s].taken = 1;
    for (int32_t s : order) {
      EXPECT_EQ(model.logicScene[kLocationCatacombsHall].sceneOpen, 0);
      EXPECT_EQ(press(kLocationCatacombsEntrance, 580, 480, s), (Log{"release", "sound soundInsertRuby", "flush"}));
    }
    EXPECT_EQ(model.logicScene[kLocationCatacombsHall].sceneOpen, 1);
    EXPECT_EQ(model.logicHotspot[55].isActive, 0);
    EXPECT_EQ(model.logicHint[138].status, 1);
  }
}

TEST_F(RulesTest, DynamiteThenMatchesBlowTheRubbleAway) {
  model.InvetoryObject[78].taken = 1;
  model.InvetoryObject[64].taken = 1;
  // Dynamite 78 alone is returned with the plain log but sets flag 88 to 1; matches at flag 1 then
  // log the explosion, set flag 2, are used up and open the second catacomb room.
  EXPECT_EQ(press(kLocationCatacombsHall, 800, 400, 78), kReturned);
  EXPECT_EQ(model.logicFlag[88], 1);
  EXPECT_EQ(press(kLocationCatacombsHall, 800, 400, 64), (Log{"release", "explosion", "flush"}));
  EXPECT_EQ(model.logicFlag[88], 2);
  EXPECT_EQ(model.InvetoryObject[64].taken, 0);
  EXPECT_EQ(model.logicScene[kLocationCatacombsRoom2].sceneOpen, 1);
  EXPECT_EQ(model.logicHotspot[56].isActive, 0);
  EXPECT_EQ(model.logicHint[145].status, 1);
}

// ---- Caves -------------------------------------------------------------

const ItemCase kCavesCases[] = {
    {"torch before piston and wheel", nothing, kLocationCaveTunnel1, 250, 400, 88, kReturned, nullptr},
    {"acid opens the way to the machine room", nothing, kLocationCaveTunnel2, 250, 300, 95,
     {"release", "sound soundWin", "flush"},
     [](const TGameLogic& m) {
       EXPECT_EQ(m.logicFlag[108], 1);
       EXPECT_EQ(m.logicScene[kLocationMachineRoom].sceneOpen, 1);
       EXPECT_EQ(m.logicHint[171].status, 1);
     }},
    {"lamp on the top edge", nothing, kLocationDrawers, 600, 0, 85, kReturned, nullptr},
    {"lamp just below the top edge", nothing, kLocationDrawers, 600, 1, 85,
     {"release", "sound soundUseObject", "flush"}, [](const TGameLogic& m) { EXPECT_EQ(m.logicFlag[98], 1); }},
    {"lamp just above the bottom edge", nothing, kLocationDrawers, 600, 250, 86,
     {"release", "sound soundUseObject", "flush"}, [](const TGameLogic& m) { EXPECT_EQ(m.logicFlag[99], 1); }},
    {"lamp on the bottom edge", nothing, kLocationDrawers, 600, 251, 86, kReturned, nullptr},
    {"crystal beside its socket", nothing, kLocationMachineRoom, 422, 300, 38, kReturned, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Caves, OutdoorItemRules, ::testing::ValuesIn(kCavesCases), caseName<ItemCase>);

// Both orders start from a fresh game; the second part, piston 89 or wheel 87, opens tunnel 2,
// turns hotspot 43 on and 45 to 47 off, and leaves flag 94 at 0.
TEST_F(RulesTest, PistonAndWheelInEitherOrderOpenTheSecondTunnel) {
  const std::vector<std::vector<int32_t>> orders = {{89, 87}, {87, 89}};
  for (const auto& order : orders) {
    TGameLogic fresh;
    fresh.createNewGame();
    model = fresh;
    for (int32_t part : order) model.InvetoryObject[part].taken = 1;
    EXPECT_EQ(press(kLocationCaveTunnel1, 700, 500, order[0]), (Log{"release", "sound soundUseObject", "flush"}));
    EXPECT_EQ(model.logicScene[kLocationCaveTunnel2].sceneOpen, 0);
    EXPECT_EQ(press(kLocationCaveTunnel1, 700, 500, order[1]), (Log{"release", "sound soundUseObject", "flush"}));
    EXPECT_EQ(model.logicFlag[94], 0);
    EXPECT_EQ(model.logicScene[kLocationCaveTunnel2].sceneOpen, 1);
    EXPECT_EQ(model.logicHotspot[43].isActive, 1);
    for (int32_t h : {45, 46, 47}) EXPECT_EQ(model.logicHotspot[h].isActive, 0);
    EXPECT_EQ(model.logicHint[157].status, 1);
  }

  // Now the torch burns.
  model.InvetoryObject[88].taken = 1;
  // This continues in the state left by the last order; the torch the table refuses on a new game
  // is now used up, setting flag 97 and reviving object 68.
  EXPECT_EQ(press(kLocationCaveTunnel1, 250, 400, 88), (Log{"release", "sound soundUseObject", "flush"}));
  EXPECT_EQ(model.InvetoryObject[88].taken, 0);
  EXPECT_EQ(model.logicFlag[97], 1);
  EXPECT_EQ(model.logicObject[68].isAlive, 1);
  EXPECT_EQ(model.logicHotspot[44].isActive, 0);
  EXPECT_EQ(model.logicHint[165].status, 1);
}

// The lamps go at x 600 within y 1 to 250: the table accepts 85 at y 1 and 86 at y 250, and
// refuses 0 and 251.
TEST_F(RulesTest, DrawerLampsReviveTheirObjectsOnceAndTheSpoofRepeats) {
  model.InvetoryObject[85].taken = 1;
  model.InvetoryObject[86].taken = 1;
  press(kLocationDrawers, 600, 100, 86);
  // Lamp 86 goes in first with no log checked; lamp 85 completes the pair, setting flag 100,
  // reviving objects 69 and 70 and adding a spoof line.
  EXPECT_EQ(press(kLocationDrawers, 600, 100, 85), (Log{"release", "sound soundUseObject", "spoof 633 409", "flush"}));
  EXPECT_EQ(model.logicFlag[100], 1);
  EXPECT_EQ(model.logicObject[69].isAlive, 1);
  EXPECT_EQ(model.logicObject[70].isAlive, 1);
  EXPECT_EQ(model.logicHotspot[48].isActive, 0);
  EXPECT_EQ(model.logicHotspot[49].isActive, 0);

  model.logicObject[69].isAlive = 0;  // both taken
  model.logicObject[70].isAlive = 0;
  model.InvetoryObject[64].taken = 1;
  // With both objects taken, matches at 10,700 still log the spoof ahead of release but revive
  // neither.
  EXPECT_EQ(press(kLocationDrawers, 10, 700, 64), (Log{"spoof 633 409", "release", "flush"}));
  EXPECT_EQ(model.logicObject[69].isAlive, 0);
  EXPECT_EQ(model.logicObject[70].isAlive, 0);
}

TEST_F(RulesTest, ThirdCrystalStartsTheFinalDialogue) {
  for (int32_t crystal : {38, 81, 94}) model.InvetoryObject[crystal].taken = 1;
  // Crystals 81 and 38 go in with the plain insert log and leave flag 107 at 0; crystal 94 adds
  // dialogue 28 and mode 7, sets flags 103 to 107, and all three crystals end up used.
  EXPECT_EQ(press(kLocationMachineRoom, 600, 300, 81), (Log{"release", "sound soundInsertRuby", "flush"}));
  EXPECT_EQ(press(kLocationMachineRoom, 600, 300, 38), (Log{"release", "sound soundInsertRuby", "flush"}));
  EXPECT_EQ(model.logicFlag[107], 0);
  EXPECT_EQ(press(kLocationMachineRoom, 600, 300, 94),
            (Log{"release", "sound soundInsertRuby", "dialogue 28", "mode 7", "flush"}));
  for (int32_t f : {103, 104, 105, 106, 107}) EXPECT_EQ(model.logicFlag[f], 1);
  for (int32_t crystal : {38, 81, 94}) EXPECT_EQ(model.InvetoryObject[crystal].taken, 0);
}

}  // namespace
