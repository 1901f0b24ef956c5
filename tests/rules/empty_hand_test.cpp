// Presses with an empty hand on the special areas of the locations.
#include <functional>

#include "rules_fixture.h"

namespace {

// One row of the table. `setup` writes the preconditions before the snapshot, `log` is the exact
// effect list of the press, and `check` replaces the whole-model comparison when it is given.
struct EmptyHandCase {
  const char* name;
  std::function<void(TGameLogic&)> setup;
  int32_t location;
  int32_t x, y;
  Log log;
  std::function<void(const TGameLogic&)> check;  // none: the model stays as it was
};

const EmptyHandCase kCases[] = {
    {"car opens the fuse box by the road",
     [](TGameLogic& m) { m.logicFlag[18] = 1; }, kLocationRoadCar, 373, 423,
     {"sound soundOpenFusebox", "flush"},
     [](const TGameLogic& m) {
       // The press sets flag 11, opens the road fuse box location and marks hint row 11 done. It
       // needs flag 18, as the next row, without it, shows.
       EXPECT_EQ(m.logicFlag[11], 1);
       EXPECT_EQ(m.logicScene[kLocationRoadFusebox].sceneOpen, 1);
       EXPECT_EQ(m.logicHint[11].status, 1);
     }},
    {"car before the main hall was entered", nothing, kLocationRoadCar, 373, 423, {}, nullptr},
    {"car press on the left edge", [](TGameLogic& m) { m.logicFlag[18] = 1; }, kLocationRoadCar, 350, 423, {},
     [](const TGameLogic& m) { EXPECT_EQ(m.logicFlag[11], 0); }},
    {"car press on the bottom edge", [](TGameLogic& m) { m.logicFlag[18] = 1; }, kLocationRoadCar, 373, 466, {},
     [](const TGameLogic& m) { EXPECT_EQ(m.logicFlag[11], 0); }},
    {"garden-shed extension opens its fuse box, press left to the HUD",
     [](TGameLogic& m) { m.logicFlag[18] = 1; }, kLocationGardenshedExtension, 500, 200,
     {"sound soundOpenFusebox"},
     [](const TGameLogic& m) { EXPECT_EQ(m.logicFlag[15], 1); }},
    {"garden-shed extension once only",
     [](TGameLogic& m) { m.logicFlag[18] = 1; m.logicFlag[15] = 1; }, kLocationGardenshedExtension, 500, 200, {},
     nullptr},
    {"dining room in the past shows the rubies' hiding place", nothing, kLocationDiningRoomPast, 360, 170,
     {"flush"},
     [](const TGameLogic& m) {
       // Besides setting flag 37 and making object 26 alive, it turns hotspot 28 off, so the spot
       // does not react a second time.
       EXPECT_EQ(m.logicFlag[37], 1);
       EXPECT_EQ(m.logicObject[26].isAlive, 1);
       EXPECT_EQ(m.logicHotspot[28].isActive, 0);
     }},
    {"fuse box by the road before the wires are cut: the press is only consumed", nothing,
     kLocationRoadFusebox, 700, 300, {"flush"},
     [](const TGameLogic& m) {
       // Without flag 14 the press is flushed, but neither the fuse flag 12 nor item 14 changes.
       EXPECT_EQ(m.logicFlag[12], 0);
       EXPECT_EQ(m.InvetoryObject[14].taken, 0);
     }},
    {"fuse box by the road gives the fuse", [](TGameLogic& m) { m.logicFlag[14] = 1; }, kLocationRoadFusebox, 700,
     300, {"sound soundGrab", "msgBox 14", "mode 4", "flush"},
     [](const TGameLogic& m) {
       EXPECT_EQ(m.logicFlag[12], 1);
       EXPECT_EQ(m.InvetoryObject[14].taken, 1);
       EXPECT_EQ(m.logicHint[13].status, 1);  // the hint row that looks for item 14
     }},
    {"fuse box by the road gives the fuse once",
     [](TGameLogic& m) { m.logicFlag[14] = 1; m.logicFlag[12] = 1; }, kLocationRoadFusebox, 700, 300, {}, nullptr},
    {"second floor: the small area moves flag 17 from 1 to 2", [](TGameLogic& m) { m.logicFlag[17] = 1; },
     kLocationSecondFloor, 480, 200, {"flush"},
     [](const TGameLogic& m) {
       // Flag 17 steps from 1 to 2 here and from 2 to 3 at the lower area, so the areas work only
       // in that order; object 12 appears only at step 3.
       EXPECT_EQ(m.logicFlag[17], 2);
       EXPECT_EQ(m.logicHint[18].status, 1);
       EXPECT_EQ(m.logicObject[12].isAlive, 0);
     }},
    {"second floor: the lower area does nothing at flag 17 = 1", [](TGameLogic& m) { m.logicFlag[17] = 1; },
     kLocationSecondFloor, 600, 500, {}, [](const TGameLogic& m) { EXPECT_EQ(m.logicFlag[17], 1); }},
    {"second floor: the lower area shows the golden key", [](TGameLogic& m) { m.logicFlag[17] = 2; },
     kLocationSecondFloor, 600, 500, {"sound soundUseNewspaper", "flush"},
     [](const TGameLogic& m) {
       EXPECT_EQ(m.logicFlag[17], 3);
       EXPECT_EQ(m.logicObject[12].isAlive, 1);
     }},
    {"beach stairs: rope and lever let the stairs down",
     [](TGameLogic& m) { m.logicFlag[56] = 1; m.logicFlag[59] = 1; }, kLocationBeachStairs, 1100, 400, {},
     [](const TGameLogic& m) {
       // Flags 56 and 59 are both needed: 56 is cleared, 60 set, hotspots 18 and 19 turned off and
       // three locations opened. With 59 alone, nothing happens.
       EXPECT_EQ(m.logicFlag[56], 0);
       EXPECT_EQ(m.logicFlag[60], 1);
       EXPECT_EQ(m.logicHotspot[18].isActive, 0);
       EXPECT_EQ(m.logicHotspot[19].isActive, 0);
       EXPECT_EQ(m.logicScene[kLocationBeach].sceneOpen, 1);
       EXPECT_EQ(m.logicScene[kLocationCaveEntrance].sceneOpen, 1);
       EXPECT_EQ(m.logicScene[kLocationBoatshed].sceneOpen, 1);
       EXPECT_EQ(m.logicHint[40].status, 1);
     }},
    {"beach stairs with the lever only", [](TGameLogic& m) { m.logicFlag[59] = 1; }, kLocationBeachStairs, 1100, 400,
     {}, [](const TGameLogic& m) { EXPECT_EQ(m.logicFlag[60], 0); }},
    {"boatshed before the spyglass", nothing, kLocationBoatshed, 700, 400,
     {"caption Ich muss jetzt nirgendwohin segeln."}, nullptr},
    {"boatshed with an engine part missing", [](TGameLogic& m) { m.logicFlag[47] = 1; m.logicFlag[50] = 1; },
     kLocationBoatshed, 800, 400, {"caption Ich muss den Motor reparieren, dann kann ich ihn anlassen."}, nullptr},
    {"boatshed with an engine part missing, left of the engine", [](TGameLogic& m) { m.logicFlag[47] = 1; },
     kLocationBoatshed, 700, 400, {}, nullptr},
    {"boatshed with every engine part in",
     [](TGameLogic& m) {
       m.logicFlag[47] = 1;
       // Flags 48 to 51 all set: the engine is whole and the press gives no caption.
       for (int32_t k = 48; k <= 51; ++k) m.logicFlag[k] = 1;
     },
     kLocationBoatshed, 800, 400, {}, nullptr},
    {"boat engine: any press opens the hidden-object locations", [](TGameLogic& m) { m.logicFlag[47] = 1; },
     kLocationBoatEngine, 5, 5, {},
     [](const TGameLogic& m) {
       // All five hidden-object locations open; a press at (5, 5) shows that any point counts, but
       // only once flag 47 is set.
       for (int32_t s : {kLocationBedroom2HiddenObjects, kLocationKitchenHiddenObjects, kLocationBedroom1HiddenObjects,
                         kLocationBoatshedHiddenObjects, kLocationGreenhouseHiddenObjects})
         EXPECT_EQ(m.logicScene[s].sceneOpen, 1) << s;
       EXPECT_EQ(m.logicHint[96].status, 1);
       EXPECT_EQ(m.logicFlag[93], 1);
     }},
    {"boat engine before the spyglass", nothing, kLocationBoatEngine, 5, 5, {},
     [](const TGameLogic& m) { EXPECT_EQ(m.logicFlag[93], 0); }},
    {"inside the hut: the trap door", nothing, kLocationInsideHut, 700, 570, {"sound soundOpenTrapDoor", "flush"},
     [](const TGameLogic& m) {
       // Flag 68 set, object 49 made alive and hotspot 27 turned off, so the trap door opens once.
       EXPECT_EQ(m.logicFlag[68], 1);
       EXPECT_EQ(m.logicObject[49].isAlive, 1);
       EXPECT_EQ(m.logicHotspot[27].isActive, 0);
     }},
    {"a location without empty-hand rules", nothing, kLocationKitchen, 700, 570, {}, nullptr},
};

// Runs the same test body once for each row of kCases.
class EmptyHandRules : public RulesTest, public ::testing::WithParamInterface<EmptyHandCase> {};

TEST_P(EmptyHandRules, EffectsAndModel) {
  const EmptyHandCase& c = GetParam();
  // Setup runs before the snapshot, so its own writes are not reported as changes.
  c.setup(model);
  const TGameLogic before = model;
  EXPECT_EQ(press(c.location, c.x, c.y), c.log);
  // A row without `check` demands that the model equal the snapshot field for field.
  if (c.check)
    c.check(model);
  else
    EXPECT_EQ(model, before);
}

INSTANTIATE_TEST_SUITE_P(Table, EmptyHandRules, ::testing::ValuesIn(kCases), caseName<EmptyHandCase>);

TEST_F(RulesTest, RectanglesMoveLeftWithTheNarrowDisplay) {
  model.logicFlag[18] = 1;
  // With the offset 128, screen x 373 falls at layout x 501, right of the car's area, so nothing
  // happens.
  EXPECT_EQ(press(kLocationRoadCar, 373, 423, -1, 128), Log{});  // layout x 501: outside
  // Screen x 245 plus 128 gives layout x 373, inside the area, so the fuse box opens as without
  // the offset.
  EXPECT_EQ(press(kLocationRoadCar, 373 - 128, 423, -1, 128), (Log{"sound soundOpenFusebox", "flush"}));
}

TEST_F(RulesTest, CarPressGoesOnToTheQuestObjectPass) {
  model.logicFlag[18] = 1;
  model.logicObject[3].isAlive = 1;
  objects = {{3, 19, 350, 400, 50, 50}};
  // The empty-hand rule's effects come first, then the quest object pass picks up object 3 and
  // shows item 19, the second field of its row.
  EXPECT_EQ(press(kLocationRoadCar, 373, 423),
            (Log{"sound soundOpenFusebox", "flush", "msgBox 19", "mode 4", "sound soundGrab", "flush"}));
  EXPECT_EQ(model.logicObject[3].isAlive, 0);
}

TEST_F(RulesTest, HeldItemInALocationWithoutItemRulesIsReleasedAndThePressConsumed) {
  const TGameLogic before = model;
  // The fourth argument holds item 5. The road location has no item rules, so the hand is released
  // and the press flushed with no change to the model.
  EXPECT_EQ(press(kLocationRoadCar, 373, 423, 5), (Log{"release", "flush"}));
  EXPECT_EQ(model, before);
}

}  // namespace
