// The in-game menu and the exit confirmation as drawn: the veil, the panel,
// the entry under the mouse, the volume knobs and the caption above the
// confirmation, in both display widths.

#include "hud_draw_fixture.h"

namespace {

// Checks what the HUD draws for the in-game menu and the exit confirmation, using the draw calls
// that the HUD draw fixture records. The fixture adds one helper, which opens a 768-high display
// at a given width and centres it in the 1280-wide layout through gScreenOffsetX. Each test parks
// the mouse, sets any settings or caption it needs, calls drawHud with a gui mode and a scene
// type, and then finds draws by image name, by index or by text. Layout positions appear on screen
// shifted left by the offset.
class GuiMenuDrawTest : public HudDrawTest {
protected:
  // A 1024 width gives an offset of (1280 - 1024) / 2 = 128, the 128 the later tests subtract; a
  // 1280 width gives 0.
  void openDisplay(int32_t width) {
    gfx_open_display(width, 768, 0, 60, 0);
    gScreenOffsetX = (1280 - width) / 2;
  }
};

TEST_F(GuiMenuDrawTest, TheMenuStandsOnAVeilWithItsKnobsAtTheLevels) {
  for (int32_t width : {1280, 1024}) {
    openDisplay(width);
    const float off = static_cast<float>(gScreenOffsetX);
    // Distinct levels give distinct knob positions. A knob sits at 541 + level * 19.1 - offset, so
    // music at 9 on the 1024 display lands at 541 + 171.9 - 128 = 584.9.
    gSettings->audioVolumeMusic = 9;
    gSettings->audioVolumeEffects = 2;
    // The point 10,10 lies outside every entry, so neither highlight image may appear.
    mouseAt(10, 10);
    drawHud(kGuiModeIngameMenu, kSceneTypeMinigame);
    const int menu = indexOf("gui/ingamemenu.png");
    ASSERT_GT(menu, 0) << width;
    // The veil is the draw just before the panel; the ASSERT_GT above guarantees that this index
    // exists.
    const DrawCall& veil = draws()[menu - 1];
    EXPECT_EQ(veil.kind, DrawKind::Rect);
    EXPECT_EQ(veil.x, 0.0f);
    EXPECT_EQ(veil.w, static_cast<float>(width));
    EXPECT_EQ(veil.h, 768.0f);
    EXPECT_EQ(veil.alpha, 0.5f);
    EXPECT_EQ(veil.r + veil.g + veil.b, 0);
    // The panel keeps its layout x of 486, so on the 1024 display it is drawn at 358.
    EXPECT_EQ(at(draws()[menu]), at(486 - gScreenOffsetX, 69));
    EXPECT_EQ(draws()[menu].alpha, 1.0f);
    const std::vector<DrawCall> knobs = drawsOf("gui/bulina.png");
    ASSERT_EQ(knobs.size(), 2u);
    // The knobs come in draw order, music first on row 304 and effects second on row 385.
    EXPECT_FLOAT_EQ(knobs[0].x, 541.0f + 9 * 19.1f - off);
    EXPECT_EQ(knobs[0].y, 304.0f);
    EXPECT_FLOAT_EQ(knobs[1].x, 541.0f + 2 * 19.1f - off);
    EXPECT_EQ(knobs[1].y, 385.0f);
    EXPECT_FALSE(drew("gui/resume_579_208.png"));
    EXPECT_FALSE(drew("gui/mainmenu_579_429.png"));
  }
}

TEST_F(GuiMenuDrawTest, TheEntryUnderTheMouseLightsUpByItsOwnArea) {
  // The cases probe the area edges: resume includes y 200 but not 199 and excludes x 560; main
  // menu includes y 466 but not 467 and excludes x 726.
  struct Case {
    int32_t x, y;
    bool resume, mainMenu;
  } cases[] = {{600, 200, true, false}, {600, 199, false, false}, {560, 210, false, false},
               {600, 466, false, true}, {600, 467, false, false}, {726, 440, false, false}};
  for (const Case& c : cases) {
    mouseAt(c.x, c.y);
    drawHud(kGuiModeIngameMenu, kSceneTypeAdventure);
    EXPECT_EQ(drew("gui/resume_579_208.png"), c.resume) << c.x << ", " << c.y;
    EXPECT_EQ(drew("gui/mainmenu_579_429.png"), c.mainMenu) << c.x << ", " << c.y;
  }
  // A highlight is drawn at the position in its file name, not at the mouse, wherever the mouse
  // lies inside the area.
  mouseAt(600, 220);
  drawHud(kGuiModeIngameMenu, kSceneTypeAdventure);
  EXPECT_EQ(at(onlyDrawOf("gui/resume_579_208.png")), at(579, 208));
}

TEST_F(GuiMenuDrawTest, TheConfirmationLightsYesOrNo) {
  openDisplay(1024);
  // Cases are given in layout x and moved to the screen by the 128 offset: 500 is on yes, 700 on
  // no, 640 falls between the two and y 476 lies below both.
  struct Case {
    int32_t layoutX, y;
    bool yes, no;
  } cases[] = {{500, 450, true, false}, {700, 450, false, true}, {640, 450, false, false}, {500, 476, false, false}};
  for (const Case& c : cases) {
    mouseAt(c.layoutX - gScreenOffsetX, c.y);
    drawHud(kGuiModeExitFromHoOrMinigame, kSceneTypeMinigame);
    // The panel is drawn in every case, whether or not an answer is lit.
    EXPECT_EQ(at(onlyDrawOf("gui/quit_minigame_418_218.png")), at(418 - 128, 218));
    EXPECT_EQ(drew("gui/yes_482_437.png"), c.yes) << c.layoutX << ", " << c.y;
    EXPECT_EQ(drew("gui/no_675_437.png"), c.no) << c.layoutX << ", " << c.y;
  }
  // Exiting a location from an adventure scene uses the same yes area and placement as the
  // minigame exit.
  mouseAt(500 - 128, 450);
  drawHud(kGuiModeExitFromLocation, kSceneTypeAdventure);
  EXPECT_EQ(at(onlyDrawOf("gui/yes_482_437.png")), at(482 - 128, 437));
}

TEST_F(GuiMenuDrawTest, TheConfirmationDrawsTheCaptionAgainAboveItsVeil) {
  openDisplay(1024);
  mouseAt(10, 10);
  gui.showMessage("Noch einmal Ja.");
  drawHud(kGuiModeNone, kSceneTypeAdventure);
  // Reference bar and text taken in plain play, with no gui mode, to compare against the copies
  // drawn over the confirmation.
  const DrawCall barInPlay = onlyDrawOf("gui/blacklabel.png");
  ASSERT_EQ(texts().size(), 1u);
  const DrawCall textInPlay = texts()[0];
  for (int32_t mode : {kGuiModeExitFromLocation, kGuiModeExitFromHoOrMinigame}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    drawHud(mode, kSceneTypeAdventure);
    // lastIndexOf is used because the bar is now drawn twice, once under the veil and once above
    // the panel.
    const int bar = lastIndexOf("gui/blacklabel.png");
    const int panel = lastIndexOf(mode == kGuiModeExitFromLocation ? "gui/quit_418_218.png"
                                                                   : "gui/quit_minigame_418_218.png");
    ASSERT_GT(panel, 0);
    EXPECT_EQ(draws()[panel - 1].kind, DrawKind::Rect);  // the veil
    ASSERT_GT(bar, panel);
    const DrawCall& barOnTop = draws()[bar];
    EXPECT_EQ(std::make_tuple(barOnTop.x, barOnTop.y, barOnTop.alpha, barOnTop.blend),
              std::make_tuple(barInPlay.x, barInPlay.y, barInPlay.alpha, barInPlay.blend));
    ASSERT_EQ(texts().size(), 2u);  // under the veil and on top
    const DrawCall textOnTop = texts()[1];
    EXPECT_EQ(textOnTop.text, textInPlay.text);
    EXPECT_EQ(std::make_tuple(textOnTop.x, textOnTop.y, textOnTop.r, textOnTop.g, textOnTop.b, textOnTop.alpha),
              std::make_tuple(textInPlay.x, textInPlay.y, textInPlay.r, textInPlay.g, textInPlay.b, textInPlay.alpha));
  }
  // With the caption inactive the confirmation draws neither the bar nor the text, so the redraw
  // follows the caption's own state.
  gui.blackLabelActive = 0;
  drawHud(kGuiModeExitFromLocation, kSceneTypeAdventure);
  EXPECT_FALSE(drew("gui/blacklabel.png"));
  EXPECT_TRUE(texts().empty());
}

// Armed by a failed save, the question's caption bar holds its warning, in
// place of whatever caption runs (a failed autosave's, say) and without one.
TEST_F(GuiMenuDrawTest, AnArmedConfirmationDrawsItsWarningInPlaceOfAnyCaption) {
  const std::string warning = "Nicht gespeichert! Noch einmal Ja f\xC3\xBChrt ohne Speichern ins Men\xC3\xBC.";
  openDisplay(1024);
  mouseAt(10, 10);
  // A failed save arms both exit confirmations for the whole loop.
  gui.exitSaveFailed = 1;
  for (const bool captionRuns : {true, false}) {
    SCOPED_TRACE(captionRuns ? "over a caption" : "without one");
    // Cleared each round so that the pass without a caption does not inherit the previous pass's
    // caption.
    gui.blackLabelActive = 0;
    if (captionRuns) gui.showMessage("Ein anderer Text.");
    for (int32_t mode : {kGuiModeExitFromLocation, kGuiModeExitFromHoOrMinigame}) {
      drawHud(mode, kSceneTypeAdventure);
      const int bar = lastIndexOf("gui/blacklabel.png");
      ASSERT_GT(bar, lastIndexOf(mode == kGuiModeExitFromLocation ? "gui/quit_418_218.png"
                                                                  : "gui/quit_minigame_418_218.png"));
      ASSERT_FALSE(texts().empty());
      EXPECT_EQ(texts().back().text, warning);
      // A running caption still shows under the veil, so only the top text gives way to the
      // warning.
      EXPECT_EQ(texts().size(), captionRuns ? 2u : 1u);  // the caption only under the veil
    }
  }
  // Disarmed and with no caption, the confirmation draws no text at all.
  gui.exitSaveFailed = 0;
  gui.blackLabelActive = 0;
  drawHud(kGuiModeExitFromLocation, kSceneTypeAdventure);
  EXPECT_TRUE(texts().empty());
}

}  // namespace
