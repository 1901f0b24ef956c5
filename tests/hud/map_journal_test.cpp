// The map and the journal: opening, presses, the map's hover and what both
// draw.

#include "hud_draw_fixture.h"

namespace {

// Fixture for the map and journal tests, on top of the drawing fixture: each test starts in
// adventure location 7 with every journal page untaken and numbered kNoPage, so the pages a test
// sees are only those it takes with takePage.
class MapJournalTest : public HudDrawTest {
protected:
  void SetUp() override {
    HudDrawTest::SetUp();
    makeScene(kSceneTypeAdventure, 7);
    // This overrides the new game's model, where page 0 starts taken with number 0.
    for (TLogicJournalPage& page : gGameLogic->logicJournal) {
      page.taken = 0;
      page.pageNumber = kNoPage;
    }
  }
  // The journal opened by its button.
  void openJournalByItsButton() {
    // The point lies on the journal button of the bar; the press runs one gui.checkInput step,
    // after which the mode must be the journal.
    clickAt(162, 677);
    ASSERT_EQ(gGuiMode, kGuiModeJournal);
  }
  // The id picks the page picture: page id 6 is drawn as page7.png, so the file number is id + 1.
  // number orders the page in paging and the counter; x and y place its picture.
  void takePage(int32_t id, int32_t number, int32_t x = 300, int32_t y = 120, int32_t character = kNoPortrait) {
    TLogicJournalPage& page = gGameLogic->logicJournal[id];
    page.taken = 1;
    page.pageNumber = number;
    page.posX = x;
    page.posY = y;
    page.character = character;
  }
  // Finds the first drawn text containing " / ", the journal's counter of current page (counted
  // from 1) over pages collected; an empty string when none was drawn.
  std::string counter() const {
    for (const DrawCall& text : texts())
      if (text.text.find(" / ") != std::string::npos) return text.text;
    return "";
  }
  // The centre of map icon k on the display.
  std::pair<int32_t, int32_t> iconCentre(int32_t k) const {
    // Icon rects are in the coordinates of the wide picture: X is shifted by gScreenOffsetX to
    // reach the display, Y is not. With offset 128, an icon at X 700 and width 90 is centred at x
    // 700 - 128 + 45 = 617.
    const TRect& r = gui.mapIcon[k].Rect;
    return {r.X - gScreenOffsetX + r.Width / 2, r.Y + r.Height / 2};
  }
};

// Choosing open location 3 closes the map and starts a black covering fade aimed at that location,
// leaving previousScene at 12 and the left button up.
TEST_F(MapJournalTest, AnOpenLocationOnTheMapIsTravelledToThroughAFade) {
  gGuiMode = kGuiModeMap;
  gGameLogic->logicScene[3].sceneOpen = 1;
  gGameLogic->previousScene = 12;
  const auto [x, y] = iconCentre(4);  // "Haus", location 3
  clickAt(x, y);
  EXPECT_EQ(gGuiMode, kGuiModeNone);
  EXPECT_EQ(std::make_tuple(gFadeTargetId, gFadeTargetKind, gFadeColor, gFadeState),
            std::make_tuple(3, kFadeToLocation, kFadeBlack, kFadeCovering));
  EXPECT_EQ(gGameLogic->previousScene, 12);
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
}

// Being in location 15 already does not block it: the fade still starts, aimed at 15.
TEST_F(MapJournalTest, TheLocationOnScreenCanBeChosenAgain) {
  gGuiMode = kGuiModeMap;
  gGameLogic->logicScene[15].sceneOpen = 1;
  makeScene(kSceneTypeAdventure, 15);
  const auto [x, y] = iconCentre(5);  // "Garten", location 15
  clickAt(x, y);
  EXPECT_EQ(std::make_tuple(gGuiMode, gFadeTargetId, gFadeState), std::make_tuple(kGuiModeNone, 15, kFadeCovering));
}

// Closed location 0 gives no fade; the map stays open and the black caption carries the refusal.
TEST_F(MapJournalTest, AClosedLocationSaysSoAndTheMapStaysOpen) {
  gGuiMode = kGuiModeMap;
  gGameLogic->logicScene[0].sceneOpen = 0;
  const auto [x, y] = iconCentre(6);  // "Tor", location 0
  clickAt(x, y);
  EXPECT_EQ(gGuiMode, kGuiModeMap);
  EXPECT_EQ(gFadeState, kFadeNone);
  EXPECT_EQ(gui.blackLabelActive, 1);
  EXPECT_EQ(gui.textToDisplay, "Dort kann ich noch nicht hin.");

  drawHud(kGuiModeMap, kSceneTypeAdventure);
  // The bar draws the caption, and the map draws it again over itself.
  EXPECT_EQ(drawsOf("gui/blacklabel.png").size(), 2u);
  // The caption's last draw must follow the map picture, or the map would cover it.
  EXPECT_GT(lastIndexOf("gui/blacklabel.png"), lastIndexOf("gui/map_1.png"));
  EXPECT_EQ(texts().back().text, "Dort kann ich noch nicht hin.");
}

// With every location open, only the map's own icon set decides. For each case the hover and the
// click must agree: an offered icon is hovered under its own index and a click closes the map; an
// icon of another map reads -1 and the map stays open. Map 0, for example, offers icons 3 and 6
// but not 0 or 2.
TEST_F(MapJournalTest, EachMapOffersOnlyItsOwnIcons) {
  for (TLogicScene& location : gGameLogic->logicScene) location.sceneOpen = 1;
  struct Case {
    int32_t mapLocation;
    int32_t icon;
    bool offered;
  };
  for (const Case& c : {Case{0, 3, true}, Case{0, 6, true}, Case{0, 0, false}, Case{0, 2, false}, Case{1, 0, true},
                        Case{1, 2, true}, Case{1, 4, false}, Case{2, 1, true}}) {
    gGameLogic->mapLocation = c.mapLocation;
    // Both are reset each round because an offered icon in the round before closed the map and
    // started a fade.
    gGuiMode = kGuiModeMap;
    gFadeState = kFadeNone;
    const auto [x, y] = iconCentre(c.icon);
    gui.update(sys_clock_ms(), x, y);
    EXPECT_EQ(gui.flagMouseOverScene, c.offered ? c.icon : -1) << c.mapLocation << " " << c.icon;
    clickAt(x, y);
    EXPECT_EQ(gGuiMode, c.offered ? kGuiModeNone : kGuiModeMap) << c.mapLocation << " " << c.icon;
  }
}

// With offset 128 the hit test must use r.X - 128. A point one pixel inside the top-left corner
// and the pixel at r.X - 128 + r.Width - 1, r.Y + r.Height - 1 hit icon 5; the column exactly at
// r.X - 128, the unshifted r.X + 1 and the row r.Y + r.Height miss.
TEST_F(MapJournalTest, TheHoverFollowsTheIconsOnTheNarrowDisplayToo) {
  gScreenOffsetX = 128;
  gGuiMode = kGuiModeMap;
  const TRect& r = gui.mapIcon[5].Rect;
  struct Case {
    int32_t x, y, icon;
  };
  for (const Case& c : {Case{r.X - 128 + 1, r.Y + 1, 5}, Case{r.X - 128, r.Y + 1, -1},
                        Case{r.X - 128 + r.Width - 1, r.Y + r.Height - 1, 5}, Case{r.X + 1, r.Y + 1, -1},
                        Case{r.X - 128 + 1, r.Y + r.Height, -1}}) {
    gui.update(sys_clock_ms(), c.x, c.y);
    EXPECT_EQ(gui.flagMouseOverScene, c.icon) << c.x << "," << c.y;
  }
}

// The close button at (970, 75) leaves the map with one closeMap.ogg cue and starts no fade.
TEST_F(MapJournalTest, TheMapClosesWithItsSound) {
  gGuiMode = kGuiModeMap;
  snd_set_log(true);
  clickAt(970, 75);
  EXPECT_EQ(gGuiMode, kGuiModeNone);
  EXPECT_EQ(cued("closeMap.ogg"), 1);
  EXPECT_EQ(gFadeState, kFadeNone);
}

// The board is drawn before the close button, so the map lies over the bar; mapLocation 1 picks
// map_2.png, so map pictures are numbered mapLocation + 1. Every map picture is shifted left by
// the offset.
TEST_F(MapJournalTest, TheMapDrawsOverTheBarWithTheHoveredIconNamed) {
  gScreenOffsetX = 128;
  gGameLogic->mapLocation = 1;
  gui.flagMouseOverScene = 1;  // "Y-Gabelung" at (663, 350)
  drawHud(kGuiModeMap, kSceneTypeAdventure);
  EXPECT_LT(indexOf("gui/inventoryBoard235_606.png"), indexOf("gui/closeMap.png"));
  EXPECT_EQ(at(onlyDrawOf("gui/closeMap.png")), at(930 - 128, 50));
  EXPECT_EQ(at(onlyDrawOf("gui/map_2.png")), at(328 - 128, 10));
  EXPECT_FALSE(drew("gui/map_1.png"));
  const DrawCall highlight = onlyDrawOf("gui/thumbs_map_1_03.png");
  // The highlight uses frame 1 and sits 45 left of the icon point: 663 - 45 - 128 = 490, at y 305.
  EXPECT_EQ(std::make_tuple(highlight.x, highlight.y, highlight.frame), std::make_tuple(663.0f - 45 - 128, 305.0f, 1));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].text, "Y-Gabelung");
  // The name goes 90 right of the icon point: 663 + 90 - 128 = 625, at y 350.
  EXPECT_EQ(at(texts()[0]), at(663 + 90 - 128, 350));
  EXPECT_EQ(std::tie(texts()[0].r, texts()[0].g, texts()[0].b), std::make_tuple(0, 0, 0));
  // After drawing the name in black, the draw state's red is back at 255.
  EXPECT_EQ(gfx_state().r, 255);

  // Map 0 with nothing hovered draws map_1.png with neither highlight nor name.
  gGameLogic->mapLocation = 0;
  gui.flagMouseOverScene = -1;
  drawHud(kGuiModeMap, kSceneTypeAdventure);
  EXPECT_TRUE(drew("gui/map_1.png"));
  EXPECT_FALSE(drew("gui/thumbs_map_1_03.png"));
  EXPECT_TRUE(texts().empty());
}

// Pages numbered 0, 2 and 1 are taken; the journal opens on the highest number, 2, with 3
// collected. Number 2 belongs to page id 4, hence page5.png, and the counter shows 2 + 1 over 3.
TEST_F(MapJournalTest, TheJournalOpensOnTheNewestPage) {
  takePage(0, 0);
  takePage(4, 2);
  takePage(9, 1);
  snd_set_log(true);
  openJournalByItsButton();
  EXPECT_EQ(std::make_tuple(gGameLogic->journalPageCurrent, gGameLogic->journalPageCollected), std::make_tuple(2, 3));
  EXPECT_EQ(cued("openJournal.ogg"), 1);
  drawHud(kGuiModeJournal, kSceneTypeAdventure);
  EXPECT_TRUE(drew("gui/journal/page5.png"));
  EXPECT_EQ(counter(), "3 / 3");
}

// Two pages, numbered 0 and 1; the journal opens on 1. The press at (700, 580) turns back to 0
// with one turnPage cue, and a second press there stays silent at 0. The press at (1000, 580)
// turns forward to 1 with a cue, and a second one stays silent.
TEST_F(MapJournalTest, PagingTurnsWithASoundAndStopsSilentlyAtEitherEnd) {
  takePage(0, 0);
  takePage(4, 1);
  openJournalByItsButton();
  struct Step {
    int32_t x, y;  // a press at
    int32_t page;
    int turnSounds;
  };
  const Step previous{700, 580, 0, 1}, next{1000, 580, 1, 1};
  for (const Step& step : {previous, Step{700, 580, 0, 0}, next, Step{1000, 580, 1, 0}}) {
    snd_set_log(true);
    clickAt(step.x, step.y);
    EXPECT_EQ(gGameLogic->journalPageCurrent, step.page) << step.x;
    EXPECT_EQ(cued("turnPage.ogg"), step.turnSounds) << step.x << " to " << step.page;
    EXPECT_EQ(gGuiMode, kGuiModeJournal);
  }
}

// With nothing taken the journal opens on page 0 of 0, shown as "1 / 0".
TEST_F(MapJournalTest, WithNoPageTakenTheCounterGoesToZeroAndBack) {
  openJournalByItsButton();
  EXPECT_EQ(std::make_tuple(gGameLogic->journalPageCurrent, gGameLogic->journalPageCollected), std::make_tuple(0, 0));
  drawHud(kGuiModeJournal, kSceneTypeAdventure);
  EXPECT_EQ(counter(), "1 / 0");

  snd_set_log(true);
  clickAt(1000, 580);
  // Unlike the two-page case, the next press does move here, down to -1, though silently; the
  // counter then reads "0 / 0".
  EXPECT_EQ(gGameLogic->journalPageCurrent, -1);
  EXPECT_EQ(cued("turnPage.ogg"), 0);
  drawHud(kGuiModeJournal, kSceneTypeAdventure);
  EXPECT_EQ(counter(), "0 / 0");
  // No page shows, although the untaken pages carry the number -1.
  for (const DrawCall& call : draws()) EXPECT_EQ(call.image.find("/journal/page"), std::string::npos);

  // The previous press brings the current page back to 0, again without a cue.
  clickAt(700, 580);
  EXPECT_EQ(gGameLogic->journalPageCurrent, 0);
  EXPECT_EQ(cued("turnPage.ogg"), 0);
}

// The button at (1090, 120) closes the journal without cueing any sound, unlike the map.
TEST_F(MapJournalTest, TheJournalClosesSilently) {
  openJournalByItsButton();
  snd_set_log(true);
  clickAt(1090, 120);
  EXPECT_EQ(gGuiMode, kGuiModeNone);
  EXPECT_EQ(cuedAny(), 0);
}

// Page id 6, numbered 0, with portrait 2 and maze items 0, 4 and 8 collected, at offset 128. The
// background, the page and the maze pieces are shifted by the offset; piece k is named maze(k +
// 1).png and has a fixed place. The portrait file is named after the character and drawn at (350,
// 400), unshifted.
TEST_F(MapJournalTest, ThePageCarriesItsMazePiecesAndPortrait) {
  gScreenOffsetX = 128;
  takePage(6, 0, 640, 150, 2);
  gGameLogic->journalMazeItem[0] = 1;
  gGameLogic->journalMazeItem[4] = 1;
  gGameLogic->journalMazeItem[8] = 1;
  // openJournal is called directly, without the button press.
  gui.openJournal();
  drawHud(kGuiModeJournal, kSceneTypeAdventure);
  EXPECT_EQ(at(onlyDrawOf("gui/jurnal.png")), at(-128, 0));
  EXPECT_EQ(at(onlyDrawOf("gui/journal/page7.png")), at(640 - 128, 150));
  EXPECT_EQ(at(onlyDrawOf("gui/journal/maze1.png")), at(677 - 128, 180));
  EXPECT_EQ(at(onlyDrawOf("gui/journal/maze5.png")), at(805 - 128, 300));
  EXPECT_EQ(at(onlyDrawOf("gui/journal/maze9.png")), at(926 - 128, 417));
  for (int32_t k : {2, 3, 4, 6, 7, 8})
    EXPECT_FALSE(drew("gui/journal/maze" + txt_from_int(k) + ".png")) << k;
  EXPECT_EQ(at(onlyDrawOf("gui/journal/2.png")), at(350, 400));
}

// Page id 2 does not draw maze1.png although item 0 is collected, while page id 6 above does; with
// kNoPortrait no portrait file 0.png to 3.png is drawn.
TEST_F(MapJournalTest, MazePiecesBelongToTheirPageAndAPageWithoutPortraitShowsNone) {
  takePage(2, 0, 300, 100, kNoPortrait);
  gGameLogic->journalMazeItem[0] = 1;
  gui.openJournal();
  drawHud(kGuiModeJournal, kSceneTypeAdventure);
  EXPECT_EQ(at(onlyDrawOf("gui/journal/page3.png")), at(300, 100));
  EXPECT_FALSE(drew("gui/journal/maze1.png"));
  for (int32_t k = 0; k < 4; ++k) EXPECT_FALSE(drew("gui/journal/" + txt_from_int(k) + ".png")) << k;
}

// Every objective is switched off, then objectives 1 and 5 get two lines and one line.
// createObjective sizes the line list before the lines are set. Lines are drawn in black from
// (253, 150), 22 apart, and each objective starts again at 150. The counter, "1 / 0" with no page
// taken, is drawn at (839, 579).
TEST_F(MapJournalTest, TheActiveObjectivesAreListedInBlack) {
  for (TLogicObjective& objective : gGameLogic->logicObjective) objective.isActive = 0;
  TLogicObjective& first = gGameLogic->logicObjective[1];
  first.isActive = 1;
  first.createObjective(2);
  first.descriptionLine = {"Finde einen Weg", "ins Haus."};
  TLogicObjective& second = gGameLogic->logicObjective[5];
  second.isActive = 1;
  second.createObjective(1);
  second.descriptionLine = {"Repariere die Uhr."};
  gGameLogic->logicObjective[3].isActive = 0;
  gui.openJournal();
  drawHud(kGuiModeJournal, kSceneTypeAdventure);
  std::vector<std::tuple<std::string, float, float>> lines;
  for (const DrawCall& text : texts()) {
    // The counter is skipped here and checked on its own below.
    if (text.text.find(" / ") != std::string::npos) continue;
    lines.emplace_back(text.text, text.x, text.y);
    EXPECT_EQ(std::tie(text.r, text.g, text.b), std::make_tuple(0, 0, 0));
  }
  // Lines of several objectives share the same places.
  EXPECT_EQ(lines, (std::vector<std::tuple<std::string, float, float>>{
                       {"Finde einen Weg", 253.0f, 150.0f}, {"ins Haus.", 253.0f, 172.0f},
                       {"Repariere die Uhr.", 253.0f, 150.0f}}));
  const std::vector<DrawCall> all = texts();
  const auto counterText = std::find_if(all.begin(), all.end(), [](const DrawCall& t) { return t.text == "1 / 0"; });
  ASSERT_NE(counterText, all.end());
  EXPECT_EQ(std::make_tuple(counterText->x, counterText->y), std::make_tuple(839.0f, 579.0f));
  EXPECT_EQ(gfx_state().r, 255);
}

}  // namespace
