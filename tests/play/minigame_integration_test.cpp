// The front door played on the generated game folder as a player does:
// entered through its hotspot, solved by its pins, skipped with the full
// gauge, left by its back area, and the exit confirmation from the minigame
// and from a location.

#include <string>
#include <vector>

#include "minigames/front_door.h"
#include "platform/input.h"
#include "minigame_play_fixture.h"
#include "support/game_folder.h"

namespace {

constexpr int32_t kFrontDoor = 3;  // the location
constexpr int32_t kMainHall = 6;   // opened by the lock
constexpr int32_t kLockHint = 8;
constexpr int32_t kFrameMs = 30;

class MinigameIntegrationTest : public PlayTest {
protected:
  void writeGameFolder() override { io_set_game_folder(GLIMMER_GAME_DIR); }

  // One frame with the clock moved on.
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
  // The middle of the hotspot of location 3 that leads to the lock (its
  // place comes from the level file).
  TVector2 lockHotspot() const {
    const TScene& scene = *gGame->myScene;
    for (int32_t i = 0; i < scene.numberOfHotspots; ++i) {
      const THotspot& h = scene.sceneHotspot[i];
      if (h.hotspotType == kHotspotMinigame && h.jumpToMinigame == 0)
        return {h.posX + h.width / 2, h.posY + h.height / 2};
    }
    ADD_FAILURE() << "no hotspot to the lock";
    return {};
  }
  // Through the hotspot into the lock, the fade run out.
  void enterTheLock() {
    const TVector2 at = lockHotspot();
    click(at.X, at.Y);
    ASSERT_EQ(gFadeState, kFadeCovering);
    ASSERT_EQ(gFadeTargetKind, kFadeToMinigame);
    untilNoFade();
    ASSERT_EQ(gGameLogic->currentSceneType, kSceneTypeMinigame);
    ASSERT_EQ(gGameLogic->currentSceneID, 0);
  }
  std::vector<std::string> drawnPictures() const {
    std::vector<std::string> names;
    for (const DrawCall& call : headless_frame_draws())
      if (call.kind == DrawKind::Image) names.push_back(call.image);
    return names;
  }
  static bool drew(const std::vector<std::string>& names, const std::string& tail) {
    for (const std::string& name : names)
      if (name.ends_with(tail)) return true;
    return false;
  }
};

TEST_F(MinigameIntegrationTest, TheFrontDoorLockFromEntryToTheExitConfirmation) {
  REQUIRE_GAME_FOLDER();
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  gGuiMode = kGuiModeNone;  // the tutorial pages put aside
  requestFade(kFadeToLocation, kFrontDoor);
  untilNoFade();
  ASSERT_EQ(gGameLogic->currentSceneID, kFrontDoor);
  // The hammer that opens the lock is not in the game yet: the test opens it.
  gGameLogic->logicMinigame[0].sceneOpen = 1;

  // In through the hotspot: the opening animation plays, then the pins.
  enterTheLock();
  TMiniGameFrontDoor& door = *gGame->minigameFrontDoor;
  std::vector<std::string> seen = drawnPictures();  // the frame that ended the fade
  for (int i = 0; i < 12; ++i) {
    tick();
    const std::vector<std::string> names = drawnPictures();
    seen.insert(seen.end(), names.begin(), names.end());
  }
  EXPECT_TRUE(drew(seen, "minigames/2/animation/1.jpg"));
  EXPECT_TRUE(drew(seen, "minigames/2/animation/6.jpg"));
  EXPECT_FALSE(drew(seen, "minigames/2/animation/7.jpg"));
  EXPECT_TRUE(drew(drawnPictures(), "minigames/2/A_up.png"));

  // Pins 1 and 3 leave it shut; the solver finds the last pin (5).
  snd_set_log(true);
  click(738, 328);
  click(561, 404);
  EXPECT_EQ(gFadeState, kFadeNone);
  FrameHands hands;
  EXPECT_TRUE(solveMinigame(0, hands));
  EXPECT_EQ(soundCalls("cue", "clickMg.ogg"), 3);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  EXPECT_EQ(gGameLogic->logicScene[kMainHall].sceneOpen, 1);
  EXPECT_EQ(gGameLogic->logicHint[kLockHint].status, 1);
  EXPECT_EQ(gGameLogic->logicMinigame[0].sceneOpen, 0);
  untilNoFade();
  EXPECT_EQ(gGameLogic->currentSceneID, kFrontDoor);
  EXPECT_EQ(door.imageBackground, nullptr);  // dropped after the fade back
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);

  // Again, with the lock put back by holding its reset button as the fade
  // uncovers, and the skip gauge filled and spent: the same rule.
  gGameLogic->logicMinigame[0].sceneOpen = 1;
  gGameLogic->logicScene[kMainHall].sceneOpen = 0;
  gGameLogic->logicHint[kLockHint].status = 0;
  const TVector2 at = lockHotspot();
  click(at.X, at.Y);
  headless_move_mouse(1200 - gScreenOffsetX, 560);
  headless_press(kMouseLeft);
  untilNoFade();
  tick();
  headless_release(kMouseLeft);
  ticks(2);
  ASSERT_EQ(door.isFinished, 0);
  for (int i = 0; i < 100 && gGame->myGui->animYellowCrystalFillCurrentFrame != kGaugeFull; ++i) {
    sys_clock_advance_ms(5000);
    frame();
  }
  ASSERT_EQ(gGame->myGui->animYellowCrystalFillCurrentFrame, kGaugeFull);
  snd_set_log(true);
  click(1078, 683);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  EXPECT_EQ(gGameLogic->logicScene[kMainHall].sceneOpen, 1);
  EXPECT_EQ(gGameLogic->logicHint[kLockHint].status, 1);
  untilNoFade();
  EXPECT_EQ(door.imageBackground, nullptr);

  // Again, left by the back area: nothing changes, the pictures stay.
  gGameLogic->logicMinigame[0].sceneOpen = 1;
  const std::string before = gameLogicToSaveText(*gGameLogic);
  enterTheLock();
  ticks(12);
  snd_set_log(true);
  click(640, 620);
  untilNoFade();
  EXPECT_EQ(gGameLogic->currentSceneID, kFrontDoor);
  EXPECT_EQ(gameLogicToSaveText(*gGameLogic), before);
  EXPECT_NE(door.imageBackground, nullptr);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 0);

  // The exit confirmation from the lock saves the location it was entered from.
  enterTheLock();
  headless_key_tap(kVkEscape);
  ticks(2);
  ASSERT_EQ(gGuiMode, kGuiModeIngameMenu);
  click(640, 450);  // Main menu
  ASSERT_EQ(gGuiMode, kGuiModeExitFromHoOrMinigame);
  click(540, 450);  // Yes
  EXPECT_EQ(gGameState, kStateMenu);
  TGameLoadResult saved = loadGameLogicFile(savePath());
  ASSERT_NE(saved.model, nullptr) << saved.reason;
  EXPECT_EQ(saved.model->currentSceneID, kFrontDoor);
  EXPECT_EQ(saved.model->currentSceneType, kSceneTypeAdventure);

  // Continued, then from the location: the menu button, Main menu, Yes.
  menuChoosesPlay();
  tick();
  ASSERT_EQ(gGameState, kStatePlay);
  ASSERT_EQ(gGameLogic->currentSceneID, kFrontDoor);
  gGuiMode = kGuiModeNone;  // no tutorial page is shown for a continued game
  click(146 + 64, 732 + 15);  // the menu button
  ASSERT_EQ(gGuiMode, kGuiModeIngameMenu);
  click(640, 450);
  ASSERT_EQ(gGuiMode, kGuiModeExitFromLocation);
  click(540, 450);
  EXPECT_EQ(gGameState, kStateMenu);
  saved = loadGameLogicFile(savePath());
  ASSERT_NE(saved.model, nullptr) << saved.reason;
  EXPECT_EQ(saved.model->currentSceneID, kFrontDoor);

  // Play continues the saved game in its location, without the intro.
  menuChoosesPlay();
  tick();
  EXPECT_EQ(gGameState, kStatePlay);
  EXPECT_EQ(gGameLogic->currentSceneID, kFrontDoor);
  EXPECT_EQ(gGame->myScene->sceneID, kFrontDoor);
}

}  // namespace
