// The minigame of the current id: its input and the item it used up, the
// flush, its update's arguments, its cursor and the ids without a minigame.

#include <functional>
#include <string>

#include "minigames/beach.h"
#include "minigames/codex.h"
#include "minigames/front_door.h"
#include "minigames/gate.h"
#include "minigames/kitchen.h"
#include "minigames/lab.h"
#include "minigames/match2.h"
#include "minigames/office_shelfs.h"
#include "minigames/seasons.h"
#include "platform/input.h"
#include "play_fixture.h"
#include "shell/minigame_dispatch.h"

namespace {

class MinigameDispatchTest : public PlayTest {
protected:
  void SetUp() override {
    PlayTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(startNewGame());
  }
  static void holdAt(int32_t x, int32_t y) {
    headless_move_mouse(x, y);
    headless_press(kMouseLeft);
    gfx_flip(-1);
  }
};

// The item flag of each item minigame, as its checkHand reports it.
struct ItemCase {
  int32_t id, item;
  bool emptiesCursor;
  std::function<int32_t&(TGame&)> flag;
};

TEST_F(MinigameDispatchTest, AUsedItemLeavesTheInventoryAndOnlyTheShelvesEmptyTheCursor) {
  const ItemCase cases[] = {
      {1, 9, true, [](TGame& g) -> int32_t& { return g.minigameOfficeShelfs->isAlphabet; }},
      {2, 8, false, [](TGame& g) -> int32_t& { return g.minigameGate->isRing; }},
      {3, 46, false, [](TGame& g) -> int32_t& { return g.minigameKitchen->isRing; }},
      {6, 84, false, [](TGame& g) -> int32_t& { return g.minigameBeach->isArtefact; }},
      {7, 36, false, [](TGame& g) -> int32_t& { return g.minigameCodex->isCapsule; }},
      {10, 79, false, [](TGame& g) -> int32_t& { return g.minigameSeasons->isCross; }},
      {11, 83, false, [](TGame& g) -> int32_t& { return g.minigameMatch->isRune; }},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE("minigame " + std::to_string(c.id));
    TGame& game = *gGame;
    gGameLogic->InvetoryObject[c.item].taken = 1;
    gHeldItem = c.item;
    game.inputMiniGame(c.id, 10, 10);  // no press: the minigame only looks at the mouse
    EXPECT_EQ(gGameLogic->InvetoryObject[c.item].taken, 1);

    c.flag(game) = 1;  // the item was used here
    game.inputMiniGame(c.id, 10, 10);
    EXPECT_EQ(gGameLogic->InvetoryObject[c.item].taken, 0);
    EXPECT_EQ(gHeldItem, c.emptiesCursor ? kNoItem : c.item);
  }
}

TEST_F(MinigameDispatchTest, OnceItsItemIsInTheShelvesEmptyTheCursorEveryFrame) {
  gGame->minigameOfficeShelfs->isAlphabet = 1;
  for (int32_t item : {9, 20, 55}) {
    gHeldItem = item;
    gGame->inputMiniGame(1, 10, 10);
    EXPECT_EQ(gHeldItem, kNoItem);
  }
}

// A minigame standing in for one of the table: it counts the asks of its
// checkHand and says each time that its item was used here.
struct CountingMinigame {
  int32_t checkInput(int32_t, int32_t, int32_t) { return ++presses; }
  int32_t checkHand() {
    ++asked;
    return 1;
  }
  int32_t presses = 0;
  int32_t asked = 0;
};

TEST_F(MinigameDispatchTest, TheLaboratoryIsNeverAskedForItsItems) {
  // The stand-in in the laboratory's row is never asked; in the gate's row it
  // is, and the gate's ring leaves the inventory.
  struct Case {
    int32_t id, item;
    int32_t asked, takenAfter;
  } cases[] = {{kMinigameLab, 90, 0, 1}, {kMinigameGate, 8, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("minigame " + std::to_string(c.id));
    CountingMinigame minigame;
    gGameLogic->InvetoryObject[c.item].taken = 1;
    gHeldItem = c.item;
    pressMinigame(minigame, *minigameRow(c.id), 10, 10);
    EXPECT_EQ(minigame.presses, 1);
    EXPECT_EQ(minigame.asked, c.asked);
    EXPECT_EQ(gGameLogic->InvetoryObject[c.item].taken, c.takenAfter);
    EXPECT_EQ(gHeldItem, c.item);
  }
  // The laboratory itself, pressed through the game, keeps the held item.
  gGame->minigameLab->isPlayable = 1;
  gGameLogic->InvetoryObject[90].taken = 1;
  gHeldItem = 90;
  gGame->inputMiniGame(kMinigameLab, 10, 10);
  EXPECT_EQ(gGameLogic->InvetoryObject[90].taken, 1);
  EXPECT_EQ(gHeldItem, 90);
}

TEST_F(MinigameDispatchTest, InputFlushesThePressOnlyForAnIdWithAMinigame) {
  struct Case {
    int32_t id;
    int32_t heldAfter;
  } cases[] = {{0, 0}, {5, 0}, {13, 0}, {4, 1}, {14, 1}, {-1, 1}};
  for (const Case& c : cases) {
    holdAt(100, 100);  // no area of any minigame
    gGame->inputMiniGame(c.id, 100, 100);
    EXPECT_EQ(inp_mouse_down(kMouseLeft), c.heldAfter) << "minigame " << c.id;
    headless_release(kMouseLeft);
    gfx_flip(-1);
  }
}

TEST_F(MinigameDispatchTest, TheFrontDoorIsUpdatedWithTheFrameTime) {
  TMiniGameFrontDoor& door = *gGame->minigameFrontDoor;
  door.isPlayAnimation = 1;
  door.TotalTimeElapsed = 0.0f;
  gGame->updateMinigame(5000.0f, 0);
  EXPECT_EQ(door.CurrentFrame, 1);
  EXPECT_EQ(door.TotalTimeElapsed, 5000.0f);
}

TEST_F(MinigameDispatchTest, TheCursorShapeFollowsTheBackArea) {
  TGui& gui = *gGame->myGui;
  gGame->minigameFrontDoor->mouseOverAbandon = 1;
  gGame->renderMinigameCursor(0);
  EXPECT_EQ(gui.flagNav, kCursorDown);
  gGame->minigameFrontDoor->mouseOverAbandon = 0;
  gGame->renderMinigameCursor(0);
  EXPECT_EQ(gui.flagNav, kCursorPlain);
  gui.flagNav = kCursorGrab;
  gGame->renderMinigameCursor(4);
  EXPECT_EQ(gui.flagNav, kCursorGrab);
}

TEST_F(MinigameDispatchTest, IdFourOnScreenRunsNoMinigameStepButTheHud) {
  gGameLogic->currentSceneType = kSceneTypeMinigame;
  gGameLogic->currentSceneID = 4;
  gGame->myGui->isSkipButtonPressed = 1;
  const int32_t unload = gMinigameToUnload;
  holdAt(100, 100);
  frame();
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 1);  // not flushed
  EXPECT_EQ(gFadeState, kFadeNone);          // no completion rule
  EXPECT_EQ(gMinigameToUnload, unload);
  EXPECT_EQ(gGameState, kStatePlay);
}

}  // namespace
