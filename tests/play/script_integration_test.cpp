// The puzzle script played on the generated game folder: presses at layout
// positions through the frame loop, fades between locations, the model read
// only to check what happened.

#include "logic/locations.h"
#include "play_fixture.h"
#include "support/game_folder.h"

namespace {

class ScriptIntegrationTest : public PlayTest {
protected:
  void writeGameFolder() override { io_set_game_folder(GLIMMER_GAME_DIR); }

  void SetUp() override {
    PlayTest::SetUp();
    REQUIRE_GAME_FOLDER();
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    ASSERT_NO_FATAL_FAILURE(closeOverlays());
  }

  // Walks to `location` through a black fade, until the cover is gone.
  void walkTo(int32_t location) {
    ASSERT_EQ(requestFade(kFadeToLocation, location), 1);
    framesWhileFadeState(kFadeCovering);
    framesWhileFadeState(kFadeUncovering);
    ASSERT_EQ(gGame->myScene->sceneID, location);
  }

  // The quest object `id` of the shown location.
  const TQuestObject* questObject(int32_t id) const {
    for (const TQuestObject& o : gGame->myScene->qo)
      if (o.Id == id) return &o;
    return nullptr;
  }
  void clickQuestObject(int32_t id) {
    const TQuestObject* o = questObject(id);
    ASSERT_NE(o, nullptr) << "quest object " << id << " in location " << gGame->myScene->sceneID;
    clickLayout(o->PosX + o->imgWidth / 2, o->PosY + o->imgHeight / 2);
  }

  TGameLogic& model() { return *gGameLogic; }
};

constexpr int32_t kKnobX = 636, kKnobY = 166, kWheelY = 350;
constexpr int32_t kWheelX[4] = {454, 583, 715, 845};

TEST_F(ScriptIntegrationTest, CodeLockOpensWithItsCodeAndRefusesAnother) {
  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationStaircase));
  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationOutsideChest));
  // The knob is put on by an item rule; here it is in place already.
  model().logicFlag[27] = 1;
  model().previousScene = kLocationStaircase;

  // 3-5-7-8 is refused; the knob fixes the wheels and frees them again.
  const int32_t wrong[4] = {3, 5, 7, 8};
  for (int32_t w = 0; w < 4; ++w)
    for (int32_t n = 0; n < wrong[w]; ++n) clickLayout(kWheelX[w], kWheelY);
  clickLayout(kKnobX, kKnobY);
  EXPECT_EQ(model().logicFlag[27], 2);
  EXPECT_EQ(model().InvetoryObject[12].taken, 0);
  EXPECT_EQ(gGame->myGui->textToDisplay, "Das ist der falsche Code.");
  EXPECT_EQ(gGuiMode, 0);
  clickLayout(kWheelX[3], kWheelY);  // fixed: no turn
  EXPECT_EQ(model().logicFlag[26], 8);
  clickLayout(kKnobX, kKnobY);
  EXPECT_EQ(model().logicFlag[27], 1);

  // One more turn of the last wheel makes 3-5-7-9.
  clickLayout(kWheelX[3], kWheelY);
  EXPECT_EQ(soundCalls("cue", "openChest.ogg"), 0);
  clickLayout(kKnobX, kKnobY);
  EXPECT_EQ(model().InvetoryObject[12].taken, 1);
  EXPECT_EQ(model().logicScene[kLocationOutsideChest].sceneOpen, 0);
  EXPECT_EQ(gGuiMode, kGuiModeMessage);
  EXPECT_EQ(soundCalls("cue", "openChest.ogg"), 1);
  EXPECT_EQ(gFadeTargetId, kLocationStaircase);
  framesWhileFadeState(kFadeCovering);
  EXPECT_EQ(gGame->myScene->sceneID, kLocationStaircase);
}

TEST_F(ScriptIntegrationTest, NinePiecesOfTheMazeMapOpenTheMaze) {
  // Piece 4 comes from an item rule (the tweezers at the mirror), and the
  // cork over piece 8 is drawn by another (the corkscrew): both are done here.
  model().journalMazeItem[4] = 1;
  model().logicFlag[43] = 1;
  // Pieces that item rules bring to light are made to lie in their places.
  const std::pair<int32_t, int32_t> pieces[] = {
      {kLocationFireplace, 18}, {kLocationFireplace, 23}, {kLocationBeachStairs, 19},
      {kLocationGardenshedExtension, 20}, {kLocationPiano, 29}, {kLocationBoatshed, 30},
      {kLocationBackyard, 32}, {kLocationLibraryCork, 36},
  };
  for (auto [location, id] : pieces) model().logicObject[id].isAlive = 1;

  for (auto [location, id] : pieces) {
    EXPECT_EQ(model().logicScene[kLocationMazeCenter].sceneOpen, 0) << id;
    if (gGame->myScene->sceneID != location) {
      ASSERT_NO_FATAL_FAILURE(walkTo(location));
    }
    clickQuestObject(id);
    EXPECT_EQ(model().logicObject[id].isAlive, 0) << id;
  }
  for (int32_t k = 0; k < kNumberOfMazePieces; ++k) EXPECT_EQ(model().journalMazeItem[k], 1) << k;
  EXPECT_EQ(model().logicJournal[6].taken, 1);
  EXPECT_EQ(model().logicScene[kLocationMazeCenter].sceneOpen, 1);
  EXPECT_EQ(model().logicObjective[5].isActive, 1);
  EXPECT_EQ(gGuiMode, kGuiModeDialog);
  EXPECT_EQ(gStory->currentDialogID, 20);
}

TEST_F(ScriptIntegrationTest, FirstEntryOfTheMainHall) {
  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationMainHall));
  EXPECT_EQ(model().logicFlag[18], 1);
  EXPECT_EQ(model().logicJournal[3].taken, 1);
  EXPECT_EQ(model().logicJournal[3].pageNumber, 1);
  EXPECT_EQ(model().logicObjective[0].isActive, 0);
  EXPECT_EQ(model().logicObjective[1].isActive, 1);
  EXPECT_EQ(gGame->myGui->textToDisplay, "Ich sehe kaum die Hand vor Augen. Irgendwo muss doch das Licht angehen.");
  EXPECT_EQ(gGame->myGui->flagNewEntryInJournalAnimation, 1);
  EXPECT_EQ(gGuiMode, 0);
}

TEST_F(ScriptIntegrationTest, HiddenObjectLocationAsksForItsObjectOfTheVisit) {
  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationCarHiddenObjects));
  EXPECT_EQ(gGame->myScene->ho.at(28).objectMustBeFound, 1);
  EXPECT_EQ(gGame->myScene->ho.at(28).isHO, 1);
  EXPECT_EQ(gGame->finishSceneCalled, 0);

  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationRoadCar));
  model().logicScene[kLocationCarHiddenObjects].sceneVisited = 1;
  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationCarHiddenObjects));
  EXPECT_EQ(gGame->myScene->ho.at(0).objectMustBeFound, 1);
  EXPECT_EQ(gGame->myScene->ho.at(0).isHO, 1);
  EXPECT_EQ(gGame->myScene->ho.at(28).objectMustBeFound, 0);
}

}  // namespace

namespace {

// Overlays that the rules open and at once cover open one after the other.
TEST_F(ScriptIntegrationTest, CrystalShowsItsBoxAndThenItsDialogue) {
  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationSewer));
  model().logicObject[38].isAlive = 1;  // brought to light by the crowbar's item rule
  clickQuestObject(38);
  EXPECT_EQ(gGuiMode, kGuiModeMessage);
  EXPECT_EQ(model().InvetoryObject[38].taken, 1);
  clickLayout(kOverlayOkX, kOverlayOkY);
  EXPECT_EQ(gGuiMode, kGuiModeDialog);
  EXPECT_EQ(gStory->currentDialogID, 23);
  ASSERT_NO_FATAL_FAILURE(closeOverlays());
}

TEST_F(ScriptIntegrationTest, DiningRoomShowsItsDialogueAndThenItsTutorialPage) {
  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationDiningRoomPast));
  ASSERT_NO_FATAL_FAILURE(closeOverlays());  // dialogue 12
  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationDiningRoomPresent));
  EXPECT_EQ(gGuiMode, kGuiModeDialog);
  EXPECT_EQ(gStory->currentDialogID, 16);
  clickLayout(640, 300);  // the block's one line
  EXPECT_EQ(gGuiMode, kGuiModeMessage);
  EXPECT_EQ(gGame->myGui->currentTutorial, 7);
  clickLayout(640, 300);  // the page turns over into the crystal's dialogue
  EXPECT_EQ(gGuiMode, kGuiModeDialog);
  EXPECT_EQ(gStory->currentDialogID, 10);
}

TEST_F(ScriptIntegrationTest, ThreeCrystalsLeadThroughTheFinaleIntoTheOutro) {
  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationMachineRoom));
  ASSERT_NO_FATAL_FAILURE(closeOverlays());
  const int32_t crystals[] = {81, 38, 94};
  for (int32_t crystal : crystals) model().InvetoryObject[crystal].taken = 1;  // found on the way
  for (int32_t crystal : crystals) {
    ASSERT_EQ(gGuiMode, kGuiModeNone);
    gHeldItem = crystal;  // taken from its inventory slot
    clickLayout(600, 300);
    EXPECT_EQ(gHeldItem, -1);
    EXPECT_EQ(model().InvetoryObject[crystal].taken, 0);
  }
  EXPECT_EQ(gGuiMode, kGuiModeDialog);
  EXPECT_EQ(gStory->currentDialogID, 28);
  ASSERT_NO_FATAL_FAILURE(closeOverlays());

  // The time crystal now takes the player to the finale, under a white fade.
  const TGui& gui = *gGame->myGui;
  clickLayout(gui.rectCrystal.X + 40, gui.rectCrystal.Y + 40);
  ASSERT_EQ(gFadeTargetId, kLocationFinale);
  framesWhileFadeState(kFadeCovering);
  framesWhileFadeState(kFadeUncovering);
  ASSERT_EQ(gGame->myScene->sceneID, kLocationFinale);
  EXPECT_EQ(gGuiMode, kGuiModeDialog);
  EXPECT_EQ(gStory->currentDialogID, 30);
  for (int n = 0; n < 10 && gGameState == kStatePlay; ++n) clickLayout(640, 300);
  EXPECT_EQ(gGameState, kStateOutro);
  EXPECT_EQ(model().gameFinished, 1);
}

}  // namespace
