// The autosave: its one-second ticks, the save on the 60th, what a save made
// in a hidden-object location records, a save that fails, and a per-user
// folder that goes away or cannot be written during play.

#include <gmock/gmock.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <tuple>

#include "play_fixture.h"
#include "platform/input.h"
#include "support/game_process.h"

namespace {
class AutoSaveTest : public PlayTest {
protected:
  // Plays `seconds` of the location on screen, one frame a second, and counts
  // the captions of a save that was not written that begin meanwhile: one
  // begins when the caption turns on with that text, or when it is set again
  // (its seconds, which only fall, are back up, or did not fall at a tick).
  int playCountingNotSavedCaptions(int seconds) {
    int shown = 0;
    bool wasOn = false;
    float lastSeconds = 0.0f;
    int32_t lastTimer = 0;
    for (int n = 0; n < seconds; ++n) {
      sys_clock_advance_ms(1000);
      frame();
      const TGui& gui = *gGame->myGui;
      const bool on = gui.blackLabelActive == 1 && gui.textToDisplay == kNotSaved;
      if (on && (!wasOn || gui.blackLabelSeconds > lastSeconds ||
                 (gui.blackLabelTimer != lastTimer && gui.blackLabelSeconds >= lastSeconds)))
        ++shown;
      wasOn = on;
      lastSeconds = gui.blackLabelSeconds;
      lastTimer = gui.blackLabelTimer;
    }
    return shown;
  }
  std::string userFolder() const { return user.file("TesmarGames/Glimmerhold"); }
  void openTheInGameMenu() {
    headless_key_tap(kVkEscape);
    frames(2);
    ASSERT_EQ(gGuiMode, kGuiModeIngameMenu);
  }

  static constexpr const char* kNotSaved = "Das Spiel konnte nicht gespeichert werden.";
};

TEST_F(AutoSaveTest, ATickComesOnceASecondHasPassed) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  struct Case {
    float last, t;
    int32_t ticks;
  };
  for (const Case& c : {Case{0.0f, 999.0f, 0}, Case{0.0f, 1000.0f, 1}, Case{5000.0f, 5999.5f, 0},
                        Case{5000.0f, 6000.0f, 1}, Case{5000.0f, 20000.0f, 1}}) {
    SCOPED_TRACE(c.t);
    gAutoSaveLastTick = c.last;
    gAutoSaveTicks = 0;
    gGame->updateAutoSave(c.t);
    EXPECT_EQ(gAutoSaveTicks, c.ticks);
    EXPECT_EQ(gAutoSaveLastTick, c.ticks == 1 ? c.t : c.last);
  }
}

TEST_F(AutoSaveTest, TheFirstTickComesInTheFirstLocationFrame) {
  ASSERT_EQ(gAutoSaveLastTick, 0.0f);
  ASSERT_NO_FATAL_FAILURE(startNewGame());  // the intro's frames are no location frames
  EXPECT_EQ(gAutoSaveTicks, 0);
  frame();
  EXPECT_EQ(gAutoSaveTicks, 1);
  EXPECT_EQ(gAutoSaveLastTick, 1000.0f);
}

TEST_F(AutoSaveTest, WhatTheSaveRecords) {
  struct Case {
    const char* name;
    int32_t type, id, previous;
    int32_t savedType, savedId;
    const char* line;
  };
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  for (const Case& c : {Case{"hidden objects entered from 36", 2, 44, 36, 3, 36, "autosave now ho"},
                        Case{"hidden objects entered from 12", 2, 44, 12, 0, 12, "autosave now ho"},
                        Case{"adventure", 0, 12, 5, 0, 12, "autosave now normal"},
                        Case{"way back", 3, 36, 5, 3, 36, "autosave now normal"}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(savePath());
    printed.clear();
    gGameLogic->currentSceneType = c.type;
    gGameLogic->currentSceneID = c.id;
    gGameLogic->previousScene = c.previous;
    gAutoSaveTicks = 59;
    gAutoSaveLastTick = 0.0f;
    gGame->updateAutoSave(90000.0f);
    EXPECT_TRUE(printedLine(c.line));
    EXPECT_EQ(gAutoSaveTicks, 0);
    const TGameLoadResult saved = loadGameLogicFile(savePath());
    ASSERT_NE(saved.model, nullptr) << saved.reason;
    EXPECT_EQ(saved.model->currentSceneType, c.savedType);
    EXPECT_EQ(saved.model->currentSceneID, c.savedId);
    // The live model keeps the location on screen.
    EXPECT_EQ(gGameLogic->currentSceneType, c.type);
    EXPECT_EQ(gGameLogic->currentSceneID, c.id);
  }
}

TEST_F(AutoSaveTest, AFailedSaveIsTriedAgainAtTheNextTick) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  std::filesystem::create_directories(savePath());  // a folder where the save goes
  gAutoSaveTicks = 59;
  gAutoSaveLastTick = 0.0f;
  gGame->updateAutoSave(10000.0f);
  EXPECT_TRUE(printedStarting("game not saved: " + savePath()));
  EXPECT_TRUE(printedLine("autosave failed, trying again in a second"));
  EXPECT_EQ(gAutoSaveTicks, 60);

  std::filesystem::remove(savePath());
  printed.clear();
  gGame->updateAutoSave(10500.0f);  // no tick yet
  EXPECT_TRUE(printed.empty());
  gGame->updateAutoSave(11000.0f);
  EXPECT_TRUE(printedLine("autosave now normal"));
  EXPECT_FALSE(printedLine("autosave failed, trying again in a second"));
  EXPECT_EQ(io_file_type(savePath()), 1);
  EXPECT_EQ(gAutoSaveTicks, 0);
  EXPECT_FALSE(printedLine("game saved"));
}

// A save folder that can never be written: two minutes of play try at the
// 60th tick, once more at the next, then a minute later; the autosave's
// failure is logged once. A save that works ends the run of failures.
TEST_F(AutoSaveTest, ASaveThatKeepsFailingIsTriedOnceAMinute) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  std::filesystem::create_directories(savePath());
  gAutoSaveTicks = 59;
  gAutoSaveLastTick = 0.0f;
  printed.clear();
  std::vector<int> attempts;
  for (int tick = 1; tick <= 120; ++tick) {
    const size_t before = printed.size();
    gGame->updateAutoSave(static_cast<float>(tick * 1000));
    if (std::count(printed.begin() + static_cast<std::ptrdiff_t>(before), printed.end(), "autosave now normal"))
      attempts.push_back(tick);
  }
  EXPECT_EQ(attempts, (std::vector<int>{1, 2, 62}));
  EXPECT_EQ(std::count(printed.begin(), printed.end(), "autosave failed, trying again in a second"), 1);

  std::filesystem::remove(savePath());
  gAutoSaveTicks = 59;
  gGame->updateAutoSave(121000.0f);
  EXPECT_EQ(io_file_type(savePath()), 1);
  EXPECT_EQ(gGame->autoSaveFailures, 0);
}

TEST_F(AutoSaveTest, AHiddenObjectLocationWithoutAWayInIsNotSaved) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  gGameLogic->currentSceneType = 2;
  gGameLogic->currentSceneID = 44;
  gGameLogic->previousScene = -1;
  gAutoSaveTicks = 59;
  gGame->updateAutoSave(10000.0f);
  EXPECT_EQ(io_file_type(savePath()), 0);
  EXPECT_TRUE(printedLine("autosave skipped: the location before this one is unknown"));
  EXPECT_EQ(gGameLogic->currentSceneID, 44);
  EXPECT_EQ(gAutoSaveTicks, 60);
}

TEST_F(AutoSaveTest, TheCountRunsOnlyInLocationsAndSurvivesANewGame) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  gAutoSaveTicks = 0;
  for (int n = 0; n < 5; ++n) {
    sys_clock_advance_ms(1000);
    frame();
  }
  EXPECT_EQ(gAutoSaveTicks, 5);
  requestFade(kFadeToMinigame, 5);
  framesWhileFadeState(kFadeCovering);
  framesWhileFadeState(kFadeUncovering);
  for (int n = 0; n < 5; ++n) {
    sys_clock_advance_ms(1000);
    frame();
  }
  EXPECT_EQ(gAutoSaveTicks, 5);  // minigame frames do not count
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  sys_clock_advance_ms(1000);
  frame();
  EXPECT_EQ(gAutoSaveTicks, 6);  // a new game does not reset it
}
// The per-user folder deleted during play is made again by the next
// autosave, which saves there whole; the lock is taken on the new folder, so
// a second copy is still refused; the exit's save makes it again too.
TEST_F(AutoSaveTest, AFolderDeletedDuringPlayIsMadeAgainAndLockedAgain) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  ASSERT_NO_FATAL_FAILURE(closeOverlays());
  std::filesystem::remove_all(userFolder());
  EXPECT_EQ(playCountingNotSavedCaptions(61), 0);
  const TGameLoadResult saved = loadGameLogicFile(savePath());
  ASSERT_NE(saved.model, nullptr) << saved.reason;
  EXPECT_TRUE(*saved.model == *gGameLogic);

  GameProcess second(GAME_PROGRAM, user.path().string());
  ASSERT_TRUE(second.waitForEnd(30)) << "a second game was opened";
  EXPECT_EQ(second.status(), 1);
  EXPECT_THAT(second.standardError(),
              testing::EndsWith("Glimmerhold läuft bereits. Ein zweites Spiel kann nicht gestartet werden.\n"));

  std::filesystem::remove_all(userFolder());
  ASSERT_NO_FATAL_FAILURE(openTheInGameMenu());
  clickLayout(640, 450);  // main menu
  ASSERT_EQ(gGuiMode, kGuiModeExitFromLocation);
  clickLayout(540, 450);  // Yes
  EXPECT_EQ(gGameState, kStateMenu);
  const TGameLoadResult atExit = loadGameLogicFile(savePath());
  ASSERT_NE(atExit.model, nullptr) << atExit.reason;
  EXPECT_TRUE(*atExit.model == *gGameLogic);
}

// A list and settings the game holds only in part: a line that is no
// name, a sixth name, levels set at Resume and a slider moved after it. The
// folder deleted during play gets both files back with the autosave, as the
// game last read or wrote them, so the next start lists the player, who
// continues, with the levels of the last Resume.
class AutoSaveOfAFullListTest : public AutoSaveTest {
protected:
  static constexpr const char* kList = "Anna\r\nB0b\r\nCara\r\nDora\r\nEmil\r\nFrida\r\nGreta\r\n";
  void writeGameFolder() override {
    AutoSaveTest::writeGameFolder();
    user.write("TesmarGames/Glimmerhold/profiles.txt", kList);
    user.write("TesmarGames/Glimmerhold/settings.txt", "1\r\n3\r\n4\r\n");
  }
  void pressPlay() {
    headless_click_layout(350, 400);
    for (int i = 0; i < 12 && gGameState == kStateMenu; ++i) frame();
    ASSERT_EQ(gGameState, kStatePlay);
  }
  void slide(int32_t x, int32_t y) {
    headless_move_mouse(x - gScreenOffsetX, y);
    headless_press(kMouseLeft);
    frames(2);
    headless_release(kMouseLeft);
    frames(2);
  }
};

TEST_F(AutoSaveOfAFullListTest, AFolderDeletedDuringPlayGetsItsListAndSettingsBack) {
  writeSave(7);
  ASSERT_NO_FATAL_FAILURE(passTheLogos());
  ASSERT_EQ(gMenuScreen, kMenuMain);
  pressPlay();
  ASSERT_NO_FATAL_FAILURE(closeOverlays());
  openTheInGameMenu();
  slide(637, 317);        // music 5
  clickLayout(640, 227);  // Resume
  ASSERT_EQ(gGuiMode, kGuiModeNone);
  openTheInGameMenu();
  slide(732, 400);  // effects 9, never confirmed
  ASSERT_EQ(gSettings->audioVolumeEffects, 9);

  std::filesystem::remove_all(userFolder());
  headless_set_frame_step_ms(1000);
  frames(61);
  ASSERT_TRUE(printedLine("autosave now normal"));
  const TGameLoadResult saved = loadGameLogicFile(savePath());
  ASSERT_NE(saved.model, nullptr) << saved.reason;
  EXPECT_EQ(user.read("TesmarGames/Glimmerhold/profiles.txt"), kList);
  EXPECT_EQ(user.read("TesmarGames/Glimmerhold/settings.txt"), "1\r\n5\r\n4\r\n");

  resetGameGlobals();  // the next start
  startGame();
  ASSERT_NO_FATAL_FAILURE(passTheLogos());
  EXPECT_EQ(user.read("TesmarGames/Glimmerhold/profiles.txt"), kList);
  ASSERT_EQ(gMenuScreen, kMenuMain);
  EXPECT_EQ(gGame->myMenu->menuProfile[0].name, "Anna");
  EXPECT_EQ(gProfile->playerName, "Anna");
  EXPECT_EQ(std::tie(gSettings->videoFullscreen, gSettings->audioVolumeMusic, gSettings->audioVolumeEffects),
            std::make_tuple(1, 5, 4));
  pressPlay();
  EXPECT_TRUE(*gGameLogic == *saved.model);
}

// A folder that cannot be written, replaced by a file or full (a file-size
// limit stops the write as a full disk would, also for root): several
// autosaves fail, the caption shows once, and the save there stays the old
// whole one. Once saves work again the run has ended, and the next run of
// failures shows the caption again.
TEST_F(AutoSaveTest, AFolderThatCannotBeWrittenShowsTheCaptionOncePerRunOfFailures) {
  const std::string aside = userFolder() + " aside";
  rlimit unlimited {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  struct Case {
    const char* what;
    std::function<void()> spoil, mend;
  };
  const Case cases[] = {
      {"replaced by a file",
       [&] {
         std::filesystem::rename(userFolder(), aside);
         user.write("TesmarGames/Glimmerhold", "no folder");
       },
       [&] {
         std::filesystem::remove(userFolder());
         std::filesystem::rename(aside, userFolder());
       }},
      {"full",
       [&] {
         rlimit full = unlimited;
         full.rlim_cur = 64;
         setrlimit(RLIMIT_FSIZE, &full);
       },
       [&] { setrlimit(RLIMIT_FSIZE, &unlimited); }},
  };
  const sighandler_t before = signal(SIGXFSZ, SIG_IGN);  // the write fails instead
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  ASSERT_NO_FATAL_FAILURE(closeOverlays());
  EXPECT_EQ(playCountingNotSavedCaptions(61), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string old = user.read("TesmarGames/Glimmerhold/saveAnna.bmo");
    ASSERT_NE(loadGameLogicFile(savePath()).model, nullptr);
    const int attempts = printedCount("autosave now normal");
    c.spoil();
    const int shown = playCountingNotSavedCaptions(180);
    c.mend();
    EXPECT_EQ(shown, 1);
    EXPECT_GE(printedCount("autosave now normal") - attempts, 3) << "several autosaves failed";
    EXPECT_EQ(user.read("TesmarGames/Glimmerhold/saveAnna.bmo"), old);
    EXPECT_EQ(playCountingNotSavedCaptions(61), 0);
    EXPECT_EQ(gGame->autoSaveFailures, 0) << "saved again";
  }
  signal(SIGXFSZ, before);
}

}  // namespace
