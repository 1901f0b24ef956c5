// The office shelves, the gate and the kitchen played on the generated game
// folder as a player does: entered locked, their item used, still open after
// the game is saved and continued, solved by presses, and their completion.

#include <string>

#include "minigames/gate.h"
#include "minigames/kitchen.h"
#include "minigames/office_shelfs.h"
#include "platform/input.h"
#include "play_fixture.h"

namespace {

constexpr int32_t kFrameMs = 30;
constexpr int32_t kEnteredFrom = 3;  // the location the minigames are entered from

class ItemMinigamesPlayTest : public PlayTest {
protected:
  void writeGameFolder() override { io_set_game_folder(GLIMMER_GAME_DIR); }
  void SetUp() override {
    PlayTest::SetUp();
    if (io_file_type(std::string(GLIMMER_GAME_DIR) + "/MANIFEST") != 1)
      GTEST_SKIP() << "the game folder is written by the game_data target";
    startNewGame();
    gGuiMode = kGuiModeNone;  // the tutorial pages put aside
    requestFade(kFadeToLocation, kEnteredFrom);
    untilNoFade();
    ASSERT_EQ(gGameLogic->currentSceneID, kEnteredFrom);
  }

  void tick() {
    sys_clock_advance_ms(kFrameMs);
    frame();
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }
  // A click at a layout point: drained by one frame, acted on by the next.
  void click(int32_t x, int32_t y) {
    headless_click_layout(x, y);
    ticks(2);
  }
  void untilNoFade() {
    for (int i = 0; i < 200 && gFadeState != kFadeNone; ++i) tick();
  }
  // Minigame `id` opened and entered from where the game stands.
  void enter(int32_t id) {
    gGameLogic->logicMinigame[id].sceneOpen = 1;
    gGameLogic->previousScene = gGameLogic->currentSceneID;  // as the hotspot that leads in sets it
    ASSERT_EQ(requestFade(kFadeToMinigame, id), 1);
    untilNoFade();
    ASSERT_EQ(gGameLogic->currentSceneType, kSceneTypeMinigame);
    ASSERT_EQ(gGameLogic->currentSceneID, id);
  }
  // The item picked from the inventory and put into the minigame by a click.
  void useItem(int32_t item) {
    gGameLogic->InvetoryObject[item].taken = 1;
    gHeldItem = item;
    click(100, 100);
  }
  // Out through the back area, the game saved by the exit to the main menu
  // and continued, then in again.
  void saveContinueAndEnter(int32_t id) {
    click(640, 620);
    untilNoFade();
    ASSERT_EQ(gGameLogic->currentSceneType, kSceneTypeAdventure);
    headless_key_tap(kVkEscape);
    ticks(2);
    ASSERT_EQ(gGuiMode, kGuiModeIngameMenu);
    click(640, 450);  // Main menu
    ASSERT_EQ(gGuiMode, kGuiModeExitFromLocation);
    click(540, 450);  // Yes
    ASSERT_EQ(gGameState, kStateMenu);
    menuChoosesPlay();  // the profile has its save: Play continues it
    tick();
    ASSERT_EQ(gGameState, kStatePlay);
    gGuiMode = kGuiModeNone;
    enter(id);
  }
  int winSounds() const { return soundCalls("cue", "winmg.ogg"); }
};

TEST_F(ItemMinigamesPlayTest, TheOfficeShelvesFromLockedToSolved) {
  enter(1);
  TMiniGameOfficeShelfs& shelves = *gGame->minigameOfficeShelfs;
  click(386 + 33, 270);  // book 8: locked, nothing happens
  EXPECT_EQ(shelves.bookUp, -1);
  useItem(9);
  EXPECT_EQ(shelves.isAlphabet, 1);
  EXPECT_EQ(gGameLogic->InvetoryObject[9].taken, 0);
  EXPECT_EQ(gHeldItem, kNoItem);

  saveContinueAndEnter(1);
  TMiniGameOfficeShelfs& again = *gGame->minigameOfficeShelfs;
  EXPECT_EQ(again.isAlphabet, 1);
  snd_set_log(true);
  for (int32_t i = 0; i < 14; ++i) {
    const TBook& b = again.book[i];
    if (b.posX == i % 7 && b.posY == i / 7) continue;
    click(386 + 67 * b.posX + 33, b.posY == 0 ? 270 : 500);
    click(386 + 67 * (i % 7) + 33, i < 7 ? 270 : 500);
  }
  EXPECT_EQ(winSounds(), 1);
  EXPECT_EQ(gGameLogic->logicFlag[28], 1);
  EXPECT_EQ(gGameLogic->logicScene[37].sceneOpen, 1);
  EXPECT_EQ(gGameLogic->logicHint[50].status, 1);
  untilNoFade();
  EXPECT_EQ(gGameLogic->currentSceneType, kSceneTypeAdventure);
}

TEST_F(ItemMinigamesPlayTest, TheGateFromLockedToSolved) {
  enter(2);
  TMiniGameGate& gate = *gGame->minigameGate;
  click(640 + 200, 329);  // the outer ring: locked
  EXPECT_EQ(gate.ringAngle[0], 30);
  useItem(8);
  EXPECT_EQ(gate.isRing, 1);
  EXPECT_EQ(gGameLogic->InvetoryObject[8].taken, 0);

  saveContinueAndEnter(2);
  TMiniGameGate& again = *gGame->minigameGate;
  EXPECT_EQ(again.isRing, 1);
  snd_set_log(true);
  for (int i = 0; i < 11; ++i) click(640 + 200, 329);
  for (int i = 0; i < 3; ++i) click(640 + 85, 329);
  for (int i = 0; i < 4; ++i) click(640 + 145, 329);
  EXPECT_EQ(soundCalls("cue", "clickOnCircle.ogg"), 18);
  EXPECT_EQ(winSounds(), 1);
  EXPECT_EQ(gGameLogic->logicFlag[3], 1);
  EXPECT_EQ(gGameLogic->logicScene[3].sceneOpen, 1);
  EXPECT_EQ(gGameLogic->logicHint[3].status, 1);
}

TEST_F(ItemMinigamesPlayTest, TheKitchenFromLockedToSolved) {
  enter(3);
  TMiniGameKitchen& kitchen = *gGame->minigameKitchen;
  click(810, 214);  // piece 1: locked
  EXPECT_EQ(kitchen.ringPosition[1], 2);
  useItem(46);
  EXPECT_EQ(kitchen.isRing, 1);
  EXPECT_EQ(gGameLogic->InvetoryObject[46].taken, 0);

  saveContinueAndEnter(3);
  TMiniGameKitchen& again = *gGame->minigameKitchen;
  EXPECT_EQ(again.isRing, 1);
  snd_set_log(true);
  for (const auto& [x, y] : {std::pair{810, 214}, std::pair{472, 214}, std::pair{810, 410}, std::pair{810, 410},
                             std::pair{472, 410}, std::pair{472, 410}})
    click(x, y);
  EXPECT_EQ(winSounds(), 1);
  EXPECT_EQ(gGameLogic->logicFlag[38], 1);
  EXPECT_EQ(gGameLogic->logicHint[54].status, 1);
}

}  // namespace
