// The HUD over a minigame (the refusal caption, the skip crystal, the
// inventory), the in-game menu with its volume sliders and the exit
// confirmation, pressed as a player does.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "minigames/front_door.h"
#include "platform/input.h"
#include "play_fixture.h"

namespace {

constexpr int32_t kEnteredFrom = 7;
constexpr int32_t kGate = 2;  // needs item 8
constexpr int32_t kDoor = 0;  // needs nothing
constexpr const char* kNotSavedCaption = "Nicht gespeichert! Noch einmal Ja führt ohne Speichern ins Menü.";

class MinigameHudTest : public PlayTest {
protected:
  void SetUp() override {
    PlayTest::SetUp();
    headless_set_frame_step_ms(16);  // a 60 Hz display's frames
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    gGuiMode = kGuiModeNone;  // past the tutorial pages
  }
  void writeGameFolder() override {
    PlayTest::writeGameFolder();
    for (const char* file : {"click1.wav", "wrong.ogg"}) game.write(std::string("sounds/") + file, shortSound(file));
  }
  static std::string shortSound(const std::string& file) {
    return file.ends_with(".wav") ? make_wav_bytes(kSampleRate, 1, 16, 800) : make_ogg_bytes(kSampleRate, 1, 800);
  }
  std::string settingsText() const {
    std::ifstream in(gSettings->settingsFilePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void onScreen(int32_t id) {
    gGameLogic->previousScene = kEnteredFrom;
    gGameLogic->currentSceneType = kSceneTypeMinigame;
    gGameLogic->currentSceneID = id;
    gGameLogic->logicMinigame[id].sceneOpen = 1;
  }
  static void inLocation(int32_t type, int32_t id) {
    gGameLogic->currentSceneType = type;
    gGameLogic->currentSceneID = id;
  }
  // Input reaches the game at the end of a frame (the drain in the flip),
  // so the frame after it is the one that acts on it.
  void inputThenFrame() {
    frame();
    frame();
  }
  // A click at a point of the 1280-wide layout, acted on in one frame.
  void clickLayout(int32_t x, int32_t y) {
    headless_click_layout(x, y);
    inputThenFrame();
  }
  // The left button held at a layout point.
  void holdLayout(int32_t x, int32_t y) {
    headless_move_mouse(x - gScreenOffsetX, y);
    headless_press(kMouseLeft);
    inputThenFrame();
  }
  void letGo() {
    headless_release(kMouseLeft);
    inputThenFrame();
  }
  // Plays on, a frame each 16 ms, until a frame at least `ms` past the
  // present time has run.
  void playOnFor(int32_t ms) {
    const int32_t end = sys_clock_ms() + ms;
    for (bool past = false; !past;) {
      past = sys_clock_ms() >= end;
      frame();
    }
  }
  // After a Yes whose save failed: plays on until its warning has been on
  // screen for half a second, from when a press on Yes leaves unsaved.
  void readTheWarning() { playOnFor(500); }
  int effects(const std::string& file) const { return soundCalls("cue", file); }
  // Whether the last frame drew the failed save's warning, and drew it above
  // the confirmation's veil.
  static int lastDrawOfTheWarning() {
    const std::vector<DrawCall>& draws = headless_frame_draws();
    for (size_t i = draws.size(); i-- > 0;)
      if (draws[i].text == kNotSavedCaption) return static_cast<int>(i);
    return -1;
  }
  static bool drewTheWarning() { return lastDrawOfTheWarning() >= 0; }
  static bool drewTheWarningAboveTheVeil() {
    const std::vector<DrawCall>& draws = headless_frame_draws();
    int veil = -1;
    for (size_t i = 0; i < draws.size(); ++i)
      if (draws[i].kind == DrawKind::Rect && draws[i].alpha == 0.5f) veil = static_cast<int>(i);
    return veil >= 0 && lastDrawOfTheWarning() > veil;
  }
  // The exit question asked as a player does: Escape where no menu is open,
  // then the in-game menu's main-menu entry.
  void askTheExitQuestion(int32_t mode) {
    if (gGuiMode != kGuiModeIngameMenu) {
      headless_key_tap(kVkEscape);
      inputThenFrame();
      ASSERT_EQ(gGuiMode, kGuiModeIngameMenu);
    }
    clickLayout(640, 450);
    ASSERT_EQ(gGuiMode, mode);
  }
};

TEST_F(MinigameHudTest, SlidersGiveTheSameLevelsInBothDisplayWidths) {
  struct Case {
    int32_t layoutX, level;
  } cases[] = {{542, 0}, {560, 0}, {561, 1}, {637, 5}, {732, 9}};
  for (int32_t width : {1280, 1024}) {
    gfx_open_display(width, 768, 0, 60, 0);
    gScreenOffsetX = (1280 - width) / 2;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(width) + " wide at layout x " + std::to_string(c.layoutX));
      gGuiMode = kGuiModeIngameMenu;
      holdLayout(c.layoutX, 317);
      letGo();
      EXPECT_EQ(gSettings->audioVolumeMusic, c.level);
      ASSERT_TRUE(gSounds->channelMusic);
      EXPECT_FLOAT_EQ(gSounds->channelMusic->Volume(), c.level / 10.0f);
      holdLayout(c.layoutX, 400);
      letGo();
      EXPECT_EQ(gSettings->audioVolumeEffects, c.level);
    }
  }
}

TEST_F(MinigameHudTest, ASliderFollowsTheHeldButtonAndOnlyResumeWritesTheSettings) {
  onScreen(kDoor);
  const int clicks = effects("click1.wav");  // the menu's Start clicked too
  headless_key_tap(kVkEscape);
  inputThenFrame();
  ASSERT_EQ(gGuiMode, kGuiModeIngameMenu);
  EXPECT_EQ(effects("click1.wav"), clicks + 1);
  holdLayout(561, 317);
  EXPECT_EQ(gSettings->audioVolumeMusic, 1);
  headless_move_mouse(650, 317);  // dragged along the bar
  inputThenFrame();
  EXPECT_EQ(gSettings->audioVolumeMusic, 5);
  letGo();
  const std::string before = settingsText();

  clickLayout(640, 227);  // Resume
  EXPECT_EQ(gGuiMode, kGuiModeNone);
  EXPECT_NE(settingsText(), before);
  EXPECT_EQ(settingsText(), "1\r\n5\r\n6\r\n");
  EXPECT_EQ(effects("click1.wav"), clicks + 2);
}

// A settings file that cannot be replaced (a folder stands in its place):
// Resume still goes back to the game with the levels set, and the caption
// says, in the options' words, that they were not saved, every time, over a
// minigame and over a location alike.
TEST_F(MinigameHudTest, ResumeSaysWhenTheSettingsCannotBeSaved) {
  const std::string file = gSettings->settingsFilePath();
  std::filesystem::remove(file);
  std::filesystem::create_directories(file + "/x");
  TGui& gui = *gGame->myGui;
  for (const bool minigame : {true, false, true}) {
    SCOPED_TRACE(minigame ? "over a minigame" : "in a location");
    if (minigame)
      onScreen(kDoor);
    else
      inLocation(kSceneTypeAdventure, kEnteredFrom);
    gui.blackLabelActive = 0;
    printed.clear();
    gGuiMode = kGuiModeIngameMenu;
    holdLayout(637, 317);
    letGo();
    clickLayout(640, 227);  // Resume
    EXPECT_EQ(gGuiMode, kGuiModeNone);
    EXPECT_EQ(gSettings->audioVolumeMusic, 5);
    EXPECT_EQ(gui.blackLabelActive, 1);
    EXPECT_EQ(gui.textToDisplay, "Die Einstellungen konnten nicht gespeichert werden.");
    EXPECT_TRUE(printedLine("settings not saved: " + file));
    EXPECT_TRUE(std::filesystem::is_directory(file + "/x"));
  }
  // Where the settings are written again, Resume says nothing.
  std::filesystem::remove_all(file);
  gui.blackLabelActive = 0;
  gGuiMode = kGuiModeIngameMenu;
  clickLayout(640, 227);
  EXPECT_EQ(gui.blackLabelActive, 0);
  EXPECT_EQ(settingsText(), "1\r\n5\r\n6\r\n");
}

TEST_F(MinigameHudTest, MainMenuAsksTheConfirmationOfWhatIsOnScreen) {
  struct Case {
    int32_t type;
    int32_t mode;
  } cases[] = {{kSceneTypeMinigame, kGuiModeExitFromHoOrMinigame},
               {kSceneTypeHiddenObject, kGuiModeExitFromHoOrMinigame},
               {kSceneTypeAdventure, kGuiModeExitFromLocation},
               {kSceneTypeAdventureBack, kGuiModeExitFromLocation}};
  for (const Case& c : cases) {
    SCOPED_TRACE("scene type " + std::to_string(c.type));
    if (c.type == kSceneTypeMinigame)
      onScreen(kDoor);
    else
      inLocation(c.type, 1);
    gGuiMode = kGuiModeIngameMenu;
    snd_set_log(true);
    clickLayout(640, 450);
    EXPECT_EQ(gGuiMode, c.mode) << "scene type " << c.type;
    EXPECT_EQ(effects("click1.wav"), 0);
    EXPECT_EQ(gGameState, kStatePlay);
    clickLayout(700, 450);  // No
    EXPECT_EQ(gGuiMode, kGuiModeIngameMenu);
  }
}

TEST_F(MinigameHudTest, YesFromAMinigameSavesTheLocationItWasEnteredFrom) {
  struct Case {
    int32_t enteredFrom, savedType;
  } cases[] = {{kEnteredFrom, kSceneTypeAdventure}, {36, kSceneTypeAdventureBack}};
  for (const Case& c : cases) {
    SCOPED_TRACE("entered from " + std::to_string(c.enteredFrom));
    gGameState = kStatePlay;
    onScreen(kDoor);
    gGameLogic->previousScene = c.enteredFrom;
    gGuiMode = kGuiModeIngameMenu;
    clickLayout(640, 450);
    clickLayout(540, 450);  // Yes
    EXPECT_TRUE(printedLine("saving..."));
    EXPECT_TRUE(printedLine("game saved"));
    const TGameLoadResult saved = loadGameLogicFile(savePath());
    ASSERT_NE(saved.model, nullptr) << saved.reason;
    EXPECT_EQ(saved.model->currentSceneID, c.enteredFrom);
    EXPECT_EQ(saved.model->currentSceneType, c.savedType);
    EXPECT_EQ(gGameState, kStateMenu);
    EXPECT_EQ(gMenuScreen, 0);
    EXPECT_EQ(gGuiMode, kGuiModeExitFromHoOrMinigame);  // until the next game start
    EXPECT_EQ(sys_mouse_shown(), 1);
  }
}

TEST_F(MinigameHudTest, YesFromALocationSavesItAsItIs) {
  inLocation(kSceneTypeAdventureBack, 36);
  gGuiMode = kGuiModeIngameMenu;
  clickLayout(640, 450);
  ASSERT_EQ(gGuiMode, kGuiModeExitFromLocation);
  clickLayout(540, 450);
  const TGameLoadResult saved = loadGameLogicFile(savePath());
  ASSERT_NE(saved.model, nullptr) << saved.reason;
  EXPECT_EQ(saved.model->currentSceneID, 36);
  EXPECT_EQ(saved.model->currentSceneType, kSceneTypeAdventureBack);
  EXPECT_EQ(gGameState, kStateMenu);
}

// The confirmation stays open under its warning, drawn above the veil, so
// that the Yes the warning speaks of is the one on screen: it leaves.
TEST_F(MinigameHudTest, AFailedSaveKeepsTheConfirmationOpenAndSaysSoAboveIt) {
  struct Case {
    int32_t type, id, mode;
  } cases[] = {{kSceneTypeMinigame, kDoor, kGuiModeExitFromHoOrMinigame},
               {kSceneTypeAdventure, 1, kGuiModeExitFromLocation}};
  std::filesystem::create_directories(savePath());  // a folder where the save goes
  for (const Case& c : cases) {
    SCOPED_TRACE("scene type " + std::to_string(c.type));
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    gGuiMode = kGuiModeIngameMenu;
    if (c.type == kSceneTypeMinigame)
      onScreen(c.id);
    else
      inLocation(c.type, c.id);
    clickLayout(640, 450);  // main menu
    ASSERT_EQ(gGuiMode, c.mode);
    printed.clear();
    clickLayout(540, 450);  // Yes
    EXPECT_TRUE(printedStarting("game not saved: " + savePath()));
    EXPECT_FALSE(printedLine("game saved"));
    EXPECT_EQ(gGameState, kStatePlay);
    EXPECT_EQ(gGuiMode, c.mode);
    EXPECT_EQ(gGameLogic->currentSceneType, c.type);  // still what was on screen
    EXPECT_EQ(gGameLogic->currentSceneID, c.id);
    EXPECT_EQ(sys_mouse_shown(), 0);
    ASSERT_TRUE(drewTheWarningAboveTheVeil());
    EXPECT_EQ(headless_frame_draws()[lastDrawOfTheWarning()].alpha, 1.0f);

    readTheWarning();
    clickLayout(540, 450);  // the Yes on screen
    EXPECT_TRUE(printedLine("game not saved, back to the menu without saving"));
    EXPECT_EQ(gGameState, kStateMenu);
    EXPECT_EQ(sys_mouse_shown(), 1);
  }
  EXPECT_TRUE(std::filesystem::is_directory(savePath()));
}

// Where every save fails (here a folder stands where the save goes), the
// exit's second Yes takes the player to the menu without saving, so that the
// game can still be left; a No in between takes the warning away and warns
// again at the next Yes. The save that was there before stays as it was.
TEST_F(MinigameHudTest, WhereSavingFailsTheSecondYesLeavesWithoutSaving) {
  constexpr int32_t kMenuButtonX = 210, kMenuButtonY = 747, kMainMenuX = 643, kMainMenuY = 450;
  constexpr int32_t kYesX = 545, kNoX = 738, kAnswerY = 450;
  struct Case {
    const char* what;
    bool byCloseButton;  // the window's close button instead of the in-game menu
    bool noInBetween;    // No answered once after the failure
    int32_t yesToLeave;  // Yes presses that end in the menu
  } cases[] = {
      {"from the in-game menu", false, false, 2},
      {"by the window's close button", true, false, 2},
      {"with a No in between", false, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    ASSERT_NO_FATAL_FAILURE(closeOverlays());
    std::filesystem::remove_all(savePath());
    std::filesystem::create_directories(savePath());
    const auto askToLeave = [&] {
      if (c.byCloseButton) {
        headless_request_close();
        frame();
        frame();
      } else {
        clickLayout(kMenuButtonX, kMenuButtonY);
        clickLayout(kMainMenuX, kMainMenuY);
      }
      ASSERT_EQ(gGuiMode, kGuiModeExitFromLocation);
    };
    ASSERT_NO_FATAL_FAILURE(askToLeave());
    int32_t yes = 0;
    while (gGameState == kStatePlay && yes < 5) {
      if (c.noInBetween && yes == 1) {
        clickLayout(kNoX, kAnswerY);
        ASSERT_EQ(gGuiMode, kGuiModeIngameMenu);
        EXPECT_FALSE(drewTheWarning());
        clickLayout(kMainMenuX, kMainMenuY);
        ASSERT_EQ(gGuiMode, kGuiModeExitFromLocation);
      }
      clickLayout(kYesX, kAnswerY);
      ++yes;
      if (gGameState == kStatePlay) {
        EXPECT_EQ(gGuiMode, kGuiModeExitFromLocation);
        EXPECT_TRUE(drewTheWarningAboveTheVeil());
        EXPECT_EQ(sys_mouse_shown(), 0);
        readTheWarning();
      }
    }
    EXPECT_EQ(yes, c.yesToLeave);
    EXPECT_EQ(gGameState, kStateMenu);
    EXPECT_EQ(gMenuScreen, 0);
    EXPECT_EQ(sys_mouse_shown(), 1);
    EXPECT_TRUE(printedLine("game not saved, back to the menu without saving"));
    EXPECT_FALSE(printedLine("game saved"));
    EXPECT_TRUE(std::filesystem::is_directory(savePath()));
    std::filesystem::remove_all(savePath());
    printed.clear();
  }
}

// A minigame entered with no location before it would be saved as location
// -1, which no load accepts: the save that is there stays, and the player is
// told as for any save that failed.
TEST_F(MinigameHudTest, YesFromAMinigameWithNoLocationBeforeItKeepsTheOldSave) {
  writeSave(kEnteredFrom);
  const std::string before = user.read("TesmarGames/Glimmerhold/saveAnna.bmo");
  onScreen(kDoor);
  gGameLogic->previousScene = kNoLocation;
  gGuiMode = kGuiModeIngameMenu;
  clickLayout(640, 450);  // main menu
  ASSERT_EQ(gGuiMode, kGuiModeExitFromHoOrMinigame);
  clickLayout(540, 450);  // Yes
  EXPECT_TRUE(printedLine("game not saved: " + savePath() +
                          ": the game would not load again: currentSceneID out of range: -1"));
  EXPECT_FALSE(printedLine("game saved"));
  EXPECT_EQ(user.read("TesmarGames/Glimmerhold/saveAnna.bmo"), before);
  EXPECT_EQ(gGameState, kStatePlay);
  EXPECT_EQ(gGuiMode, kGuiModeExitFromHoOrMinigame);
  EXPECT_TRUE(drewTheWarningAboveTheVeil());
  EXPECT_EQ(gGameLogic->currentSceneType, kSceneTypeMinigame);
  EXPECT_EQ(gGameLogic->currentSceneID, kDoor);
}

// A Yes leaves without saving only while the warning that says so is on
// screen: every way out of the question takes both away, and the question
// asked again warns again at its first failed Yes.
TEST_F(MinigameHudTest, EveryWayOutOfTheQuestionTakesTheWarningAndItsYesAway) {
  enum Way { kNo, kEscape, kNewGame };
  struct Case {
    const char* what;
    Way way;
    bool minigame;
  } cases[] = {
      {"No", kNo, false},
      {"Escape from a location", kEscape, false},
      {"Escape from a minigame", kEscape, true},
      {"a new game", kNewGame, false},
  };
  const auto showWhatIsPlayed = [](bool minigame) {
    if (minigame)
      onScreen(kDoor);
    else
      inLocation(kSceneTypeAdventure, 1);
  };
  std::filesystem::create_directories(savePath());  // a folder where the save goes
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t mode = c.minigame ? kGuiModeExitFromHoOrMinigame : kGuiModeExitFromLocation;
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    gGuiMode = kGuiModeNone;
    showWhatIsPlayed(c.minigame);
    ASSERT_NO_FATAL_FAILURE(askTheExitQuestion(mode));
    clickLayout(540, 450);  // Yes: not saved
    ASSERT_TRUE(drewTheWarningAboveTheVeil());
    switch (c.way) {
      case kNo:
        clickLayout(738, 450);  // No
        break;
      case kEscape:
        headless_key_tap(kVkEscape);
        inputThenFrame();
        ASSERT_EQ(gGuiMode, kGuiModeIngameMenu);
        clickLayout(640, 227);  // Resume
        ASSERT_EQ(gGuiMode, kGuiModeNone);
        frames(10);  // playing on
        break;
      case kNewGame:
        readTheWarning();
        clickLayout(540, 450);  // the warned Yes: the menu
        ASSERT_EQ(gGameState, kStateMenu);
        ASSERT_NO_FATAL_FAILURE(startNewGame());
        gGuiMode = kGuiModeNone;
        showWhatIsPlayed(c.minigame);
        break;
    }
    EXPECT_FALSE(drewTheWarning());
    ASSERT_NO_FATAL_FAILURE(askTheExitQuestion(mode));
    EXPECT_FALSE(drewTheWarning());
    printed.clear();
    clickLayout(540, 450);  // Yes: not saved, warned again
    EXPECT_FALSE(printedLine("game not saved, back to the menu without saving"));
    EXPECT_EQ(gGameState, kStatePlay);
    EXPECT_EQ(gGuiMode, mode);
    EXPECT_TRUE(drewTheWarningAboveTheVeil());
  }
}

// The warned Yes leaves without saving only by a press begun once the warning
// has been on screen for half a second. Presses on Yes made before, however
// they reach the game, are dropped, never acted on later: the question stays
// open and armed, and a Yes pressed after the half second leaves. A No is
// never dropped, however near the half second it comes.
TEST_F(MinigameHudTest, OnlyAPressBegunHalfASecondIntoTheWarningLeavesUnsaved) {
  enum Press { kDoubleClick, kQueuedInOneFrame, kAfterTheWarning, kDuringALongFrame };
  enum Outcome { kStays, kLeaves, kAnswersNo };
  constexpr int32_t kYesX = 540, kNoX = 738, kAnswerY = 450;
  struct Case {
    const char* what;
    Press press;
    int32_t ms;  // the double click's second press after its first; else after the warning showed
    int32_t x;   // where that press is made
    Outcome outcome;
  } cases[] = {
      {"a double click, its second press 100 ms after the first", kDoubleClick, 100, kYesX, kStays},
      {"press, release, press, release queued for one frame", kQueuedInOneFrame, 0, kYesX, kStays},
      {"the same just before the half second ends", kQueuedInOneFrame, 480, kYesX, kStays},
      {"a press 0.4 s into the warning", kAfterTheWarning, 400, kYesX, kStays},
      {"a press 0.6 s into the warning", kAfterTheWarning, 600, kYesX, kLeaves},
      {"a press 0.3 s into the warning, in a frame that lasts until 0.8 s", kDuringALongFrame, 300, kYesX, kStays},
      {"a No 0.5 s into the warning", kAfterTheWarning, 500, kNoX, kAnswersNo},
      {"a No 0.51 s into the warning", kAfterTheWarning, 510, kNoX, kAnswersNo},
      {"a No 0.3 s into the warning, in a frame that lasts until 0.8 s", kDuringALongFrame, 300, kNoX,
       kAnswersNo},
  };
  std::filesystem::create_directories(savePath());  // a folder where the save goes
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    gGuiMode = kGuiModeNone;
    inLocation(kSceneTypeAdventure, 1);
    ASSERT_NO_FATAL_FAILURE(askTheExitQuestion(kGuiModeExitFromLocation));
    printed.clear();
    const int32_t firstPress = sys_clock_ms();
    if (c.press == kQueuedInOneFrame && c.ms == 0) {
      headless_click_layout(kYesX, kAnswerY);
      headless_click_layout(kYesX, kAnswerY);
      inputThenFrame();
    } else {
      clickLayout(kYesX, kAnswerY);
    }
    ASSERT_TRUE(drewTheWarningAboveTheVeil());  // the first Yes failed
    const int32_t warned = sys_clock_ms();       // the warning on screen from the next frame
    const auto playUntil = [this](int32_t ms) {
      while (sys_clock_ms() < ms) frame();
    };
    switch (c.press) {
      case kDoubleClick:
        playUntil(firstPress + c.ms);
        clickLayout(c.x, kAnswerY);
        break;
      case kQueuedInOneFrame:
        if (c.ms == 0) break;
        playUntil(warned + c.ms);
        headless_click_layout(c.x, kAnswerY);
        headless_click_layout(c.x, kAnswerY);
        break;
      case kAfterTheWarning:
        playUntil(warned + c.ms);
        clickLayout(c.x, kAnswerY);
        break;
      case kDuringALongFrame:
        playUntil(warned + c.ms);
        headless_click_layout(c.x, kAnswerY);
        headless_set_frame_step_ms(warned + 800 - sys_clock_ms());
        frame();
        headless_set_frame_step_ms(16);
        break;
    }
    playOnFor(1000);
    if (c.outcome == kLeaves) {
      EXPECT_TRUE(printedLine("game not saved, back to the menu without saving"));
      EXPECT_EQ(gGameState, kStateMenu);
      continue;
    }
    EXPECT_FALSE(printedLine("game not saved, back to the menu without saving"));
    EXPECT_EQ(gGameState, kStatePlay);
    if (gGameState != kStatePlay) continue;
    if (c.outcome == kAnswersNo) {
      EXPECT_EQ(gGuiMode, kGuiModeIngameMenu);
      EXPECT_FALSE(drewTheWarning());
      continue;
    }
    EXPECT_EQ(gGuiMode, kGuiModeExitFromLocation);
    EXPECT_TRUE(drewTheWarningAboveTheVeil());
    clickLayout(kYesX, kAnswerY);  // armed: a Yes now leaves
    EXPECT_TRUE(printedLine("game not saved, back to the menu without saving"));
    EXPECT_EQ(gGameState, kStateMenu);
  }
}

// The warning is no caption that times out: it stays while the question is
// open, and the Yes it speaks of still leaves.
TEST_F(MinigameHudTest, TheWarningStaysAsLongAsTheQuestionAndItsYesLeaves) {
  std::filesystem::create_directories(savePath());
  inLocation(kSceneTypeAdventure, 1);
  ASSERT_NO_FATAL_FAILURE(askTheExitQuestion(kGuiModeExitFromLocation));
  clickLayout(540, 450);  // Yes: not saved
  ASSERT_TRUE(drewTheWarningAboveTheVeil());
  headless_set_frame_step_ms(500);
  frames(20);  // ten seconds, far past a caption's three
  EXPECT_TRUE(drewTheWarningAboveTheVeil());
  headless_request_close();  // asks the same question again: it stays armed
  inputThenFrame();
  EXPECT_EQ(gGuiMode, kGuiModeExitFromLocation);
  EXPECT_TRUE(drewTheWarningAboveTheVeil());
  clickLayout(540, 450);
  EXPECT_TRUE(printedLine("game not saved, back to the menu without saving"));
  EXPECT_EQ(gGameState, kStateMenu);
}

TEST_F(MinigameHudTest, AMinigameThatMissesItsPartRefusesPressesButTheInventoryWorks) {
  onScreen(kGate);
  gGameLogic->logicMinigame[kGate].sceneMayBePlayed = 0;
  gGameLogic->InvetoryObject[8].taken = 1;
  gGameLogic->InvetoryObject[8].inventorySlot = 0;
  TGui& gui = *gGame->myGui;
  gui.animYellowCrystalFillCurrentFrame = kGaugeFull;

  clickLayout(640, 300);
  EXPECT_EQ(gui.blackLabelActive, 1);
  EXPECT_EQ(gui.textToDisplay, "Ich muss erst das fehlende Teil finden.");
  letGo();
  clickLayout(1036, 643);  // the crystal's corner: bounds included
  EXPECT_EQ(gui.isSkipButtonPressed, 0);
  EXPECT_EQ(effects("wrong.ogg"), 0);

  clickLayout(372 + 37, 683 + 37);  // the first slot, below the inventory area
  EXPECT_EQ(gHeldItem, 8);
  EXPECT_TRUE(printedLine("cursor: 8"));
  EXPECT_EQ(gui.blackLabelActive, 1);
}

// The inventory area is the minigame's back area as well: with an empty hand
// one press there switches the caption off and leaves.
TEST_F(MinigameHudTest, ThePressThatSwitchesTheCaptionOffLeavesTheMinigame) {
  onScreen(kGate);
  gGameLogic->logicMinigame[kGate].sceneMayBePlayed = 0;
  TGui& gui = *gGame->myGui;
  clickLayout(640, 300);
  ASSERT_EQ(gui.blackLabelActive, 1);
  letGo();
  clickLayout(640, 620);
  EXPECT_EQ(gui.blackLabelActive, 0);
  EXPECT_NE(gFadeState, kFadeNone);
  EXPECT_EQ(gFadeTargetKind, kFadeToLocation);
  EXPECT_EQ(gFadeTargetId, kEnteredFrom);
}

TEST_F(MinigameHudTest, TheFullSkipGaugeCompletesAPlayableMinigame) {
  onScreen(kDoor);
  TGui& gui = *gGame->myGui;
  gui.animYellowCrystalFillCurrentFrame = kGaugeFull - 1;
  clickLayout(1078, 683);
  EXPECT_EQ(gui.isSkipButtonPressed, 0);
  EXPECT_EQ(effects("wrong.ogg"), 1);
  EXPECT_EQ(gFadeState, kFadeNone);

  gui.animYellowCrystalFillCurrentFrame = kGaugeFull;
  clickLayout(1078, 683);
  EXPECT_EQ(gui.isSkipButtonPressed, 1);
  EXPECT_EQ(gFadeState, kFadeCovering);  // the rule ran in the same frame
  EXPECT_EQ(gGameLogic->logicFlag[19], 1);
  EXPECT_EQ(gGame->minigameFrontDoor->isFinished, 0);  // its own state is left alone
}

TEST_F(MinigameHudTest, TheCloseButtonWaitsUntilALocationIsBack) {
  onScreen(kDoor);
  headless_request_close();
  inputThenFrame();
  EXPECT_EQ(gGuiMode, kGuiModeNone);
  gGame->minigameFrontDoor->isAbandon = 1;  // left by the back area
  frame();
  framesWhileFadeState(kFadeCovering);
  EXPECT_EQ(gGameLogic->currentSceneType, kSceneTypeAdventure);
  framesWhileFadeState(kFadeUncovering);
  frame();
  EXPECT_EQ(gGuiMode, kGuiModeExitFromLocation);
}

}  // namespace
