// TGame as far as it is built: the menu state's answer to a chosen game.

#include "frontend/menu.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "shell_fixture.h"

namespace {
using GameTest = ShellTest;

TEST_F(GameTest, AChosenGameWaitsForTheNextDraw) {
  struct Case {
    int32_t response, pending;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{0, 0}, Case{3, 0}}) {
    SCOPED_TRACE(c.response);
    resetGameGlobals();
    startGame();
    gGameState = kStateMenu;
    gMenuScreen = 5;
    gGame->myMenu->menuResponse = c.response;
    gGame->updateGame(1000.0f);
    EXPECT_EQ(gGame->mustShowLoadingScreen, c.pending);
    EXPECT_EQ(gGame->myMenu->menuResponse, c.pending == 0 ? c.response : 0);
    EXPECT_EQ(gMenuScreen, c.pending == 0 ? 5 : 0);
  }
}

TEST_F(GameTest, ANewControllerHoldsNothing) {
  const TGame game;
  EXPECT_EQ(game.myMenu, nullptr);
  EXPECT_EQ(game.myGui, nullptr);
  EXPECT_EQ(game.myScene, nullptr);
  EXPECT_EQ(game.minigameFrontDoor, nullptr);
  EXPECT_EQ(game.minigameLab, nullptr);
  EXPECT_EQ(game.finishSceneCalled, 0);
  EXPECT_EQ(game.mustShowLoadingScreen, 0);
}
}  // namespace
