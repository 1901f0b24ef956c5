// The HUD in a whole game on the generated game folder: the tutorial and the
// first dialogue pressed away, travel by hotspots to the first hidden-object
// location, every listed object found by a press on it, the reward box, the
// way back, the reward taken onto the cursor, and a hint.

#include "play_fixture.h"
#include "support/game_folder.h"

namespace {

class HudIntegrationTest : public PlayTest {
protected:
  void writeGameFolder() override { io_set_game_folder(GLIMMER_GAME_DIR); }

  // A click at a point of the layout: pressed in the next frame, released in
  // the one after.
  void clickLayout(int32_t x, int32_t y) {
    headless_click_layout(x, y);
    frames(2);
  }
  // Presses on empty ground while a dialogue line shows.
  void pressThroughDialogue() {
    for (int n = 0; gGuiMode == kGuiModeDialog && n < 100; ++n) clickLayout(640, 300);
    ASSERT_EQ(gGuiMode, kGuiModeNone);
  }
  // Travel through a fade to the end of the uncovering.
  void waitForTheFade() {
    ASSERT_NE(framesWhileFadeState(kFadeCovering), -1);
    ASSERT_NE(framesWhileFadeState(kFadeUncovering), -1);
  }
  // A layout point on hidden object `i` that the pick gives to it: a fully
  // opaque pixel of its picture where the probe overlaps it and no object
  // drawn above it.
  bool pointOnObject(int32_t i, int32_t& x, int32_t& y) const {
    const TScene& scene = *gGame->myScene;
    const THiddenObject& o = scene.ho[i];
    const Image& probe = gGame->myGui->cursorImage;
    const auto overlaps = [&](const THiddenObject& other, int32_t px, int32_t py) {
      return gfx_images_collide(other.Image, static_cast<float>(other.objectPosX), static_cast<float>(other.objectPosY),
                                0, probe, static_cast<float>(px), static_cast<float>(py), 0) == 1;
    };
    const Pixmap pixels = gfx_lock_image(o.Image, 0, 1, 0);
    for (int32_t py = 0; py < o.imgHeight; ++py) {
      for (int32_t px = 0; px < o.imgWidth; ++px) {
        if ((gfx_pixmap_read_pixel(pixels, px, py) >> 24) != 255u) continue;
        const int32_t lx = o.objectPosX + px;
        const int32_t ly = o.objectPosY + py;
        if (!overlaps(o, lx, ly)) continue;
        bool covered = false;
        for (int32_t j = i + 1; j < scene.numberOfHO; ++j)
          covered = covered || (scene.ho[j].isVisible != 0 && overlaps(scene.ho[j], lx, ly));
        if (covered) continue;
        x = lx;
        y = ly;
        return true;
      }
    }
    return false;
  }
};

TEST_F(HudIntegrationTest, FindEveryListedObjectTakeTheRewardAndAskForAHint) {
  REQUIRE_GAME_FOLDER();
  gScreenOffsetX = 0;  // the layout's own positions (a 1024-wide display shifts them)
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  TGui& gui = *gGame->myGui;
  ASSERT_EQ(gGuiMode, kGuiModeMessage);  // the first tutorial page
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, kGaugeFull);
  for (int32_t page = 0; page < 7; ++page) clickLayout(640, 300);
  ASSERT_EQ(gGuiMode, kGuiModeDialog);
  EXPECT_EQ(gStory->currentDialogID, 0);
  pressThroughDialogue();

  // Location 0 down the road to location 1, then into the car (location 2).
  clickLayout(640, 520);
  waitForTheFade();
  ASSERT_EQ(gGameLogic->currentSceneID, 1);
  pressThroughDialogue();
  clickLayout(929, 489);
  waitForTheFade();
  ASSERT_EQ(gGameLogic->currentSceneID, 2);
  ASSERT_EQ(gGame->myScene->sceneType, kSceneTypeHiddenObject);
  EXPECT_EQ(gGameLogic->previousScene, 1);
  pressThroughDialogue();
  EXPECT_EQ(soundCalls("cue", "footsteps_on_hollow_wooden_surface.wav"), 2);

  TScene& scene = *gGame->myScene;
  // One press on an object not on the list: the miss sound, nothing found.
  int32_t offList = -1;
  for (int32_t i = 0; i < scene.numberOfHO && offList < 0; ++i)
    if (scene.ho[i].isHO == 0 && scene.ho[i].isVisible == 1) offList = i;
  ASSERT_GE(offList, 0);
  int32_t x = 0;
  int32_t y = 0;
  ASSERT_TRUE(pointOnObject(offList, x, y));
  clickLayout(x, y);
  EXPECT_EQ(soundCalls("cue", "wrong.ogg"), 1);
  EXPECT_EQ(scene.ho[offList].isVisible, 1);

  // Every listed object, each by a press on it.
  int32_t found = 0;
  for (int32_t i = 0; i < scene.numberOfHO; ++i) {
    if (scene.ho[i].isHO == 0) continue;
    ASSERT_TRUE(pointOnObject(i, x, y)) << scene.ho[i].objectName;
    clickLayout(x, y);
    EXPECT_EQ(scene.ho[i].isFade, 1) << scene.ho[i].objectName;
    ++found;
    EXPECT_EQ(soundCalls("cue", "objectClicked.ogg"), found);
  }
  EXPECT_EQ(found, kObjectsToFind);
  EXPECT_EQ(soundCalls("cue", "wrong.ogg"), 1);
  frames(60);  // the last ones fade out
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  ASSERT_EQ(gGuiMode, kGuiModeMessage);
  EXPECT_EQ(gui.flagMsgType, kMsgItemFound);
  EXPECT_EQ(gGameLogic->InvetoryObject[gui.objectFoundIconId].name, "Meißel");
  frames(10);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);  // once

  // OK: the box closes and the fade goes back to the road.
  clickLayout(740, 400);
  EXPECT_EQ(gGuiMode, kGuiModeNone);
  waitForTheFade();
  ASSERT_EQ(gGameLogic->currentSceneID, 1);
  pressThroughDialogue();
  ASSERT_EQ(gGameLogic->InvetoryObject[0].taken, 1);

  // The chisel is the only item: position 0, the first slot.
  EXPECT_EQ(gGameLogic->InvetoryObject[0].inventorySlot, 0);
  clickLayout(gui.posSlot[0].X + 37, gui.posSlot[0].Y + 37);
  EXPECT_EQ(gHeldItem, 0);
  EXPECT_EQ(soundCalls("cue", "inventory.ogg"), 1);
  gHeldItem = kNoItem;  // a press in the location would give it back the same way

  // The full crystal points at the next walkthrough step.
  int32_t next = 0;
  while (gGameLogic->logicHint[next].status != 0) ++next;
  const THintSystem& row = gGameLogic->logicHint[next];
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, kGaugeFull);
  clickLayout(gui.rectCrystal.X + 40, gui.rectCrystal.Y + 40);
  EXPECT_EQ(soundCalls("cue", "hint.ogg"), 1);
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 0);
  if (row.sceneLocationId != 1) {
    EXPECT_EQ(gui.isHintSpoofPlaying, 1);
    ASSERT_NE(gui.imageHintScene, nullptr);
    EXPECT_EQ(gui.imageHintScene->Address(),
              "zip::graphics.zip//graphics/gui/hint/" + std::to_string(row.sceneLocationId) + ".png");
    EXPECT_TRUE(printedLine("You should go to: " + row.sceneLocationName));
  } else {
    EXPECT_EQ(std::tie(gui.isSpoofPlaying, gui.spoofPosX, gui.spoofPosY),
              std::make_tuple(1, row.screenPosX - 64, row.screenPosY - 64));
  }

  // Refilled after five periods of play with no overlay: a level for every
  // 20 frames of 510 ms (more than 10 s).
  gGameLogic->dificulty = 0;
  for (int n = 0; n < 99; ++n) {
    sys_clock_advance_ms(510);
    frame();
  }
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 4);
  sys_clock_advance_ms(510);
  frame();
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, kGaugeFull);
}

}  // namespace
