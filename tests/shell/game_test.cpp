// TGame as far as it is built: the menu state's answer to a chosen game.

#include "frontend/menu.h"
#include "shell/game.h"
#include "state/profile.h"
#include "support/menu_choice.h"
#include "shell/startup.h"
#include "shell_fixture.h"

namespace {
using GameTest = ShellTest;

TEST_F(GameTest, AChosenGameWaitsForTheNextDraw) {
  struct Case {
    const char* name;
    void (*choose)();
    int32_t pending;
  };
  // Each case pairs a menu choice with the loading-screen value that the update should store.
  // Choosing a new game gives 1, continuing gives 2, and only setting the screen to exit gives 0,
  // meaning nothing was chosen.
  const Case cases[] = {
      {"new game", menuChoosesNewGame, 1},
      {"continue", menuChoosesPlay, 2},
      {"nothing pressed", [] { gMenuScreen = kMenuExit; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetGameGlobals();
    startGame();
    gProfile->playerName = "Anna";
    // Puts a save under the player name set just above, at the same path that saveFilePath("Anna")
    // gives.
    user.write("TesmarGames/Glimmerhold/saveAnna.bmo", "a save");
    gGameState = kStateMenu;
    c.choose();
    // The screen is read before the update so that the last check can tell whether the update
    // changed it.
    const int32_t screen = gMenuScreen;
    gGame->updateGame(static_cast<float>(sys_clock_ms()));
    EXPECT_EQ(gGame->mustShowLoadingScreen, c.pending);
    // A chosen game sets both the menu response and gMenuScreen to 0. With nothing chosen, the
    // response stays kResponseNone and the screen keeps its earlier value.
    EXPECT_EQ(gGame->myMenu->menuResponse, c.pending == 0 ? kResponseNone : 0);
    EXPECT_EQ(gMenuScreen, c.pending == 0 ? screen : 0);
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
