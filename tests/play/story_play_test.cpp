// The story as a player meets it: the intro told press by press, the
// tutorial leading into the first dialogue, and the last dialogue ending the
// game in the outro.

#include "logic/locations.h"
#include "platform/input.h"
#include "play_fixture.h"

namespace {

class StoryPlayTest : public PlayTest {
protected:
  void writeGameFolder() override {
    PlayTest::writeGameFolder();
    writeLevel(kLocationFinale, kSceneTypeAdventure);
  }
  // A press somewhere in the middle of the display, and the frames that see it.
  void pressOnce() {
    headless_click_layout(640, 300);
    frames(2);
  }
};

TEST_F(StoryPlayTest, ANewGameIsToldPressByPressIntoItsFirstDialogue) {
  gGameState = kStateMenu;
  menuChoosesNewGame();
  frame();
  ASSERT_EQ(gGameState, kStateIntro);
  for (int press = 1; press <= 17; ++press) {
    ASSERT_EQ(gGameState, kStateIntro) << press;
    pressOnce();
    EXPECT_EQ(gStory->textStoryToShow, press);
  }
  EXPECT_EQ(gGameState, kStatePlay);
  EXPECT_EQ(gStory->currentFrame, 6);

  // The seven tutorial pages of a new game, then the first dialogue block.
  for (int page = 0; page < 7; ++page) {
    ASSERT_EQ(gGuiMode, kGuiModeMessage) << page;
    EXPECT_EQ(gGame->myGui->currentTutorial, page);
    pressOnce();
  }
  ASSERT_EQ(gGuiMode, kGuiModeDialog);
  for (int32_t line : {0, 1, 2}) {
    EXPECT_EQ(gStory->currentDialogID, line);
    EXPECT_EQ(gGuiMode, kGuiModeDialog) << line;
    pressOnce();
  }
  EXPECT_EQ(gGuiMode, kGuiModeNone);
  EXPECT_EQ(gStory->currentDialogID, 3);
  EXPECT_EQ(gGameState, kStatePlay);
}

TEST_F(StoryPlayTest, TheLastDialogueEndsTheGameInTheOutroAndAPressReturnsToTheMenu) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  gGuiMode = kGuiModeDialog;
  ASSERT_EQ(gStory->startDialogue(30), 1);
  for (int32_t line : {30, 31, 32, 33}) {
    EXPECT_EQ(gStory->currentDialogID, line);
    ASSERT_EQ(gGameState, kStatePlay) << line;
    pressOnce();
  }
  EXPECT_EQ(gStory->currentDialogID, TStory::kEndOfStory);
  EXPECT_EQ(gGameState, kStateOutro);
  EXPECT_EQ(gGameLogic->gameFinished, 1);
  EXPECT_EQ(sys_mouse_shown(), 0);
  frames(3);
  EXPECT_EQ(gGameState, kStateOutro);
  pressOnce();
  EXPECT_EQ(gGameState, kStateMenu);
  EXPECT_EQ(sys_mouse_shown(), 1);
}

// The player leaves the game during the last dialogue (the exit's Yes saves
// the finale as the location on screen) and continues it later: the finale
// starts its dialogue again, and the game still ends in the outro.
TEST_F(StoryPlayTest, AGameSavedDuringTheLastDialogueContinuesIntoItAndEnds) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  gGuiMode = kGuiModeNone;
  ASSERT_EQ(requestFade(kFadeToLocation, kLocationFinale, kFadeWhite), 1);
  ASSERT_NE(framesWhileFadeState(kFadeCovering), -1);
  ASSERT_NE(framesWhileFadeState(kFadeUncovering), -1);
  ASSERT_EQ(gGuiMode, kGuiModeDialog);
  pressOnce();
  ASSERT_EQ(gStory->currentDialogID, 31);

  headless_key_tap(kVkEscape);  // the in-game menu
  frames(2);
  ASSERT_EQ(gGuiMode, kGuiModeIngameMenu);
  headless_click_layout(643, 450);  // main menu
  frames(2);
  ASSERT_EQ(gGuiMode, kGuiModeExitFromLocation);
  headless_click_layout(545, 450);  // Yes
  frames(2);
  ASSERT_EQ(gGameState, kStateMenu);
  ASSERT_TRUE(printedLine("game saved"));

  menuChoosesPlay();
  frames(2);
  ASSERT_EQ(gGameState, kStatePlay);
  ASSERT_EQ(gGameLogic->currentSceneID, kLocationFinale);
  EXPECT_EQ(gGuiMode, kGuiModeDialog);
  for (int32_t line : {30, 31, 32, 33}) {
    EXPECT_EQ(gStory->currentDialogID, line);
    ASSERT_EQ(gGameState, kStatePlay) << line;
    pressOnce();
  }
  EXPECT_EQ(gGameState, kStateOutro);
  EXPECT_EQ(gGameLogic->gameFinished, 1);
}

}  // namespace
