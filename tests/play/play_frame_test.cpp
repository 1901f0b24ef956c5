// The play frame: what runs while a fade runs, in a location, in a minigame
// and in anything else, and the reward of a cleared hidden-object location.

#include "play_fixture.h"
#include "shell/step_recorder.h"

namespace {
using PlayFrameTest = PlayTest;

// Every timer of the play frame primed to act on the next frame, and the end
// of the story reached.
void primeEverything(TScene& scene) {
  scene.blackLabelActive = 1;
  scene.blackLabelSeconds = 3.0f;
  scene.blackLabelTimer = 0;
  gAutoSaveLastTick = 0.0f;
  gAutoSaveTicks = 0;
  gSounds->musicPlaying = 0;
  gSounds->timeLastCheck = 0.0f;
  gSounds->timeSinceMusicStopped = 0.0f;
  gStory->currentDialogID = 34;
}

TEST_F(PlayFrameTest, WhileAFadeRunsNothingAfterTheFadeStepHappens) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  TScene& scene = *gGame->myScene;
  requestFade(kFadeToLocation, 1);
  primeEverything(scene);
  for (int n = 0; n < 81; ++n) {
    sys_clock_advance_ms(1500);
    frame();
    ASSERT_NE(gFadeState, kFadeNone) << n;
  }
  EXPECT_EQ(scene.blackLabelSeconds, 3.0f);
  EXPECT_EQ(gAutoSaveTicks, 0);
  EXPECT_EQ(gSounds->timeSinceMusicStopped, 0.0f);
  EXPECT_EQ(gGameState, kStatePlay);

  // The frame that ends the uncovering runs the rest.
  sys_clock_advance_ms(1500);
  frame();
  EXPECT_EQ(gFadeState, kFadeNone);
  EXPECT_EQ(scene.blackLabelSeconds, 2.0f);
  EXPECT_EQ(gAutoSaveTicks, 1);
  EXPECT_EQ(gSounds->timeSinceMusicStopped, 1.0f);
  EXPECT_EQ(gGameState, kStateOutro);
}

TEST_F(PlayFrameTest, WhatRunsDependsOnTheKindOfSceneOnScreen) {
  struct Case {
    const char* name;
    int32_t sceneType;
    int32_t autosaveTicks;
    float labelSeconds;
  };
  for (const Case& c : {Case{"adventure", 0, 1, 2.0f}, Case{"hidden objects", 2, 1, 2.0f}, Case{"way back", 3, 1, 2.0f},
                        Case{"minigame", 1, 0, 3.0f}, Case{"unknown", 7, 0, 3.0f}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    gGameLogic->currentSceneType = c.sceneType;
    primeEverything(*gGame->myScene);
    sys_clock_advance_ms(1500);
    frame();
    EXPECT_EQ(gAutoSaveTicks, c.autosaveTicks);
    EXPECT_EQ(gGame->myScene->blackLabelSeconds, c.labelSeconds);
    EXPECT_EQ(gSounds->timeSinceMusicStopped, 1.0f);  // the music timer always
    EXPECT_EQ(gGameState, kStateOutro);               // and the end test
  }
}

// The steps of a frame in their order; a minigame's own input and update only
// while no overlay is open.
TEST_F(PlayFrameTest, StepsOfALocationAndOfAMinigameFrameInTheirOrder) {
  const std::vector<std::string> location = {"checkClickInScene", "checkInput", "updateScene",
                                             "checkScene",        "gui update", "autosave"};
  struct Case {
    const char* name;
    int32_t sceneType;
    int32_t guiMode;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"adventure", kSceneTypeAdventure, kGuiModeNone, location},
      {"hidden objects", kSceneTypeHiddenObject, kGuiModeNone, location},
      {"way back", kSceneTypeAdventureBack, kGuiModeNone, location},
      {"adventure under the journal", kSceneTypeAdventure, kGuiModeJournal, location},
      {"minigame", kSceneTypeMinigame, kGuiModeNone,
       {"checkInputMinigame", "minigame input", "minigame update", "gui update"}},
      {"minigame under the in-game menu", kSceneTypeMinigame, kGuiModeIngameMenu,
       {"checkInputMinigame", "gui update"}},
      {"minigame under a message", kSceneTypeMinigame, kGuiModeMessage, {"checkInputMinigame", "gui update"}},
  };
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  std::vector<std::string> steps;
  game_set_step_recorder([&](const std::string& step) { steps.push_back(step); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gGameLogic->currentSceneType = c.sceneType;
    gGameLogic->currentSceneID = 0;
    gGuiMode = c.guiMode;
    steps.clear();
    sys_clock_advance_ms(16);
    frame();
    EXPECT_EQ(steps, c.steps);
  }
  game_set_step_recorder({});
}

TEST_F(PlayFrameTest, AClearedHiddenObjectLocationRewardsOncePerVisit) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  gGuiMode = kGuiModeNone;  // past the tutorial pages
  requestFade(kFadeToLocation, 2);
  framesWhileFadeState(kFadeCovering);
  ASSERT_EQ(gGame->myScene->sceneType, kSceneTypeHiddenObject);
  ASSERT_EQ(gGame->myScene->checkIfHoSceneIsFinished(), 1);  // it has no objects
  framesWhileFadeState(kFadeUncovering, 40);
  EXPECT_EQ(gGameLogic->logicScene[2].sceneVisited, 0);  // not while the fade runs
  EXPECT_EQ(gGuiMode, kGuiModeNone);

  frames(30);
  EXPECT_EQ(gGameLogic->logicScene[2].sceneVisited, 1);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  EXPECT_EQ(gGameLogic->returnObjectId, 0);  // the first visit's reward
  EXPECT_EQ(gGameLogic->InvetoryObject[0].taken, 1);
  EXPECT_EQ(gGuiMode, kGuiModeMessage);
  gGuiMode = kGuiModeNone;
  frame();
  EXPECT_EQ(gGuiMode, kGuiModeMessage);  // the box stays until the player leaves

  // Back later: the next visit's reward, the win sound again.
  requestFade(kFadeToLocation, 1);
  framesWhileFadeState(kFadeCovering);
  framesWhileFadeState(kFadeUncovering);
  requestFade(kFadeToLocation, 2);
  framesWhileFadeState(kFadeCovering);
  framesWhileFadeState(kFadeUncovering);
  frames(3);
  EXPECT_EQ(gGameLogic->logicScene[2].sceneVisited, 2);
  EXPECT_EQ(gGameLogic->returnObjectId, 35);
  EXPECT_EQ(gGameLogic->InvetoryObject[35].taken, 1);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 2);
}

TEST_F(PlayFrameTest, OtherLocationsHaveNoRewardToHandOut) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  gGameLogic->returnObjectId = 7;
  frames(3);
  EXPECT_EQ(gGame->finishSceneCalled, 0);
  EXPECT_EQ(gGameLogic->InvetoryObject[7].taken, 0);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 0);
}
}  // namespace
