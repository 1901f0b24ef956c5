// What happens on arrival in a location.
#include "rules_fixture.h"

namespace {

struct MustFindCase {
  int32_t location;
  int32_t visits;
  std::vector<std::string> log;
};

const MustFindCase kMustFind[] = {
    {kLocationCarHiddenObjects, 0, {"mustFind 28"}},
    {kLocationCarHiddenObjects, 1, {"mustFind 0"}},
    {kLocationCarHiddenObjects, 2, {}},
    {kLocationBedroom2HiddenObjects, 1, {"mustFind 12"}},
    {kLocationBedroom2HiddenObjects, 3, {"mustFind 1"}},
    {kLocationBedroom2HiddenObjects, 4, {}},
    {kLocationHutHiddenObjects, 1, {"mustFind 36"}},
    {kLocationCaveHiddenObjects, 0, {"mustFind 0"}},
    {kLocationCaveHiddenObjects, 1, {}},
    {kLocationKitchen, 0, {}},
};

class MustFind : public RulesTest, public ::testing::WithParamInterface<MustFindCase> {};

TEST_P(MustFind, MarksTheObjectOfThatVisit) {
  const MustFindCase& c = GetParam();
  EXPECT_EQ(enter(c.location, c.visits), c.log);
}

INSTANTIATE_TEST_SUITE_P(Table, MustFind, ::testing::ValuesIn(kMustFind));

TEST_F(RulesTest, FirstEntryOfTheMainHall) {
  EXPECT_EQ(enter(kLocationMainHall),
            (Log{"caption Ich sehe kaum die Hand vor Augen. Irgendwo muss doch das Licht angehen.", "journalNew"}));
  EXPECT_EQ(model.logicFlag[18], 1);
  EXPECT_EQ(model.logicHotspot[6].isActive, 1);
  EXPECT_EQ(model.logicHotspot[8].isActive, 0);
  EXPECT_EQ(model.logicHotspot[34].isActive, 0);
  EXPECT_EQ(model.logicHint[9].status, 1);
  EXPECT_EQ(model.logicJournal[3].taken, 1);
  EXPECT_EQ(model.logicJournal[3].pageNumber, 1);
  EXPECT_EQ(model.journalPageCollected, 0);  // page step only, no refresh
  EXPECT_EQ(model.logicObjective[0].isActive, 0);
  EXPECT_EQ(model.logicObjective[1].isActive, 1);

  const TGameLogic after = model;
  EXPECT_EQ(enter(kLocationMainHall), Log{});
  EXPECT_EQ(model, after);
}

TEST_F(RulesTest, MainHallAfterTheFuseBoxStartsItsDialogueOnce) {
  enter(kLocationMainHall);
  model.logicFlag[18] = 2;
  EXPECT_EQ(enter(kLocationMainHall), (Log{"journalNew", "dialogue 6", "mode 7"}));
  EXPECT_EQ(model.logicObjective[1].isActive, 0);
  EXPECT_EQ(model.logicObjective[2].isActive, 1);
  EXPECT_EQ(enter(kLocationMainHall), Log{});
}

TEST_F(RulesTest, DiningRoomShowsTheTutorialThenTheDialogueOfTheReturn) {
  model.logicFlag[66] = 1;
  EXPECT_EQ(enter(kLocationDiningRoomPresent), (Log{"tutorial 7", "dialogue 16", "mode 7"}));
  EXPECT_EQ(model.tutorialTimeShow, 1);
  EXPECT_EQ(model.logicFlag[66], 2);
  EXPECT_EQ(enter(kLocationDiningRoomPresent), Log{});
}

TEST_F(RulesTest, TheDiningRoomInThePastAndThenThePresent) {
  model.tutorialTimeShow = 1;
  EXPECT_EQ(enter(kLocationDiningRoomPast), (Log{"dialogue 12", "mode 7"}));
  EXPECT_EQ(enter(kLocationDiningRoomPast), Log{});
  EXPECT_EQ(enter(kLocationDiningRoomPresent), (Log{"dialogue 16", "mode 7"}));
}

TEST_F(RulesTest, FinaleStartsItsDialogueOnEveryEntry) {
  EXPECT_EQ(enter(kLocationFinale), (Log{"dialogue 30", "mode 7"}));
  EXPECT_EQ(enter(kLocationFinale), (Log{"dialogue 30", "mode 7"}));
}

TEST_F(RulesTest, CatacombsSewerReopensTheBoatsHiddenObjectsAfterOneVisit) {
  const auto boat = kLocationBoatHiddenObjects;
  model.logicScene[boat].sceneOpen = 0;
  model.logicScene[boat].sceneVisited = 2;
  enter(kLocationCatacombsSewer);
  EXPECT_EQ(model.logicScene[boat].sceneOpen, 0);
  model.logicScene[boat].sceneVisited = 1;
  model.logicScene[boat].sceneOpen = 0;
  enter(kLocationCatacombsSewer);
  EXPECT_EQ(model.logicScene[boat].sceneOpen, 1);
}

TEST_F(RulesTest, BoatMovesTheMapAndOnceTheObjective) {
  model.logicObjective[10].isActive = 1;
  EXPECT_EQ(enter(kLocationBoat), (Log{"journalNew", "dialogue 26", "mode 7"}));
  EXPECT_EQ(model.mapLocation, 1);
  EXPECT_EQ(model.musicProgress, 2);
  EXPECT_EQ(model.logicObjective[11].isActive, 1);
  EXPECT_EQ(model.logicHint[104].status, 1);
  EXPECT_EQ(enter(kLocationBoat), Log{});
  EXPECT_EQ(enter(kLocationBoatshed), Log{});
  EXPECT_EQ(model.mapLocation, 0);
}

TEST_F(RulesTest, ObjectiveRowsActOnce) {
  model.logicObjective[12].isActive = 1;
  EXPECT_EQ(enter(kLocationRiver), Log{"journalNew"});
  EXPECT_EQ(model.logicObjective[13].isActive, 1);
  EXPECT_EQ(enter(kLocationRiver), Log{});
}

TEST_F(RulesTest, FirstEntriesOfTheCaves) {
  enter(kLocationCaveTunnel1);
  EXPECT_EQ(model.logicFlag[101], 1);
  EXPECT_EQ(model.logicScene[kLocationGardenshedHiddenObjects].sceneOpen, 1);
  EXPECT_EQ(model.logicHint[155].status, 1);
  enter(kLocationDrawers);
  EXPECT_EQ(model.logicFlag[102], 1);
  EXPECT_EQ(model.logicScene[kLocationBedroom2HiddenObjects].sceneOpen, 1);
}

TEST_F(RulesTest, LocationWithoutEntryRulesChangesNothing) {
  const TGameLogic before = model;
  EXPECT_EQ(enter(kLocationKitchen), Log{});
  EXPECT_EQ(model, before);
}

}  // namespace
