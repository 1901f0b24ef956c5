// What follows a minigame: the completion rule of a solved or skipped one,
// once, with the fade back and the win sound; and the plain way back from
// one left by its back area.

#include <string>

#include "minigames/front_door.h"
#include "minigames/seif.h"
#include "play_fixture.h"

namespace {

constexpr int32_t kEnteredFrom = 7;  // the location every minigame here was entered from
constexpr int32_t kNone = -1;

class MinigameCompletionTest : public PlayTest {
protected:
  void SetUp() override {
    PlayTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    // Set after startNewGame, so this is the value in force when a minigame fades back; every
    // expected fade target of 7 below comes from here.
    gGameLogic->previousScene = kEnteredFrom;
  }
  // Minigame `id` on screen, open, with nothing pending.
  static void onScreen(int32_t id) {
    // Puts the minigame on screen directly, with no fade, and clears the fade, GUI mode, pending
    // unload and skip button. This keeps a case in a loop from inheriting what the previous case
    // left behind. It also turns on the sound log that winSounds reads.
    gGameLogic->currentSceneType = kSceneTypeMinigame;
    gGameLogic->currentSceneID = id;
    gGameLogic->logicMinigame[id].sceneOpen = 1;
    gFadeState = kFadeNone;
    gGuiMode = kGuiModeNone;  // no tutorial page over it
    gMinigameToUnload = kNoMinigame;
    gGame->myGui->isSkipButtonPressed = 0;
    snd_set_log(true);
  }
  // Counts the "cue" calls for winmg.ogg in the sound log, the one win sound each completion
  // should play.
  int winSounds() const { return soundCalls("cue", "winmg.ogg"); }
};

// Per minigame: a flag it sets, a location it opens and the hint row it
// marks done (kNone where the rule has none), and where the fade goes.
struct RuleCase {
  int32_t id;
  int32_t flag, flagValue;
  int32_t opens;
  int32_t hintRow;
  // kEnteredFrom for every case but minigame 12, whose rule fades to location 83 instead.
  int32_t fadesTo;
};

TEST_F(MinigameCompletionTest, ASkipRunsTheRuleOfTheMinigameOnScreen) {
  // Minigame 4 has no row here; IdFourCompletesNothing shows it has no rule.
  const RuleCase cases[] = {
      {0, 19, 1, 6, 8, kEnteredFrom},          {1, 28, 1, 37, 50, kEnteredFrom},
      {2, 3, 1, 3, 3, kEnteredFrom},           {3, 38, 1, kNone, 54, kEnteredFrom},
      {5, 18, 2, 7, 14, kEnteredFrom},         {6, 109, 1, 79, 153, kEnteredFrom},
      {7, kNone, 0, 65, 93, kEnteredFrom},     {8, 72, 1, kNone, kNone, kEnteredFrom},
      {9, kNone, 0, kNone, 120, kEnteredFrom}, {10, 90, 0, 75, 147, kEnteredFrom},
      {11, 91, 1, 76, 149, kEnteredFrom},      {12, kNone, 0, 83, 158, 83},
      {13, kNone, 0, kNone, 170, kEnteredFrom},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE("minigame " + std::to_string(c.id));
    onScreen(c.id);
    // Starts the flag at a value other than the expected one, so the check can pass only if the
    // rule wrote it. For flagValue 1 it starts at 1 - 1 = 0, for 2 at 1 - 0 = 1, and for 0 at 1.
    if (c.flag != kNone) gGameLogic->logicFlag[c.flag] = 1 - c.flagValue % 2;  // anything else
    gGame->myGui->isSkipButtonPressed = 1;
    // With the skip button pressed, this one update takes the completion path; 1000.0f is the
    // elapsed time passed in.
    gGame->updateMinigame(1000.0f, c.id);

    EXPECT_EQ(gGameLogic->logicMinigame[c.id].sceneOpen, 0);
    if (c.flag != kNone) {
      EXPECT_EQ(gGameLogic->logicFlag[c.flag], c.flagValue);
    }
    if (c.opens != kNone) {
      EXPECT_EQ(gGameLogic->logicScene[c.opens].sceneOpen, 1);
    }
    if (c.hintRow != kNone) {
      EXPECT_EQ(gGameLogic->logicHint[c.hintRow].status, 1);
    }
    // The finished minigame is left pending for unloading, and a black fade to a location starts
    // covering.
    EXPECT_EQ(gMinigameToUnload, c.id);
    EXPECT_EQ(gFadeState, kFadeCovering);
    EXPECT_EQ(gFadeTargetKind, kFadeToLocation);
    EXPECT_EQ(gFadeTargetId, c.fadesTo);
    EXPECT_EQ(gFadeColor, kFadeBlack);
    EXPECT_EQ(winSounds(), 1);
  }
}

TEST_F(MinigameCompletionTest, RulesAlsoChangeHotspotsObjectsAndObjectives) {
  struct Case {
    int32_t id;
    int32_t hotspotOff, objectAlive, objectiveOff, objectiveOn;
  } cases[] = {{0, 2, kNone, kNone, kNone}, {2, 1, kNone, kNone, kNone}, {3, 38, 28, kNone, kNone},
               {6, kNone, kNone, 16, 17},   {7, kNone, kNone, 6, 7},       {8, kNone, 56, kNone, kNone},
               {10, 57, kNone, kNone, kNone}};
  for (const Case& c : cases) {
    SCOPED_TRACE("minigame " + std::to_string(c.id));
    onScreen(c.id);
    // Each target starts at the opposite of what the rule should leave, so every check below
    // proves a write.
    if (c.hotspotOff != kNone) gGameLogic->logicHotspot[c.hotspotOff].isActive = 1;
    if (c.objectAlive != kNone) gGameLogic->logicObject[c.objectAlive].isAlive = 0;
    if (c.objectiveOff != kNone) gGameLogic->logicObjective[c.objectiveOff].isActive = 1;
    if (c.objectiveOn != kNone) gGameLogic->logicObjective[c.objectiveOn].isActive = 0;
    // Cleared so that the check below shows this rule raised the journal notice.
    gGame->myGui->flagNewEntryInJournalAnimation = 0;
    gGame->myGui->isSkipButtonPressed = 1;
    gGame->updateMinigame(1000.0f, c.id);
    if (c.hotspotOff != kNone) {
      EXPECT_EQ(gGameLogic->logicHotspot[c.hotspotOff].isActive, 0);
    }
    if (c.objectAlive != kNone) {
      EXPECT_EQ(gGameLogic->logicObject[c.objectAlive].isAlive, 1);
    }
    if (c.objectiveOff != kNone) {
      EXPECT_EQ(gGameLogic->logicObjective[c.objectiveOff].isActive, 0);
      // Checked only inside the objectiveOff branch, since every row sets objectiveOff and
      // objectiveOn together.
      EXPECT_EQ(gGameLogic->logicObjective[c.objectiveOn].isActive, 1);
      EXPECT_EQ(gGame->myGui->flagNewEntryInJournalAnimation, 1);  // the journal notice
    }
  }
}

TEST_F(MinigameCompletionTest, TheFuseBoxOpensFourLocationsAndStartsADialogue) {
  onScreen(5);
  gGame->myGui->isSkipButtonPressed = 1;
  gGame->updateMinigame(1000.0f, 5);
  // The fuse box rule opens locations 7, 8, 25 and 34, not only the one in the skip table.
  for (int32_t location : {7, 8, 25, 34}) EXPECT_EQ(gGameLogic->logicScene[location].sceneOpen, 1) << location;
  EXPECT_EQ(gStory->currentDialogID, 4);
  EXPECT_EQ(gGuiMode, kGuiModeDialog);
}

TEST_F(MinigameCompletionTest, PuzzleAndLaboratoryGiveTheirItemInABoxThatOutlastsTheFade) {
  // Minigames 9 and 13 give items 62 and 95. A whole frame is run, not just updateMinigame, so the
  // message box and the fade both pass through the frame loop.
  for (auto [id, item] : {std::pair{9, 62}, std::pair{13, 95}}) {
    SCOPED_TRACE("minigame " + std::to_string(id));
    onScreen(id);
    gGame->myGui->isSkipButtonPressed = 1;
    frame();
    EXPECT_EQ(gGuiMode, kGuiModeMessage);
    EXPECT_EQ(gGameLogic->InvetoryObject[item].taken, 1);
    EXPECT_EQ(gGame->myGui->objectFoundIconId, item);
    framesWhileFadeState(kFadeCovering);
    framesWhileFadeState(kFadeUncovering);
    // Back in the location after both fade halves, the item's message box and icon are still up.
    EXPECT_EQ(gGameLogic->currentSceneID, kEnteredFrom);
    EXPECT_EQ(gGuiMode, kGuiModeMessage);
    EXPECT_EQ(gGame->myGui->objectFoundIconId, item);
  }
}

TEST_F(MinigameCompletionTest, ASolvedFrontDoorRunsItsRuleOnceAndDropsItsPicturesAfterTheFade) {
  onScreen(0);
  TMiniGameFrontDoor& door = *gGame->minigameFrontDoor;
  // Loads the minigame's graphics, then swaps in a 1x1 background. The test checks whether that
  // background is still held to see when the graphics are dropped.
  door.loadGraphics();
  door.imageBackground = std::make_shared<TImage>("door", 1, 1, std::vector<std::vector<uint32_t>>{{0u}}, false,
                                                  0.0f, 0.0f);  // the test folder has no pictures
  door.isPlayAnimation = 0;
  // With no animation and every pin up, the next frame finds the door solved.
  for (TPicior& pin : door.leg) pin.position = kPinUp;
  frame();
  EXPECT_EQ(door.isFinished, 1);
  EXPECT_EQ(gFadeState, kFadeCovering);
  // Flag 19 is minigame 0's rule flag (see the skip table). Clearing it after the first run means
  // a repeated run during the fade would show up as 1 at the end.
  gGameLogic->logicFlag[19] = 0;  // a second run of the rule would set it again
  EXPECT_GT(framesWhileFadeState(kFadeCovering), 1);
  EXPECT_EQ(gGameLogic->currentSceneID, kEnteredFrom);
  EXPECT_NE(door.imageBackground, nullptr);  // not while the uncovering runs
  framesWhileFadeState(kFadeUncovering);
  // The extra frames after the uncovering give the pending unload its chance to clear the pending
  // id and the pictures.
  frames(3);
  EXPECT_EQ(door.imageBackground, nullptr);
  EXPECT_EQ(gMinigameToUnload, kNoMinigame);
  EXPECT_EQ(gGameLogic->logicFlag[19], 0);
  EXPECT_EQ(winSounds(), 1);
}

TEST_F(MinigameCompletionTest, ASolvedMinigameWhoseFadeBackFailsRunsItsRuleOnce) {
  // Refused at once (no location to go back to), or covering and leaving the
  // minigame on screen (the location's level file is missing).
  for (const int32_t enteredFrom : {kNone, 50}) {
    SCOPED_TRACE("entered from " + std::to_string(enteredFrom));
    onScreen(0);
    // Runs a full fade into minigame 0 first, then runs it out, so the later fade back starts from
    // a settled state.
    requestFade(kFadeToMinigame, 0);  // entered anew
    framesWhileFadeState(kFadeCovering);
    framesWhileFadeState(kFadeUncovering);
    gGameLogic->previousScene = enteredFrom;
    TMiniGameFrontDoor& door = *gGame->minigameFrontDoor;
    door.imageBackground = std::make_shared<TImage>("door", 1, 1, std::vector<std::vector<uint32_t>>{{0u}}, false,
                                                    0.0f, 0.0f);
    door.isPlayAnimation = 0;
    for (TPicior& pin : door.leg) pin.position = kPinUp;
    frame();
    ASSERT_EQ(door.isFinished, 1);
    gGameLogic->logicFlag[19] = 0;  // a second run of the rule would set it again
    // 200 frames give any retried fade back the time to repeat the rule or play another win sound.
    // After them the fade has stopped, the minigame is still shown, and the rule ran once.
    frames(200);
    EXPECT_EQ(gFadeState, kFadeNone);
    EXPECT_EQ(gGameLogic->currentSceneType, kSceneTypeMinigame);
    EXPECT_EQ(door.isFinished, 1);
    EXPECT_EQ(gGameLogic->logicFlag[19], 0);
    EXPECT_EQ(winSounds(), 1);
  }
}

TEST_F(MinigameCompletionTest, LeavingByTheBackAreaOnlyFadesBack) {
  for (int32_t id : {0, 12}) {
    SCOPED_TRACE("minigame " + std::to_string(id));
    onScreen(id);
    // A pending unload set beforehand shows that leaving neither clears nor replaces it.
    gMinigameToUnload = 3;  // whatever was pending stays
    // The save text is the whole logic model, so an equal text afterwards means leaving changed no
    // saved state.
    const std::string model = gameLogicToSaveText(*gGameLogic);
    // A generic lambda, so the same steps drive both the front door and the safe. The update must
    // clear both abandon fields.
    auto leave = [&](auto& minigame) {
      minigame.isAbandon = 1;
      minigame.mouseOverAbandon = 1;
      gGame->updateMinigame(1000.0f, id);
      EXPECT_EQ(minigame.isAbandon, 0);
      EXPECT_EQ(minigame.mouseOverAbandon, 0);
    };
    if (id == 0)
      leave(*gGame->minigameFrontDoor);
    else
      leave(*gGame->minigameSeif);
    EXPECT_EQ(gameLogicToSaveText(*gGameLogic), model);
    EXPECT_EQ(gMinigameToUnload, 3);
    EXPECT_EQ(gFadeState, kFadeCovering);
    EXPECT_EQ(gFadeTargetId, kEnteredFrom);  // the safe too: 83 only when completed
    EXPECT_EQ(winSounds(), 0);
  }
}

TEST_F(MinigameCompletionTest, IdFourCompletesNothing) {
  onScreen(0);
  gGame->myGui->isSkipButtonPressed = 1;
  const std::string model = gameLogicToSaveText(*gGameLogic);
  // Minigame 0 is on screen with skip pressed, yet asking for id 4 runs no rule: nothing is saved,
  // no fade starts and no sound plays.
  gGame->updateMinigame(1000.0f, 4);
  EXPECT_EQ(gameLogicToSaveText(*gGameLogic), model);
  EXPECT_EQ(gFadeState, kFadeNone);
  EXPECT_EQ(winSounds(), 0);
}

}  // namespace
