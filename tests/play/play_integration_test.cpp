// A whole game through the frame loop on the generated game folder: a new
// game in location 0, a fade to another location, the autosave there, and
// continuing that save.

#include "play_fixture.h"
#include "support/game_folder.h"

namespace {

class PlayIntegrationTest : public PlayTest {
protected:
  // The generated game folder instead of the small one.
  void writeGameFolder() override { io_set_game_folder(GLIMMER_GAME_DIR); }
};

TEST_F(PlayIntegrationTest, NewGameFadeAutosaveAndContinue) {
  REQUIRE_GAME_FOLDER();
  // A new game: the loading picture, then the intro, then location 0.
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  EXPECT_EQ(gGame->myScene->sceneID, 0);
  EXPECT_EQ(gGameLogic->currentSceneID, 0);

  // A black fade to location 1: 41 frames to cover, 41 back.
  ASSERT_EQ(requestFade(kFadeToLocation, 1), 1);
  EXPECT_EQ(framesWhileFadeState(kFadeCovering), 41);
  EXPECT_EQ(gGame->myScene->sceneID, 1);
  EXPECT_EQ(gGameLogic->currentSceneID, 1);
  EXPECT_EQ(framesWhileFadeState(kFadeUncovering), 41);

  // A minute in location 1 writes the save.
  gAutoSaveTicks = 0;
  for (int second = 1; second <= 60; ++second) {
    EXPECT_EQ(io_file_type(savePath()), 0) << second;
    sys_clock_advance_ms(1000);
    frame();
  }
  EXPECT_TRUE(printedLine("autosave now normal"));
  const TGameLoadResult saved = loadGameLogicFile(savePath());
  ASSERT_NE(saved.model, nullptr) << saved.reason;
  EXPECT_EQ(saved.model->currentSceneID, 1);
  EXPECT_EQ(saved.model->currentSceneType, 0);

  // Walk on, then continue the save from the menu: straight into location 1.
  requestFade(kFadeToLocation, 3);
  framesWhileFadeState(kFadeCovering);
  framesWhileFadeState(kFadeUncovering);
  ASSERT_EQ(gGameLogic->currentSceneID, 3);
  gGameState = kStateMenu;
  sys_show_mouse();
  menuChoosesPlay();
  frame();
  EXPECT_EQ(gGameState, kStatePlay);
  EXPECT_EQ(gGameLogic->currentSceneID, 1);
  EXPECT_EQ(gGame->myScene->sceneID, 1);
  EXPECT_EQ(sys_mouse_shown(), 0);
  frame();
  EXPECT_EQ(gGameState, kStatePlay);
}
}  // namespace
