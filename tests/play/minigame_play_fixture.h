#pragma once
// The minigames played on the generated game folder as a player does:
// entered through their location's hotspot, items picked in the inventory
// bar, presses at layout positions, the clock advanced. Skipped when the
// game folder was not written.

#include <string>
#include <utility>

#include "play_fixture.h"
#include "support/minigame_solver.h"
#include "support/game_folder.h"

// Hands that click at layout points and run frames of the game, each with
// the clock moved on by kFrameMs. A click is drained by one frame and acted
// on by the next.
struct FrameHands : PlayerHands {
  static constexpr int32_t kFrameMs = 30;
  void click(int32_t x, int32_t y) override {
    headless_click_layout(x, y);
    frames(2);
  }
  void frames(int32_t n) override {
    for (int32_t i = 0; i < n; ++i) {
      sys_clock_advance_ms(kFrameMs);
      runFrame();
    }
  }
};

class MinigamePlayTest : public PlayTest {
protected:
  static constexpr int32_t kFrameMs = FrameHands::kFrameMs;
  static constexpr int32_t kBackAreaX = 640, kBackAreaY = 620;
  static constexpr int32_t kTableX = 300, kTableY = 100;  // a free spot of every board here

  void writeGameFolder() override { io_set_game_folder(GLIMMER_GAME_DIR); }
  void SetUp() override {
    PlayTest::SetUp();
    REQUIRE_GAME_FOLDER();
  }

  void tick() { hands.frames(1); }
  void ticks(int n) { hands.frames(n); }
  void click(int32_t x, int32_t y) { hands.click(x, y); }
  void untilNoFade() {
    for (int i = 0; i < 200 && gFadeState != kFadeNone; ++i) tick();
  }
  void newGameIn(int32_t location) {
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    gGuiMode = kGuiModeNone;  // the tutorial pages put aside
    ASSERT_NO_FATAL_FAILURE(walkTo(location));
  }
  // There, with what its entry opens (a dialogue) clicked through.
  void walkTo(int32_t location) {
    requestFade(kFadeToLocation, location);
    untilNoFade();
    ASSERT_EQ(gGameLogic->currentSceneID, location);
    ASSERT_NO_FATAL_FAILURE(closeOverlays());
  }
  // Through the location's hotspot into the minigame. What opens the way is
  // played elsewhere: the test opens it.
  void enter(int32_t minigame) {
    gGameLogic->logicMinigame[minigame].sceneOpen = 1;
    const TScene& scene = *gGame->myScene;
    for (int32_t i = 0; i < scene.numberOfHotspots; ++i) {
      const THotspot& h = scene.sceneHotspot[i];
      if (h.hotspotType != kHotspotMinigame || h.jumpToMinigame != minigame) continue;
      click(h.posX + h.width / 2, h.posY + h.height / 2);
      untilNoFade();
      ASSERT_EQ(gGameLogic->currentSceneType, kSceneTypeMinigame);
      ASSERT_EQ(gGameLogic->currentSceneID, minigame);
      return;
    }
    FAIL() << "no hotspot to minigame " << minigame;
  }
  // The item picked in the inventory bar, at the slot the bar shows it in.
  void pickItem(int32_t item) {
    static constexpr int32_t kSlotX[6] = {372, 468, 561, 654, 749, 843};
    const int32_t place = gGameLogic->InvetoryObject[item].inventorySlot;
    ASSERT_EQ(gGameLogic->InvetoryObject[item].taken, 1);
    ASSERT_LT(place, 6);
    click(kSlotX[place] + 37, 683 + 37);
    ASSERT_EQ(gHeldItem, item);
  }
  void useItemOnBoard(int32_t item) {
    pickItem(item);
    click(kTableX, kTableY);
  }
  // The saved game continued from the menu.
  void saveAndContinue() {
    std::string error;
    ASSERT_TRUE(saveGameLogicFile(*gGameLogic, savePath(), &error)) << error;
    gGameState = kStateMenu;
    sys_show_mouse();
    menuChoosesPlay();
    frame();
    ASSERT_EQ(gGameState, kStatePlay);
    gGuiMode = kGuiModeNone;
  }
  // Layout x and y of a picture of the last frame, or (-1, -1).
  std::pair<float, float> drawnAt(const std::string& tail) const {
    for (const DrawCall& call : headless_frame_draws())
      if (call.kind == DrawKind::Image && call.image.ends_with(tail)) return {call.x + gScreenOffsetX, call.y};
    return {-1, -1};
  }

  FrameHands hands;
};
