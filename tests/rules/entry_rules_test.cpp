// What happens on arrival in a location.
#include <array>
#include <string>

#include "rules_fixture.h"

namespace {

// One table row: the location, the count of earlier visits passed to enter, and the exact log
// expected; an empty log means nothing is marked on that visit.
struct MustFindCase {
  int32_t location;
  int32_t visits;
  std::vector<std::string> log;
};

// Rows sit around the last visit that still marks an object, e.g. the car marks 0 on visit 1 and
// nothing on visit 2, plus a kitchen row that must stay silent.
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
  // The whole log is compared, so a missing, extra or reordered entry fails the row.
  EXPECT_EQ(enter(c.location, c.visits), c.log);
}

INSTANTIATE_TEST_SUITE_P(Table, MustFind, ::testing::ValuesIn(kMustFind));

// Every hidden-object location on every visit: the object marked, -1 none.
TEST_F(RulesTest, MustFindMarksOfEveryVisit) {
  struct Row {
    int32_t location;
    std::array<int32_t, 5> byVisits;  // visits 0 to 4
  };
  // Reading a row: location 65 marks 0, 12, 13 and 1 on visits 0 to 3 and nothing on visit 4.
  const Row rows[] = {
      {2, {28, 0, -1, -1, -1}}, {5, {8, 1, 0, -1, -1}},   {21, {1, 0, 2, -1, -1}},  {29, {21, 0, 1, -1, -1}},
      {31, {1, 2, 0, -1, -1}},  {32, {0, 6, 1, -1, -1}},  {44, {0, 36, -1, -1, -1}}, {45, {0, 1, -1, -1, -1}},
      {65, {0, 12, 13, 1, -1}}, {72, {0, 1, -1, -1, -1}}, {75, {0, -1, -1, -1, -1}}, {78, {0, -1, -1, -1, -1}},
  };
  for (const Row& row : rows) {
    for (int32_t visits = 0; visits < 5; ++visits) {
      const int32_t k = row.byVisits[visits];
      // A negative cell expects an empty log and any other cell the single line "mustFind k", e.g.
      // location 2 at visit 0 expects "mustFind 28"; the streamed text names the failing cell.
      EXPECT_EQ(enter(row.location, visits), k < 0 ? Log{} : Log{"mustFind " + std::to_string(k)})
          << "location " << row.location << ", visits " << visits;
    }
  }
}

TEST_F(RulesTest, FirstEntryOfTheMainHall) {
  EXPECT_EQ(enter(kLocationMainHall),
            (Log{"caption Ich sehe kaum die Hand vor Augen. Irgendwo muss doch das Licht angehen.", "journalNew"}));
  // Besides its log, the first entry sets flag 18 to 1, switches hotspot 6 on and 8 and 34 off,
  // files journal page 3 as page 1 and moves the active objective from 0 to 1.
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

  // A full copy of the model, so the second entry must log nothing and change no field at all.
  const TGameLogic after = model;
  EXPECT_EQ(enter(kLocationMainHall), Log{});
  EXPECT_EQ(model, after);
}

TEST_F(RulesTest, MainHallAfterTheFuseBoxStartsItsDialogueOnce) {
  enter(kLocationMainHall);
  // Raises flag 18 by hand from the 1 that the first entry left to 2.
  model.logicFlag[18] = 2;
  // At flag 2, journalNew comes before the dialogue and mode lines and the objective moves from 1
  // to 2; the third entry is silent, so this happens once.
  EXPECT_EQ(enter(kLocationMainHall), (Log{"journalNew", "dialogue 6", "mode 7"}));
  EXPECT_EQ(model.logicObjective[1].isActive, 0);
  EXPECT_EQ(model.logicObjective[2].isActive, 1);
  EXPECT_EQ(enter(kLocationMainHall), Log{});
}

TEST_F(RulesTest, DiningRoomShowsTheTutorialThenTheDialogueOfTheReturn) {
  model.logicFlag[66] = 1;
  // The tutorial line comes first; the entry then sets tutorialTimeShow to 1 and flag 66 to 2, and
  // a second entry logs nothing.
  EXPECT_EQ(enter(kLocationDiningRoomPresent), (Log{"tutorial 7", "dialogue 16", "mode 7"}));
  EXPECT_EQ(model.tutorialTimeShow, 1);
  EXPECT_EQ(model.logicFlag[66], 2);
  EXPECT_EQ(enter(kLocationDiningRoomPresent), Log{});
}

TEST_F(RulesTest, TheDiningRoomInThePastAndThenThePresent) {
  // With tutorialTimeShow already 1 no tutorial line is expected, and dialogue 12 in the past does
  // not stop dialogue 16 in the present.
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
  // Only sceneVisited differs between the two entries: at 2 the boat stays closed, at 1 the sewer
  // entry opens it; sceneOpen is reset each time so each check sees one entry alone.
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
  // Objective 10 active is the precondition for the boat's effects; afterwards a boatshed entry
  // logs nothing but puts mapLocation back to 0.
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
