// checkInput in a location: the close request, Escape, the cursor shape, the
// tooltip name, and presses with no overlay open.

#include "hud_fixture.h"

namespace {

// Fixture for checkInput: an adventure location with the GUI tables loaded and a small opaque
// cursor picture, so input steps can run without a window.
class GuiClicksTest : public HudTest {
protected:
  void SetUp() override {
    HudTest::SetUp();
    gui.loadGraphics();  // no pictures here: only the tables
    // Gives the cursor a 4x4 fully opaque picture.
    gui.cursorImage = solidPicture("probe", 4, 4, 0xFFFFFFFFu);
    makeScene(kSceneTypeAdventure);
  }
  // The centre of inventory slot k (display = layout at 1280 wide).
  std::pair<int32_t, int32_t> slotCentre(int32_t k) const {
    // Offsets by 37 in both axes from the slot's top-left corner as posSlot gives it.
    return {gui.posSlot[k].X + 37, gui.posSlot[k].Y + 37};
  }
};

TEST_F(GuiClicksTest, APressOnAnEmptySlotEndsTheStepAndChangesNothing) {
  THotspot& exit = addHotspot(kHotspotExit, 300, 600, 700, 168);  // under the whole bar
  exit.jumpTo = 11;
  // The exit under the bar is made open, so a press that fell through the empty slot would start a
  // fade. The last checks show it did not.
  gGameLogic->logicScene[11].sceneOpen = 1;
  const auto [x, y] = slotCentre(2);
  pressAt(x, y);
  gui.checkInput(scene);
  EXPECT_EQ(gHeldItem, kNoItem);
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);  // flushed
  EXPECT_EQ(gui.flagCursorAnimation, 0);    // no spark
  EXPECT_EQ(gFadeState, kFadeNone);         // and no travel
  // The slot press is logged; the printed line is matched exactly.
  EXPECT_TRUE(std::find(printed.begin(), printed.end(), "ai selectat slotul 20") != printed.end());
}

TEST_F(GuiClicksTest, APressOnATakenItemsSlotPutsItOnTheCursor) {
  take(3);
  take(40);
  numberInventory();  // 3 at position 0, 40 at 1
  const auto [x, y] = slotCentre(1);
  // Hovering alone sets the tooltip name; the click after it picks the item up.
  mouseAt(x, y);
  gui.checkInput(scene);
  EXPECT_EQ(gui.invetoryLabel, gGameLogic->InvetoryObject[40].name);  // the tooltip name
  clickAt(x, y);
  EXPECT_EQ(gHeldItem, 40);
  EXPECT_EQ(cued("inventory.ogg"), 1);
  // Paged one on, the same slot shows nothing.
  gHeldItem = kNoItem;
  // With the start at 1, slot 1 shows position 2, which no item holds, so the label clears while
  // the mouse stays where it was.
  gui.inventoryStart = 1;
  gui.checkInput(scene);
  EXPECT_EQ(gui.invetoryLabel, "");
  // In a hidden-object location the bar has no inventory.
  makeScene(kSceneTypeHiddenObject);
  // The label is set beforehand, so an unchanged value proves the step over the slot left it
  // alone.
  gui.invetoryLabel = "Seil";
  mouseAt(slotCentre(0).first, slotCentre(0).second);
  gui.checkInput(scene);
  EXPECT_EQ(gui.invetoryLabel, "Seil");
}

TEST_F(GuiClicksTest, ThePagingArrowsKeepTheStartWithinTheTakenItems) {
  struct Case {
    int32_t taken;
    int32_t start;
    bool right;
    int32_t expected;
  };
  // The cases fit right = min(start + 1, taken - 1) and left = max(start - 1, 0). For example, 7
  // taken from start 5 gives min(6, 6) = 6, and 0 taken from start 0 gives min(1, -1) = -1.
  const Case cases[] = {
      {0, 0, true, -1},  // nothing taken: the start falls to -1
      {0, -1, false, 0},  // and the left arrow brings it back
      {7, 5, true, 6},   // the seventh item alone in the first slot
      {7, 6, true, 6},
      {3, 0, false, 0},
  };
  for (const Case& c : cases) {
    // Items taken in an earlier case are cleared, so each case starts from exactly its own count.
    for (TInventoryObject& item : gGameLogic->InvetoryObject) item.taken = 0;
    for (int32_t id = 0; id < c.taken; ++id) take(id);
    gui.inventoryStart = c.start;
    // The arrows' edges count as inside.
    const TRect& arrow = c.right ? gui.rectRightArrow : gui.rectLeftArrow;
    // The click is at the arrow's left edge and at its bottom edge, Y + Height.
    clickAt(arrow.X, arrow.Y + arrow.Height);
    EXPECT_EQ(gui.inventoryStart, c.expected) << c.taken << " taken, from " << c.start;
  }
}

TEST_F(GuiClicksTest, TheMapAndMenuPressesStayForTheOverlayTheJournalPressIsFlushed) {
  // Over a minigame the map press is used up as well.
  struct Case {
    const TRect& button;
    int32_t mode;
    const char* sound;
    int32_t stillDownOverLocation;
    int32_t stillDownOverMinigame;
  };
  // Each case gives the button, the mode it opens, its sound, and whether the left button is still
  // down afterwards, over a location and over a minigame. 1 means the press is left for the
  // overlay and 0 means it was flushed.
  const Case cases[] = {
      {gui.rectButtonMap, kGuiModeMap, "openMap.ogg", 1, 0},
      {gui.rectButtonMenu, kGuiModeIngameMenu, "click1.wav", 1, 1},
      {gui.rectButtonJournal, kGuiModeJournal, "openJournal.ogg", 0, 0},
  };
  for (const bool overMinigame : {false, true}) {
    if (overMinigame) {
      // The second pass makes minigame 0 the scene and marks it playable, then runs the same cases
      // through checkInputMinigame.
      makeScene(kSceneTypeMinigame, 0);
      gGameLogic->logicMinigame[0].sceneMayBePlayed = 1;
    }
    for (const Case& c : cases) {
      // The mode is reset, so each button's press starts with no overlay open.
      gGuiMode = kGuiModeNone;
      snd_set_log(true);
      pressAt(c.button.X + c.button.Width / 2, c.button.Y + c.button.Height / 2);
      if (overMinigame) {
        gui.checkInputMinigame();
      } else {
        gui.checkInput(scene);
      }
      EXPECT_EQ(gGuiMode, c.mode);
      EXPECT_EQ(cued(c.sound), 1) << c.sound;
      EXPECT_EQ(inp_mouse_down(kMouseLeft), overMinigame ? c.stillDownOverMinigame : c.stillDownOverLocation)
          << c.mode << (overMinigame ? " over a minigame" : " over a location");
      EXPECT_EQ(gui.flagCursorAnimation, 0);
      // The release makes the next case's press a new one.
      release();
    }
  }
}

TEST_F(GuiClicksTest, OverAMinigameOnlyATakenItemsSlotUsesUpThePress) {
  makeScene(kSceneTypeMinigame, 0);
  gGameLogic->logicMinigame[0].sceneMayBePlayed = 1;
  take(3);
  numberInventory();  // 3 at position 0
  // Slot 1 is empty and slot 0 holds item 3, so the two passes show both outcomes.
  for (const int32_t k : {1, 0}) {
    const auto [x, y] = slotCentre(k);
    pressAt(x, y);
    gui.checkInputMinigame();
    EXPECT_EQ(gHeldItem, k == 0 ? 3 : kNoItem) << k;
    EXPECT_EQ(inp_mouse_down(kMouseLeft), k == 0 ? 0 : 1) << k;  // an empty slot's press is the minigame's
    release();
  }
}

TEST_F(GuiClicksTest, HoldingTheButtonOnEmptyGroundKeepsTheSparkWithTheMouse) {
  pressAt(500, 300);
  gui.checkInput(scene);
  // The spark sits at the mouse offset by (-32, -10). A press at (500, 300) gives (468, 290), and
  // after the move to (520, 310) it follows to (488, 300).
  EXPECT_EQ(std::tie(gui.flagCursorAnimation, gui.cursorSparkAnimationPosX, gui.cursorSparkAnimationPosY),
            std::make_tuple(1, 468, 290));
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 1);  // not flushed in an adventure location
  headless_move_mouse(520, 310);
  gfx_flip(-1);
  gui.checkInput(scene);
  EXPECT_EQ(std::tie(gui.cursorSparkAnimationPosX, gui.cursorSparkAnimationPosY), std::make_tuple(488, 300));
}

TEST_F(GuiClicksTest, AnOpenWayFadesToItsLocationAClosedOneIsRefused) {
  // Scene 10 is the current location, so a travel must record 10 as the previous scene.
  scene.sceneID = 10;
  THotspot& exit = addHotspot(kHotspotExit, 100, 100, 50, 50);
  exit.jumpTo = 12;
  gGameLogic->logicScene[12].sceneOpen = 0;
  // Both black-label flags are set so the refusal can be seen to keep them and the travel to clear
  // them.
  scene.blackLabelActive = 1;
  gui.blackLabelActive = 1;
  clickAt(120, 120);
  EXPECT_EQ(gFadeState, kFadeNone);
  EXPECT_TRUE(std::find(printed.begin(), printed.end(), "e inchisa") != printed.end());
  EXPECT_EQ(std::tie(scene.blackLabelActive, gui.blackLabelActive), std::make_tuple(1, 1));

  gGameLogic->logicScene[12].sceneOpen = 1;
  // Set to 3 beforehand, so the later check for 10 proves the travel overwrote it.
  gGameLogic->previousScene = 3;
  clickAt(120, 120);
  EXPECT_EQ(std::tie(gFadeState, gFadeTargetId, gFadeTargetKind, gFadeColor),
            std::make_tuple(kFadeCovering, 12, kFadeToLocation, kFadeBlack));
  EXPECT_EQ(gGameLogic->previousScene, 10);
  EXPECT_EQ(std::tie(scene.blackLabelActive, gui.blackLabelActive, gui.flagCursorAnimation),
            std::make_tuple(0, 0, 0));
  EXPECT_EQ(cued("footsteps_on_hollow_wooden_surface.wav"), 1);
}

TEST_F(GuiClicksTest, AnOpenMinigameFadesInto) {
  THotspot& door = addHotspot(kHotspotMinigame, 100, 100, 50, 50);
  door.jumpToMinigame = 2;
  // Closed first, then opened: the same click is refused and then fades into minigame 2.
  gGameLogic->logicMinigame[2].sceneOpen = 0;
  clickAt(120, 120);
  EXPECT_EQ(gFadeState, kFadeNone);
  gGameLogic->logicMinigame[2].sceneOpen = 1;
  clickAt(120, 120);
  EXPECT_EQ(std::tie(gFadeState, gFadeTargetId, gFadeTargetKind), std::make_tuple(kFadeCovering, 2, kFadeToMinigame));
  // Entering a minigame records the current location as previous, like travel through an exit.
  EXPECT_EQ(gGameLogic->previousScene, scene.sceneID);
}

TEST_F(GuiClicksTest, TheCursorShapeFollowsTheHotspotsAndQuestObjectsUnderTheMouse) {
  addHotspot(kHotspotExit, 0, 0, 100, 100);
  addHotspot(kHotspotLabel, 200, 0, 100, 100);
  addHotspot(kHotspotMinigame, 400, 0, 100, 100);
  THotspot& way = scene.sceneHotspot[0];
  way.jumpTo = 12;
  way.navigationIcon = kCursorLeft;
  THotspot& look = scene.sceneHotspot[1];
  look.logicID = 5;
  THotspot& game = scene.sceneHotspot[2];
  game.jumpToMinigame = 3;
  game.navigationIcon = kCursorAction;
  game.text = "Ein Schloss";
  gGameLogic->logicScene[12].sceneOpen = 0;
  gGameLogic->logicHotspot[5].isActive = 0;
  gGameLogic->logicMinigame[3].sceneOpen = 0;
  // The quest object covers 0..50 by 200..250. Whether it shows the grab shape depends only on
  // whether logic object 7 is alive.
  TQuestObject rope;
  rope.Id = 7;
  rope.PosX = 0;
  rope.PosY = 200;
  rope.imgWidth = 50;
  rope.imgHeight = 50;
  scene.qo.push_back(rope);
  scene.numberOfQO = 1;

  // Each probe moves the mouse, runs one input step and returns the shape it chose.
  const auto shapeAt = [&](int32_t x, int32_t y) {
    mouseAt(x, y);
    gui.checkInput(scene);
    return gui.flagNav;
  };
  EXPECT_EQ(shapeAt(50, 50), kCursorPlain);  // a closed way without a label
  way.text = "Verschlossen";
  // A closed way that has a label observes instead of showing the plain cursor.
  EXPECT_EQ(shapeAt(50, 50), kCursorObserve);
  gGameLogic->logicScene[12].sceneOpen = 1;
  // Once its location opens, the way shows its own icon.
  EXPECT_EQ(shapeAt(50, 50), kCursorLeft);
  EXPECT_EQ(shapeAt(0, 50), kCursorPlain);  // the edge is outside
  EXPECT_EQ(shapeAt(250, 50), kCursorPlain);  // its logic hotspot is inactive
  gGameLogic->logicHotspot[5].isActive = 1;
  EXPECT_EQ(shapeAt(250, 50), kCursorObserve);
  EXPECT_EQ(shapeAt(450, 50), kCursorObserve);  // a closed minigame with a label
  gGameLogic->logicMinigame[3].sceneOpen = 1;
  // An open minigame shows its own icon, as an open way does.
  EXPECT_EQ(shapeAt(450, 50), kCursorAction);
  gGameLogic->logicObject[7].isAlive = 1;
  EXPECT_EQ(shapeAt(25, 225), kCursorGrab);
  gGameLogic->logicObject[7].isAlive = 0;
  EXPECT_EQ(shapeAt(25, 225), kCursorPlain);
  // With an item held or an overlay open the plain cursor shows.
  gHeldItem = 2;
  EXPECT_EQ(shapeAt(50, 50), kCursorPlain);
  gHeldItem = kNoItem;
  gGuiMode = kGuiModeMap;
  EXPECT_EQ(shapeAt(50, 50), kCursorPlain);
}

// A level file may give any NavIcon, and targets on hotspots of kinds that
// do not read them: the cursor takes the icon as it is (drawn as nothing),
// a label's targets are never looked up.
TEST_F(GuiClicksTest, IconsAndTargetsOutsideTheTablesAreTakenAsTheyAre) {
  THotspot& way = addHotspot(kHotspotExit, 0, 0, 100, 100);
  way.jumpTo = 12;
  // The exit carries a minigame target and the label carries location and minigame targets that
  // are out of range. These kinds must ignore the targets.
  way.jumpToMinigame = 99;
  THotspot& look = addHotspot(kHotspotLabel, 200, 0, 100, 100);
  look.text = "Ein Schild";
  look.jumpTo = 99;
  look.jumpToMinigame = -2;
  look.navigationIcon = 99;
  gGameLogic->logicScene[12].sceneOpen = 1;
  // Every icon value, up to the int extremes, reaches flagNav unchanged.
  for (const int32_t icon : {7, -5, INT32_MAX, INT32_MIN}) {
    scene.sceneHotspot[0].navigationIcon = icon;
    mouseAt(50, 50);
    gui.checkInput(scene);
    EXPECT_EQ(gui.flagNav, icon);
  }
  mouseAt(250, 50);
  gui.checkInput(scene);
  // The label's own icon 99 is not used: a label shows observe.
  EXPECT_EQ(gui.flagNav, kCursorObserve);
  // Clicking the label puts its text into the black label and starts no fade, despite its jumpTo
  // of 99.
  clickAt(250, 50);
  EXPECT_EQ(gFadeState, kFadeNone);
  EXPECT_EQ(scene.blackLabelActive, 1);
  EXPECT_EQ(scene.textToDisplay, "Ein Schild");
}

TEST_F(GuiClicksTest, TheCloseButtonOpensTheConfirmationOfTheLocationsKind) {
  struct Case {
    int32_t type;
    int32_t modeBefore;
    int32_t expected;
  };
  const Case cases[] = {
      {kSceneTypeAdventure, kGuiModeNone, kGuiModeExitFromLocation},
      {kSceneTypeAdventureBack, kGuiModeMap, kGuiModeExitFromLocation},
      {kSceneTypeHiddenObject, kGuiModeNone, kGuiModeExitFromHoOrMinigame},
      // Already open: set again.
      {kSceneTypeHiddenObject, kGuiModeExitFromHoOrMinigame, kGuiModeExitFromHoOrMinigame},
  };
  for (const Case& c : cases) {
    makeScene(c.type);
    // The mode is set before the request, to show that the close request replaces a map overlay
    // and sets an open confirmation again.
    gGuiMode = c.modeBefore;
    headless_request_close();
    gfx_flip(-1);
    gui.checkInput(scene);
    EXPECT_EQ(gGuiMode, c.expected) << c.type;
  }
}

TEST_F(GuiClicksTest, EscapeOpensTheMenuButOnlyFlushesTheKeysDuringAFade) {
  headless_key_press(kVkEscape);
  gfx_flip(-1);
  // During an uncovering fade, Escape is consumed without opening the menu.
  gFadeState = kFadeUncovering;
  gui.checkInput(scene);
  EXPECT_EQ(gGuiMode, kGuiModeNone);
  EXPECT_EQ(inp_key_down(kVkEscape), 0);
  // The key is released and pressed again, so the second check starts from a new press after the
  // flush.
  headless_key_release(kVkEscape);
  gfx_flip(-1);
  headless_key_press(kVkEscape);
  gfx_flip(-1);
  gFadeState = kFadeNone;
  gui.checkInput(scene);
  EXPECT_EQ(gGuiMode, kGuiModeIngameMenu);
  EXPECT_EQ(cued("click1.wav"), 1);
}

TEST_F(GuiClicksTest, AnyPressClosesTheHintPictureFirst) {
  gui.isHintSpoofPlaying = 1;
  // The press lands on the map button, yet no map opens: closing the hint picture uses the press
  // up.
  pressAt(gui.rectButtonMap.X + 10, gui.rectButtonMap.Y + 10);
  gui.checkInput(scene);
  EXPECT_EQ(gui.isHintSpoofPlaying, 0);
  EXPECT_EQ(gGuiMode, kGuiModeNone);
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
}

TEST_F(GuiClicksTest, TheTimeCrystalFadesBackInWhiteAndInLocation84WaitsForFlag107) {
  const int32_t cx = gui.rectCrystal.X + 40;
  const int32_t cy = gui.rectCrystal.Y + 40;
  // Location 84 is of the type with a way back, and its crystal leads to 36.
  makeScene(kSceneTypeAdventureBack, 84);
  scene.backInTime = 36;
  gGameLogic->previousScene = 5;
  // Without flag 107 the crystal click does nothing.
  clickAt(cx, cy);
  EXPECT_EQ(gFadeState, kFadeNone);
  gGameLogic->logicFlag[107] = 1;
  // The press is not released, so the later check can see that the crystal leaves the button down.
  pressAt(cx, cy);
  gui.checkInput(scene);
  EXPECT_EQ(std::tie(gFadeState, gFadeTargetId, gFadeTargetKind, gFadeColor),
            std::make_tuple(kFadeCovering, 36, kFadeToLocation, kFadeWhite));
  EXPECT_EQ(cued("portal.ogg"), 1);
  // Going back in time keeps previousScene at 5, unlike an exit, which writes the current
  // location.
  EXPECT_EQ(gGameLogic->previousScene, 5);
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 1);
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 0);  // no hint is used here
}

// A type-3 location whose way back is "null", or a location that does not
// exist: the crystal does nothing but say so.
TEST_F(GuiClicksTest, TheTimeCrystalWithoutAWayBackDoesNothing) {
  // Each of these values must give the same refusal: no fade, no portal sound, and the logged
  // line.
  for (const int32_t back : {-1, kNumberOfLocations, 99, INT32_MAX, INT32_MIN}) {
    makeScene(kSceneTypeAdventureBack, 20);
    scene.backInTime = back;
    // The printed lines and the sound log start afresh for each value, so each pass sees only its
    // own click.
    printed.clear();
    snd_set_log(true);
    clickAt(gui.rectCrystal.X + 40, gui.rectCrystal.Y + 40);
    EXPECT_EQ(gFadeState, kFadeNone) << back;
    EXPECT_EQ(cued("portal.ogg"), 0) << back;
    EXPECT_TRUE(std::find(printed.begin(), printed.end(), "time crystal of location 20 leads nowhere") !=
                printed.end())
        << back;
  }
}

// The same fixture with a hidden-object location, for picking objects with a press.
class GuiPickTest : public GuiClicksTest {
protected:
  void SetUp() override {
    GuiClicksTest::SetUp();
    makeScene(kSceneTypeHiddenObject);
  }
};

TEST_F(GuiPickTest, TheTopObjectUnderTheProbeTakesThePress) {
  THiddenObject& below = addHiddenObject(100, 100, 50, 50);
  (void)below;
  // The two 50x50 objects overlap; (130, 130) lies in both, and the one added later, ho[1], is the
  // top one.
  addHiddenObject(120, 120, 50, 50);
  clickAt(130, 130);
  EXPECT_EQ(scene.ho[0].isFade, 0);
  // A picked object starts fading from full strength 1.
  EXPECT_EQ(std::tie(scene.ho[1].isFade, scene.ho[1].fadeValue), std::make_tuple(1, 1.0f));
  EXPECT_EQ(cued("objectClicked.ogg"), 1);
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
  // Pressed again while it fades: the wrong-click sound, the one below stays.
  clickAt(130, 130);
  EXPECT_EQ(cued("wrong.ogg"), 1);
  EXPECT_EQ(scene.ho[0].isFade, 0);
  // A hidden object picks no more once gone.
  scene.ho[1].isVisible = 0;
  clickAt(130, 130);
  // With ho[1] invisible, the same press falls to the object below.
  EXPECT_EQ(scene.ho[0].isFade, 1);
}

TEST_F(GuiPickTest, AnObjectNotOnTheListIsAWrongClick) {
  // An object with isHO 0 lies under the press but is not one to find.
  addHiddenObject(100, 100, 50, 50).isHO = 0;
  clickAt(110, 110);
  EXPECT_EQ(scene.ho[0].isFade, 0);
  EXPECT_EQ(cued("wrong.ogg"), 1);
}

TEST_F(GuiPickTest, OpaqueUnderTheProbeButNotUnderThePointIsAMissWithoutSound) {
  // Transparent everywhere but its bottom-right quarter.
  THiddenObject& o = addHiddenObject(100, 100, 20, 20);
  // One 20x20 frame, all transparent, whose rows and columns 10..19 are then made opaque white.
  std::vector<std::vector<uint32_t>> pixels(1, std::vector<uint32_t>(400, 0u));
  for (int32_t y = 10; y < 20; ++y)
    for (int32_t x = 10; x < 20; ++x) pixels[0][y * 20 + x] = 0xFFFFFFFFu;
  o.Image = std::make_shared<TImage>("quarter", 20, 20, std::move(pixels), false, 0.0f, 0.0f);
  o.Pixmap = gfx_lock_image(o.Image, 0, 1, 0);
  pressAt(108, 108);  // the 4x4 probe reaches the opaque quarter, the point does not
  gui.checkInput(scene);
  EXPECT_EQ(o.isFade, 0);
  EXPECT_EQ(cuedAny(), 0);
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
  release();
  // (112, 112) is pixel (12, 12) of the object, inside the opaque quarter.
  clickAt(112, 112);
  EXPECT_EQ(o.isFade, 1);
}

TEST_F(GuiPickTest, TheProbeFollowsTheNarrowDisplay) {
  gScreenOffsetX = 128;
  addHiddenObject(300, 100, 20, 20);
  // Mouse x 177 plus the offset 128 is layout x 305, five inside the object at 300.
  clickAt(300 - 128 + 5, 105);
  EXPECT_EQ(scene.ho[0].isFade, 1);
}

}  // namespace
