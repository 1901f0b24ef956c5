// The gauges, the use of a hint, captions, the item-found box, tutorial
// pages, dialogue presses and the timed steps of update.

#include "hud_fixture.h"
#include "support/png_writer.h"
#include "support/zip_writer.h"

namespace {

// Exercises the HUD's state changes: the crystal gauges, spending a hint, captions, the item box,
// tutorial pages, dialogue presses and the timed animations of update. The fixture loads the gui
// tables, makes an adventure scene and clears the gui mode. It also writes a graphics archive
// holding only the hint picture for location 40. step advances the shared test clock and runs
// update with the mouse at 5,5, off every button, so hover effects stay out of the results. Tests
// drive input with clickAt, or with pressAt followed by checkInput, and then read the gui's public
// fields and the cued sounds and printed lines.
class GuiMessagesTest : public HudTest {
protected:
  void SetUp() override {
    HudTest::SetUp();
    gui.loadGraphics();  // the tables; pictures only where the folder has them
    makeScene(kSceneTypeAdventure);
    // Cleared last so every test starts outside any overlay.
    gGuiMode = kGuiModeNone;
  }
  // Only location 40 has a hint picture; the hint test reads it back by its zip address, and its
  // solid 8x8 content does not matter.
  void writeGameFolder() override {
    HudTest::writeGameFolder();
    game.write("graphics.zip",
               make_zip_bytes({ZipEntry("graphics/gui/hint/40.png", make_png_solid(8, 8, PngFormat::rgba, 0xff00ff00))}));
  }
  // update at the clock's time with the mouse parked off every button.
  void step(int32_t ms = 0) {
    // With the default of 0, a test can run an update without any time passing.
    sys_clock_advance_ms(ms);
    gui.update(static_cast<float>(sys_clock_ms()), 5, 5);
  }
  // The press lands 40 pixels in from the crystal's corner, the same spot the other tests use.
  void pressCrystal() { clickAt(gui.rectCrystal.X + 40, gui.rectCrystal.Y + 40); }
  // Needs an exact match of a whole printed line.
  bool logged(const std::string& line) const {
    return std::find(printed.begin(), printed.end(), line) != printed.end();
  }
};

TEST_F(GuiMessagesTest, AGaugeFillsOneLevelPerPeriodOfTheDifficultyAndOnlyWithNoOverlay) {
  struct Case {
    int32_t difficulty;
    int32_t periodMs;
  };
  // Difficulty 0 fills a level every 10000 ms and difficulty 1 every 20000 ms.
  for (const Case c : {Case{0, 10000}, Case{1, 20000}}) {
    gGameLogic->dificulty = c.difficulty;
    gui.init();
    for (int32_t level = 1; level <= 5; ++level) {
      // A level is added only once strictly more than the period has passed since the last one;
      // one more millisecond then moves the frame.
      step(c.periodMs);  // exactly the period: not later yet
      EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, level - 1) << c.difficulty;
      step(1);
      EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, level) << c.difficulty;
      // The yellow gauge fills in step with the blue one.
      EXPECT_EQ(gui.animYellowCrystalFillCurrentFrame, level);
    }
    step(c.periodMs + 1);
    EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 5);  // full stays full
  }
  // Time in an overlay is lost but for one step when it closes.
  gGameLogic->dificulty = 0;
  gui.init();
  gGuiMode = kGuiModeJournal;
  step(60000);
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 0);
  gGuiMode = kGuiModeNone;
  step();
  // The 60000 ms spent in the journal count as one period, not six.
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 1);
  step(1);
  // The fill timer restarted at the level just added, so one more millisecond adds nothing.
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 1);
  // Any other difficulty does not fill.
  gGameLogic->dificulty = 2;
  // At difficulty 2 even 100000 ms adds no level.
  step(100000);
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 1);
}

TEST_F(GuiMessagesTest, AHintWithTheGaugeNotFullOrTheSparkleRunningIsAWrongClick) {
  // Frame 4 of 5 is not full, so the press is refused and the gauge is left as it was.
  gui.animBlueCrystalFillCurrentFrame = 4;
  pressCrystal();
  EXPECT_EQ(cued("wrong.ogg"), 1);
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 4);
  // resetCrystal fills the gauge, as the 5 below shows; a running sparkle still refuses the press
  // without spending it.
  gui.resetCrystal(kCrystalHint);
  gui.flagPlayHintAnimation = 1;
  pressCrystal();
  EXPECT_EQ(cued("wrong.ogg"), 2);
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 5);
  EXPECT_EQ(cued("hint.ogg"), 0);
}

TEST_F(GuiMessagesTest, AHintHereShowsThePuffAtItsRowsPointAHintElsewhereThatLocationsPicture) {
  THintSystem& row = gGameLogic->logicHint[0];
  // Status 0 marks the row as an open hint, the one a press should pick.
  ASSERT_EQ(row.status, 0);
  row.sceneLocationId = 10;  // the location on screen
  row.objectId = 2;
  row.screenPosX = 600;
  row.screenPosY = 300;
  gui.resetCrystal(kCrystalHint);
  sys_clock_set_ms(50000);
  pressCrystal();
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 0);
  // The press spends the gauge and stamps the fill timer with the clock, so refilling starts from
  // the press.
  EXPECT_EQ(gui.animBlueCrystalFillTotalTimeElapsed, 50000.0f);
  EXPECT_EQ(cued("hint.ogg"), 1);
  // The puff is centred on the row's point: 600 - 64 = 536 and 300 - 64 = 236.
  EXPECT_EQ(std::tie(gui.isSpoofPlaying, gui.spoofPosX, gui.spoofPosY, gui.spoofFrame), std::make_tuple(1, 536, 236, 0));
  EXPECT_TRUE(logged("Search for the: " + gGameLogic->InvetoryObject[2].name + " at: 600;300"));
  EXPECT_EQ(gui.isHintSpoofPlaying, 0);

  // The row now points to location 40 while the screen shows 10, so the press opens that
  // location's picture instead of a puff.
  row.sceneLocationId = 40;
  gui.resetCrystal(kCrystalHint);
  // Cleared so the check below proves that this press started no puff.
  gui.isSpoofPlaying = 0;
  pressCrystal();
  EXPECT_EQ(gui.isHintSpoofPlaying, 1);
  ASSERT_NE(gui.imageHintScene, nullptr);
  EXPECT_EQ(gui.imageHintScene->Address(), "zip::graphics.zip//graphics/gui/hint/40.png");
  EXPECT_EQ(gui.isSpoofPlaying, 0);  // its point is not used
  EXPECT_TRUE(logged("You should go to: " + row.sceneLocationName));
  EXPECT_TRUE(logged("And search for the: " + gGameLogic->InvetoryObject[2].name));
  // The ring turns a degree per update while it shows; the next press closes it.
  const int32_t turned = gui.spoofHint[3].rotation;
  step();
  EXPECT_EQ(gui.spoofHint[3].rotation, turned + 1);
  clickAt(500, 300);
  EXPECT_EQ(gui.isHintSpoofPlaying, 0);
}

TEST_F(GuiMessagesTest, WithEveryRowDoneTheFullCrystalEmptiesAndThePressGoesOn) {
  // Status 1 on every row leaves no hint to give.
  for (THintSystem& row : gGameLogic->logicHint) row.status = 1;
  gui.resetCrystal(kCrystalHint);
  // Pressed with checkInput instead of clickAt so the button is still down afterwards and the
  // flush can be checked.
  pressAt(gui.rectCrystal.X + 40, gui.rectCrystal.Y + 40);
  gui.checkInput(scene);
  EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 0);
  EXPECT_EQ(cued("hint.ogg"), 1);
  EXPECT_EQ(std::tie(gui.isSpoofPlaying, gui.isHintSpoofPlaying), std::make_tuple(0, 0));
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 1);  // not flushed: the spark sees it
  EXPECT_EQ(gui.flagCursorAnimation, 1);
}

TEST_F(GuiMessagesTest, AHintInAHiddenObjectLocationSparklesOnTheLastObjectStillListed) {
  makeScene(kSceneTypeHiddenObject);
  // Puts the display at an offset of 128 so the screen positions below are shifted.
  gScreenOffsetX = 128;
  // Of the two listed entries, 7 comes last, so the sparkle goes to entry 7 at x 407.
  for (int32_t k : {2, 7}) {
    TGuiObject& entry = *gGuiObjects[k];
    entry.isVisible = 1;
    entry.posX = 400 + k;
    entry.posY = 200;
    entry.width = 51;
    entry.height = 31;
  }
  gui.resetCrystal(kCrystalHint);
  sys_clock_set_ms(70000);
  pressAt(gui.rectCrystal.X - 128 + 40, gui.rectCrystal.Y + 40);
  gui.checkInput(scene);
  EXPECT_EQ(std::tie(gui.flagPlayHintAnimation, gui.hintAnimationFrame), std::make_tuple(1, 0));
  // The sparkle is centred on entry 7 and shifted by the offset: x is 407 - 128 + 25 - 64 = 240
  // and y is 200 + 15 - 64 = 151, using half of 51 and half of 31 rounded down.
  EXPECT_EQ(std::tie(gui.hintAnimationPosX, gui.hintAnimationPosY), std::make_tuple(407 - 128 + 25 - 64, 200 + 15 - 64));
  EXPECT_EQ(gui.animHintLastCheck, 70000.0f);
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);  // the pick that follows flushes
  // The sparkle runs 30 frames of 20 ms.
  for (int32_t frame = 1; frame <= 30; ++frame) step(21);
  EXPECT_EQ(std::tie(gui.flagPlayHintAnimation, gui.hintAnimationFrame), std::make_tuple(0, 30));
}

TEST_F(GuiMessagesTest, ACaptionShowsForThreeTicksAndANewOneRestartsIt) {
  sys_clock_set_ms(10000);
  gui.showMessage("Dort kann ich noch nicht hin.");
  EXPECT_EQ(std::tie(gui.blackLabelActive, gui.blackLabelSeconds, gui.blackLabelTimer),
            std::make_tuple(1, 3.0f, 10000));
  // 999 ms is short of a full second, so nothing counts down yet.
  step(999);
  EXPECT_EQ(gui.blackLabelSeconds, 3.0f);
  step(1);
  // The timer moves on by a whole second to 11000, not to the clock.
  EXPECT_EQ(std::tie(gui.blackLabelSeconds, gui.blackLabelTimer), std::make_tuple(2.0f, 11000));
  step(1500);
  // From 11000, 1500 ms gives one tick and leaves the timer at 12000, so the other 500 ms carry
  // into the next tick.
  EXPECT_EQ(gui.blackLabelSeconds, 1.0f);
  // A new caption replaces the text and sets the count back to 3 without clearing the active flag.
  gui.showMessage("Ich muss erst das fehlende Teil finden.");
  EXPECT_EQ(std::tie(gui.textToDisplay, gui.blackLabelSeconds), std::make_tuple(std::string("Ich muss erst das fehlende Teil finden."), 3.0f));
  // The label stays active through three one-second steps and goes off after the third.
  for (int32_t tick = 0; tick < 3; ++tick) {
    EXPECT_EQ(gui.blackLabelActive, 1);
    step(1000);
  }
  EXPECT_EQ(gui.blackLabelActive, 0);
}

TEST_F(GuiMessagesTest, TheItemBoxClosesAtOkAndFadesBackFromAHiddenObjectLocation) {
  struct Case {
    int32_t type;
    int32_t fadeState;
  };
  for (const Case c : {Case{kSceneTypeAdventure, kFadeNone}, Case{kSceneTypeHiddenObject, kFadeCovering}}) {
    makeScene(c.type);
    gFadeState = kFadeNone;
    gGameLogic->previousScene = 7;
    // Called with 0, the item box sets up its fields but does not change the mode.
    gui.showMsgBox(0);
    EXPECT_EQ(gGuiMode, kGuiModeNone);  // the caller opens the box
    EXPECT_EQ(std::tie(gui.flagMsgType, gui.flagButtonOkPressed, gui.objectFoundIconId), std::make_tuple(0, 0, 0));
    gGuiMode = kGuiModeMessage;
    // Both presses miss OK: 640,300 lies beside it and x 781 lies just past its right edge.
    clickAt(640, 300);  // beside OK
    EXPECT_EQ(gGuiMode, kGuiModeMessage);
    clickAt(781, 400);  // OK's right edge is outside
    EXPECT_EQ(gGuiMode, kGuiModeMessage);
    // Closing sets the three fields to -1; only in the hidden object scene does it start a black
    // cover fade back to previous scene 7.
    clickAt(740, 400);
    EXPECT_EQ(gGuiMode, kGuiModeNone);
    EXPECT_EQ(std::tie(gui.flagMsgType, gui.flagButtonOkPressed, gui.objectFoundIconId), std::make_tuple(-1, -1, -1));
    EXPECT_EQ(gFadeState, c.fadeState) << c.type;
  }
  // These values come from the hidden object pass, the last one in the loop.
  EXPECT_EQ(std::tie(gFadeTargetId, gFadeTargetKind, gFadeColor), std::make_tuple(7, kFadeToLocation, kFadeBlack));
}

TEST_F(GuiMessagesTest, TheTutorialPagesTurnPerPressAndLeadToTheirDialogueLine) {
  // Page 0 opens message mode with type 1.
  gui.showTutorial(0);
  EXPECT_EQ(std::tie(gGuiMode, gui.flagMsgType, gui.currentTutorial), std::make_tuple(kGuiModeMessage, 1, 0));
  for (int32_t page = 1; page <= 6; ++page) {
    // A press anywhere turns the page, here from 1 to 6.
    clickAt(100, 100);
    EXPECT_EQ(std::tie(gGuiMode, gui.currentTutorial), std::make_tuple(kGuiModeMessage, page));
  }
  clickAt(100, 100);  // after page 6: dialogue line 0
  EXPECT_EQ(std::tie(gGuiMode, gStory->currentDialogID), std::make_tuple(kGuiModeDialog, 0));
  EXPECT_EQ(gui.flagMsgType, kMsgTutorial);

  gui.showTutorial(kTimeCrystalTutorialPage);
  clickAt(100, 100);
  EXPECT_EQ(std::tie(gGuiMode, gStory->currentDialogID), std::make_tuple(kGuiModeDialog, 10));
}

TEST_F(GuiMessagesTest, ADialoguePressShowsTheNextLineAndClosesAfterTheBlock) {
  gGuiMode = kGuiModeDialog;
  gStory->currentDialogID = 0;
  int32_t presses = 0;
  // Each press is flushed, as the check inside shows; the loop stops at 50 presses so that a
  // dialogue that never closes fails the test instead of hanging it.
  while (gGuiMode == kGuiModeDialog && presses < 50) {
    pressAt(300, 300);
    gui.checkInput(scene);
    EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
    release();
    ++presses;
  }
  EXPECT_EQ(gGuiMode, kGuiModeNone);
  EXPECT_GT(presses, 1);
  // The dialogue id is left on the empty line that closed it.
  EXPECT_EQ(gStory->text[gStory->currentDialogID], "");  // the block's end
}

TEST_F(GuiMessagesTest, ThePuffShowsThirteenFramesOfFiftyMilliseconds) {
  sys_clock_set_ms(20000);
  gui.createSpoof(300, 200);
  // Like the hint puff, it is centred by subtracting 64: 300 - 64 = 236 and 200 - 64 = 136.
  EXPECT_EQ(std::tie(gui.spoofPosX, gui.spoofPosY, gui.animSpoofLastChecked), std::make_tuple(236, 136, 20000.0f));
  // 50 ms is not more than the 50 ms frame, so the frame stays 0.
  step(50);
  EXPECT_EQ(gui.spoofFrame, 0);
  for (int32_t frame = 1; frame <= 12; ++frame) {
    step(51);
    EXPECT_EQ(gui.spoofFrame, frame);
  }
  // After frame 12, the next step stops the puff and sets the frame back to 0, so the puff shows
  // frames 0 to 12.
  step(51);
  EXPECT_EQ(std::tie(gui.isSpoofPlaying, gui.spoofFrame), std::make_tuple(0, 0));
}

TEST_F(GuiMessagesTest, TheArrivingTrailForcesTheJournalButtonOpenOnce) {
  gui.guiParticle.make(200, 600);
  int32_t updates = 0;
  // Capped at 1000 updates so a trail that never arrives fails the test instead of hanging it.
  while (gui.guiParticle.isActive == 1 && updates < 1000) {
    step(16);
    ++updates;
  }
  ASSERT_EQ(gui.guiParticle.isActive, 0);
  EXPECT_EQ(gui.flagUIAnimationName, "buttonjournal");
  EXPECT_EQ(std::tie(gui.flagForceAnimation, gui.flagNewEntryInJournalAnimation), std::make_tuple(1, 1));
  EXPECT_EQ(cued("journalAddNote.ogg"), 1);
  // The button opens to its last frame though the mouse is elsewhere; with
  // the run over it closes again at the next update.
  EXPECT_EQ(gui.animJournalCurrentFrame, 1);  // the arriving update opened it a frame
  // Each 41 ms step moves the forced button one frame, from 1 to 9.
  for (int32_t i = 0; i < 8; ++i) step(41);
  EXPECT_EQ(std::tie(gui.animJournalCurrentFrame, gui.flagJournalAnimationPlayed, gui.flagForceAnimation),
            std::make_tuple(9, 1, 0));
  step(41);
  // The mouse at 5,5 is off every button, so the hover name returns to "null" and the frame to 0.
  EXPECT_EQ(std::tie(gui.flagUIAnimationName, gui.animJournalCurrentFrame), std::make_tuple(std::string("null"), 0));
  // The notice's flash runs its 44 frames, one per update.
  for (int32_t i = 10; i < 43; ++i) step(1);
  EXPECT_EQ(gui.flagNewEntryInJournalAnimation, 1);
  step(1);
  EXPECT_EQ(gui.flagNewEntryInJournalAnimation, 0);
}

TEST_F(GuiMessagesTest, TheHoverNameFollowsTheButtonsAndResetsTheirFrames) {
  // Each hover adds 100 ms, more than the frame times checked here, so each call can move a frame.
  const auto hover = [&](int32_t x, int32_t y) {
    sys_clock_advance_ms(100);
    gui.update(static_cast<float>(sys_clock_ms()), x, y);
    return gui.flagUIAnimationName;
  };
  // 210,619 sits on the compass's edge and still counts.
  EXPECT_EQ(hover(210, 619), "busola");  // edges count
  EXPECT_EQ(gui.animBusolaCurrentFrame, 1);
  EXPECT_EQ(hover(150, 740), "buttonmenu");
  EXPECT_EQ(hover(1040, 650), "spincrystal");
  EXPECT_EQ(std::tie(gui.animBlueCrystalSpinCurrentFrame, gui.animMagentaCrystalSpinCurrentFrame),
            std::make_tuple(1, 1));
  EXPECT_EQ(hover(300, 700), "leftarrow");
  // A point off every button clears the name and sets the hovered buttons' frames back to 0.
  EXPECT_EQ(hover(1000, 700), "null");
  EXPECT_EQ(std::tie(gui.animBusolaCurrentFrame, gui.animBlueCrystalSpinCurrentFrame), std::make_tuple(0, 0));
  // The journal button opens once and stays open while hovered.
  for (int32_t i = 0; i < 12; ++i) hover(150, 660);
  EXPECT_EQ(std::tie(gui.animJournalCurrentFrame, gui.flagJournalAnimationPlayed), std::make_tuple(9, 1));
  // The compass cycles through frames 0 to 52.
  for (int32_t i = 0; i < 53; ++i) hover(250, 650);
  EXPECT_EQ(gui.animBusolaCurrentFrame, 0);
  // The menu label only moves when more than its 20 ms have passed.
  gui.update(static_cast<float>(sys_clock_ms()), 150, 740);
  const int32_t frame = gui.animButtonMenuCurrentFrame;
  // Exactly 20 ms later is not more than 20 ms, so the label keeps its frame.
  gui.update(static_cast<float>(sys_clock_ms() + 20), 150, 740);
  EXPECT_EQ(gui.animButtonMenuCurrentFrame, frame);
}

TEST_F(GuiMessagesTest, TheClickSparkRunsThirteenFramesOfFifteenMilliseconds) {
  clickAt(500, 300);
  EXPECT_EQ(gui.flagCursorAnimation, 1);
  // Starts the spark's timing at the current clock so each step is measured from here.
  gui.animCursorSparkTotalTimeElapsed = static_cast<float>(sys_clock_ms());
  for (int32_t frame = 1; frame <= 12; ++frame) {
    // Each 16 ms step exceeds the 15 ms frame, so it moves one frame.
    step(16);
    EXPECT_EQ(gui.animCursorSparkCurrentFrame, frame);
  }
  // After frame 12, the thirteenth step ends the spark and sets its frame back to 0.
  step(16);
  EXPECT_EQ(std::tie(gui.flagCursorAnimation, gui.animCursorSparkCurrentFrame), std::make_tuple(0, 0));
}

}  // namespace
