// The autosave: its one-second ticks, the save on the 60th, what a save made
// in a hidden-object location records, and a save that fails.

#include <filesystem>

#include "play_fixture.h"

namespace {
using AutoSaveTest = PlayTest;

TEST_F(AutoSaveTest, ATickComesOnceASecondHasPassed) {
  startNewGame();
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
  startNewGame();  // the intro's frames are no location frames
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
  startNewGame();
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
  startNewGame();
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
  startNewGame();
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
  startNewGame();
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
  startNewGame();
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
  startNewGame();
  sys_clock_advance_ms(1000);
  frame();
  EXPECT_EQ(gAutoSaveTicks, 6);  // a new game does not reset it
}
}  // namespace
