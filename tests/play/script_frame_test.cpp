// When the puzzle script acts on a press, and what it leaves to the HUD.

#include "logic/locations.h"
#include "platform/input.h"
#include "play_fixture.h"

namespace {

// Each test starts in the car location of a new game with every overlay closed, and with flag 18
// set so that a press on the lid can open it.
class ScriptFrameTest : public PlayTest {
protected:
  void writeGameFolder() override {
    PlayTest::writeGameFolder();
    writeLevel(kLocationGardenshedExtension, kSceneTypeAdventure);
    // A one-channel sound a tenth of a second long, so the shed test can count its cue.
    game.write("sounds/openFusebox.ogg", make_ogg_bytes(kSampleRate, 1, kSampleRate / 10));
  }

  void SetUp() override {
    PlayTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    ASSERT_NO_FATAL_FAILURE(closeOverlays());
    ASSERT_NO_FATAL_FAILURE(walkTo(kLocationRoadCar));
    gGameLogic->logicFlag[18] = 1;  // the car's fuse-box lid opens from now on
  }

  void walkTo(int32_t location) {
    ASSERT_EQ(requestFade(kFadeToLocation, location), 1);
    framesWhileFadeState(kFadeCovering);
    // Waiting out both fade phases leaves the target scene loaded and no fade running, which
    // checkClickInScene needs before it acts.
    framesWhileFadeState(kFadeUncovering);
    ASSERT_EQ(gGame->myScene->sceneID, location);
  }

  // The left button held at a layout point, seen from the next drain on.
  void holdAt(int32_t x, int32_t y) {
    // The test points are in the 1280-wide layout, and the mouse is moved in display coordinates,
    // so the offset of the narrower display is taken off.
    headless_move_mouse(x - gScreenOffsetX, y);
    headless_press(kMouseLeft);
    gfx_flip(kSyncDefault);
  }

  bool lidOpened() const { return gGameLogic->logicFlag[11] == 1; }
};

TEST_F(ScriptFrameTest, PressOnTheLidOpensItAndIsConsumed) {
  holdAt(373, 423);
  gGame->checkClickInScene();
  EXPECT_TRUE(lidOpened());
  // The press is consumed: the button reads as up afterwards, so the HUD gets nothing from it in
  // the same frame.
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
}

TEST_F(ScriptFrameTest, NothingHappensWhileAFadeCovers) {
  holdAt(373, 423);
  gFadeState = kFadeCovering;
  gGame->checkClickInScene();
  EXPECT_FALSE(lidOpened());
  // While a fade covers, the script leaves the press untouched and still down.
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 1);
}

TEST_F(ScriptFrameTest, NothingHappensWhileAnOverlayIsOpen) {
  holdAt(373, 423);
  for (int32_t mode : {kGuiModeMap, kGuiModeJournal, kGuiModeMessage, kGuiModeIngameMenu, kGuiModeDialog}) {
    gGuiMode = mode;
    gGame->checkClickInScene();
    EXPECT_FALSE(lidOpened()) << mode;
  }
}

TEST_F(ScriptFrameTest, NothingHappensInAHiddenObjectLocation) {
  holdAt(373, 423);
  // Only the loaded scene's type is changed, and that alone stops the script.
  gGame->myScene->sceneType = kSceneTypeHiddenObject;
  gGame->checkClickInScene();
  EXPECT_FALSE(lidOpened());
}

TEST_F(ScriptFrameTest, WithoutAPressNothingHappens) {
  headless_move_mouse(373, 423);
  gfx_flip(kSyncDefault);
  gGame->checkClickInScene();
  EXPECT_FALSE(lidOpened());
}

TEST_F(ScriptFrameTest, PressOutsideEveryRuleStaysForTheHud) {
  // This point matches no rule in the car location, so the press stays down for the HUD.
  holdAt(100, 100);
  gGame->checkClickInScene();
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 1);
}

TEST_F(ScriptFrameTest, FuseBoxLidOfTheShedLeavesThePressToTheHud) {
  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationGardenshedExtension));
  holdAt(500, 200);
  gGame->checkClickInScene();
  EXPECT_EQ(gGameLogic->logicFlag[15], 1);
  // Unlike the car's lid, the shed's rule sets its flag and plays its cue but still leaves the
  // press down.
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 1);
  EXPECT_EQ(soundCalls("cue", "openFusebox.ogg"), 1);
}

TEST_F(ScriptFrameTest, HeldItemWithoutARuleGoesBackAndThePressIsConsumed) {
  gGameLogic->InvetoryObject[5].taken = 1;
  // With item 5 held and no rule for it at the lid, the item goes back (-1, nothing held), the
  // press is consumed and the lid stays shut.
  gHeldItem = 5;
  holdAt(373, 423);
  gGame->checkClickInScene();
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_FALSE(lidOpened());
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
}

TEST_F(ScriptFrameTest, EveryArrivalRearmsTheRewardOfAHiddenObjectLocation) {
  // The flag is set by hand, and arriving at any location resets it to 0.
  gGame->finishSceneCalled = 1;
  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationRightCorridor));
  EXPECT_EQ(gGame->finishSceneCalled, 0);
}

}  // namespace
