// The top-level states and the set-up of a new or a continued game.

#include <filesystem>

#include "play_fixture.h"
#include "shell/step_recorder.h"
#include "state/save_game.h"
#include "support/error_box_watch.h"
#include "support/odd_files.h"

namespace {
using GameStatesTest = PlayTest;

TEST_F(GameStatesTest, ANewGameIsSetUpByTheDrawAfterTheChoiceAndOpensTheIntro) {
  gGameState = kStateMenu;
  gAutoSaveLastTick = 1234.0f;
  gFadeColor = 255;
  gFadeTargetKind = 1;
  gFadeAlpha = 0.5f;
  gFadeState = kFadeUncovering;
  gGuiMode = kGuiModeIngameMenu;
  gHeldItem = 3;
  gMinigameToUnload = 5;
  menuChoosesNewGame();
  gGame->updateGame(1000.0f);
  EXPECT_EQ(gGame->mustShowLoadingScreen, 1);
  EXPECT_EQ(gGame->myGui, nullptr);  // nothing before the draw

  const int64_t flips = headless_flips();
  gScreenOffsetX = 128;
  gGame->drawGame(1000.0f);
  // The loading picture is presented at once, before the set-up.
  EXPECT_EQ(headless_flips(), flips + 1);
  ASSERT_EQ(headless_frame_draws().size(), 1u);
  EXPECT_EQ(headless_frame_draws()[0].kind, DrawKind::Image);
  EXPECT_EQ(headless_frame_draws()[0].x, -128.0f);
  EXPECT_EQ(headless_frame_draws()[0].y, 0.0f);
  EXPECT_EQ(gGame->mustShowLoadingScreen, 0);
  EXPECT_EQ(gGameState, kStateIntro);
  EXPECT_EQ(sys_mouse_shown(), 0);
  ASSERT_NE(gGame->myGui, nullptr);
  ASSERT_NE(gGame->myScene, nullptr);
  EXPECT_EQ(gGame->myScene->sceneID, 0);
  EXPECT_EQ(gGameLogic->logicScene.size(), 86u);
  EXPECT_EQ(gGameLogic->currentSceneType, 0);
  EXPECT_EQ(gGameLogic->currentSceneID, 0);
  // The first tutorial page is open.
  EXPECT_EQ(std::tie(gGuiMode, gFadeTargetId, gFadeState, gHeldItem, gMinigameToUnload),
            std::make_tuple(kGuiModeMessage, -1, 0, -1, -1));
  EXPECT_EQ(gGame->myGui->flagMsgType, kMsgTutorial);
  EXPECT_EQ(gGame->myGui->currentTutorial, 0);
  // Left as they were.
  EXPECT_EQ(gAutoSaveLastTick, 1234.0f);
  EXPECT_EQ(std::tie(gFadeColor, gFadeTargetKind), std::make_tuple(255, 1));
  EXPECT_EQ(gFadeAlpha, 0.5f);
  EXPECT_NE(gGame->minigameFrontDoor, nullptr);
  EXPECT_NE(gGame->minigameFuse, nullptr);
  EXPECT_NE(gGame->minigameLab, nullptr);
  EXPECT_EQ(soundCalls("load", "music1_1.ogg"), 1);
  EXPECT_EQ(soundCalls("load", "music2_2.ogg"), 1);
}

TEST_F(GameStatesTest, TheIntroEndsOnItsSeventeenthLineWithTheGameFont) {
  gGameState = kStateMenu;
  menuChoosesNewGame();
  frame();
  ASSERT_EQ(gGameState, kStateIntro);
  gfx_set_image_font(nullptr);
  for (int32_t line : {0, 5, TStory::kIntroLines - 1}) {
    gStory->textStoryToShow = line;
    frame();
    EXPECT_EQ(gGameState, kStateIntro) << line;
  }
  gStory->textStoryToShow = TStory::kIntroLines;
  frame();
  EXPECT_EQ(gGameState, kStatePlay);
  EXPECT_EQ(gfx_image_font(), gGame->myScene->font);
}

TEST_F(GameStatesTest, APressInTheOutroReturnsToTheMenuWithThePointerShown) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  gGameState = kStateOutro;
  frames(3);
  EXPECT_EQ(gGameState, kStateOutro);
  EXPECT_EQ(sys_mouse_shown(), 0);
  headless_press(1);
  frame();  // the press arrives with this frame's drain
  frame();
  EXPECT_EQ(gGameState, kStateMenu);
  EXPECT_EQ(sys_mouse_shown(), 1);
}

TEST_F(GameStatesTest, TheEndOfTheStoryOpensTheOutroOnce) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  frame();
  EXPECT_EQ(gGameState, kStatePlay);
  gStory->currentDialogID = 34;
  frame();
  EXPECT_EQ(gGameState, kStateOutro);
  EXPECT_EQ(gGameLogic->gameFinished, 1);
}

TEST_F(GameStatesTest, AGameStartedAfterTheEndIsNotEndedAtOnce) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  gStory->currentDialogID = 34;
  frame();
  ASSERT_EQ(gGameState, kStateOutro);

  ASSERT_NO_FATAL_FAILURE(startNewGame());  // a new game in the same run
  frames(2);
  EXPECT_EQ(gGameState, kStatePlay);
  EXPECT_EQ(gStory->currentDialogID, -1);

  gStory->currentDialogID = 34;
  frame();
  ASSERT_EQ(gGameState, kStateOutro);
  writeSave(7);
  gGameState = kStateMenu;
  menuChoosesPlay();  // and a continued one
  frames(2);
  EXPECT_EQ(gGameState, kStatePlay);
  EXPECT_EQ(gStory->currentDialogID, -1);
}

TEST_F(GameStatesTest, ContinuingStartsInTheSavedLocationWithoutTheIntro) {
  writeSave(7);
  gAutoSaveTicks = 33;
  gFadeTargetId = 12;
  gGameState = kStateMenu;
  menuChoosesPlay();
  frame();
  EXPECT_EQ(gGameState, kStatePlay);
  EXPECT_EQ(sys_mouse_shown(), 0);
  EXPECT_EQ(gGameLogic->currentSceneID, 7);
  EXPECT_EQ(gGame->myScene->sceneID, 7);
  EXPECT_EQ(gGameLogic->logicHint[kPatchedHintRow].sceneLocationId, kPatchedHintLocation);
  EXPECT_EQ(gAutoSaveTicks, 0);
  EXPECT_EQ(gFadeTargetId, 12);                   // left as it was
  EXPECT_EQ(soundCalls("load", "winmg.ogg"), 2);  // the effects again
}

// A new game makes each minigame and initialises it at once, in id order,
// after the model is new; continuing makes all thirteen, puts the saved model
// in place, then initialises them in id order.
TEST_F(GameStatesTest, SetUpsMakeAndInitialiseTheMinigamesInTheirOrder) {
  std::vector<std::string> steps;
  game_set_step_recorder([&](const std::string& step) { steps.push_back(step); });
  const std::vector<int32_t> ids = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  std::vector<std::string> expected = {"model"};
  for (int32_t id : ids) {
    expected.push_back("create " + std::to_string(id));
    expected.push_back("init " + std::to_string(id));
  }
  gGameState = kStateMenu;
  menuChoosesNewGame();
  frame();
  EXPECT_EQ(steps, expected);

  writeSave(7);
  steps.clear();
  expected.clear();
  for (int32_t id : ids) expected.push_back("create " + std::to_string(id));
  expected.push_back("model");
  for (int32_t id : ids) expected.push_back("init " + std::to_string(id));
  gGameState = kStateMenu;
  menuChoosesPlay();
  frame();
  game_set_step_recorder({});
  EXPECT_EQ(steps, expected);
}

TEST_F(GameStatesTest, ASaveThatDoesNotLoadLeavesTheMenuTheModelAndTheFile) {
  struct Case {
    const char* name;
    const char* bytes;  // nullptr: no file
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"empty", ""}, Case{"not xml", "garbage"},
                        Case{"foreign", "<?xml version=\"1.0\"?>\n<TProfile/>\n"}}) {
    SCOPED_TRACE(c.name);
    if (c.bytes) user.write("TesmarGames/Glimmerhold/saveAnna.bmo", c.bytes);
    const std::shared_ptr<TGameLogic> model = gGameLogic;
    gGame->myGui = nullptr;
    gGameState = kStateMenu;
    if (c.bytes)
      menuChoosesPlay();
    else
      gGame->mustShowLoadingScreen = 2;  // the save went away between Play and the set-up
    printed.clear();
    frame();
    EXPECT_EQ(gGameState, kStateMenu);
    EXPECT_EQ(gGameLogic, model);
    EXPECT_EQ(gGame->myGui, nullptr);
    EXPECT_EQ(sys_mouse_shown(), 1);
    EXPECT_TRUE(printedStarting("game not continued: " + savePath() + ": "));
    if (c.bytes) {
      EXPECT_EQ(user.read("TesmarGames/Glimmerhold/saveAnna.bmo"), c.bytes);
    }
    frame();
    EXPECT_EQ(gGameState, kStateMenu);  // asked once
  }
}

TEST_F(GameStatesTest, ALocationThatCannotBeReadKeepsTheMenu) {
  // Continuing into a location without a level file: the model goes back.
  writeSave(50);
  const std::shared_ptr<TGameLogic> model = gGameLogic;
  gGameState = kStateMenu;
  menuChoosesPlay();
  frame();
  EXPECT_EQ(gGameState, kStateMenu);
  EXPECT_EQ(gGameLogic, model);
  EXPECT_EQ(sys_mouse_shown(), 1);
  EXPECT_TRUE(printedLine("game not set up: level file not read: levels\\level50.xml"));

  // A new game without location 0: the model is not refilled.
  std::filesystem::remove(game.file("levels/level0.xml"));
  menuChoosesNewGame();
  frame();
  EXPECT_EQ(gGameState, kStateMenu);
  EXPECT_EQ(gGameLogic, model);
  EXPECT_TRUE(gGameLogic->logicScene.empty());
  EXPECT_TRUE(printedLine("game not set up: level file not read: levels\\level0.xml"));
}

// The box of a game that cannot be set up names the start location's level
// file as the player finds it in the game folder, missing or not.
TEST_F(GameStatesTest, TheBoxOfAStartLocationNotReadNamesItsFileAsOnDisk) {
  ErrorBoxWatch watch;
  testing::internal::CaptureStderr();
  writeSave(50);
  menuChoosesPlay();
  frame();
  game.write("levels/level0.xml", "<Level><SceneInfo>");
  menuChoosesNewGame();
  frame();
  std::filesystem::rename(game.file("levels"), game.file("Levels"));
  std::filesystem::rename(game.file("Levels/level0.xml"), game.file("Levels/LEVEL0.xml"));
  menuChoosesNewGame();
  frame();
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(watch.boxes.size(), 3u);
  EXPECT_EQ(watch.boxes[0].text, "Der Ort konnte nicht geladen werden: levels/level50.xml");
  EXPECT_EQ(watch.boxes[1].text, "Der Ort konnte nicht geladen werden: levels/level0.xml");
  EXPECT_EQ(watch.boxes[2].text, "Der Ort konnte nicht geladen werden: Levels/LEVEL0.xml");
  EXPECT_EQ(gGameState, kStateMenu);
  EXPECT_EQ(printedCount("game not set up: level file not read: levels\\level0.xml"), 2) << "the log as before";
}

TEST_F(GameStatesTest, ANewGameSetsAnUnreadableSaveAside) {
  user.write("TesmarGames/Glimmerhold/saveAnna.bmo", "damaged");
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  EXPECT_EQ(io_file_type(savePath()), 0);
  EXPECT_EQ(user.read("TesmarGames/Glimmerhold/saveAnna.bmo.bad"), "damaged");
}

// A FIFO, a device or a socket at the save's name is never waited for; a new
// game sets it aside like a save that cannot be read, and saves beside it.
TEST_F(GameStatesTest, ANewGameSetsWhatIsNoFileAsideUnread) {
  OddFiles odd;
  for (const OddFiles::Kind& kind : odd.kinds()) {
    SCOPED_TRACE(kind.what);
    kind.make(savePath());
    printed.clear();
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    EXPECT_EQ(io_file_type(savePath()), 0);
    EXPECT_EQ(io_file_type(savePath() + ".bad"), 3);
    EXPECT_TRUE(printedStarting("unreadable save file set aside: " + savePath() + ".bad: "));
    EXPECT_TRUE(saveCurrentGame());
    EXPECT_EQ(io_file_type(savePath()), 1);
    EXPECT_EQ(io_file_type(savePath() + ".bad"), 3);
    std::filesystem::remove(savePath());
    std::filesystem::remove(savePath() + ".bad");
  }
  EXPECT_FALSE(odd.anyReaderHeld()) << "a FIFO was waited for";
}

// Two refused saves of one profile, each followed by a new game: the second
// is set aside beside the first, and the start-up clean-up keeps both.
TEST_F(GameStatesTest, ASecondUnreadableSaveIsSetAsideBesideTheFirst) {
  user.write("TesmarGames/Glimmerhold/saveAnna.bmo", "damaged first");
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  user.write("TesmarGames/Glimmerhold/saveAnna.bmo", "damaged second");
  printed.clear();
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  EXPECT_EQ(io_file_type(savePath()), 0);
  EXPECT_EQ(user.read("TesmarGames/Glimmerhold/saveAnna.bmo.bad"), "damaged first");
  EXPECT_EQ(user.read("TesmarGames/Glimmerhold/saveAnna.bmo.bad2"), "damaged second");
  EXPECT_TRUE(printedStarting("unreadable save file set aside: " + savePath() + ".bad2: "));

  gSettings->loadSettings();  // the next start's clean-up of temporary files
  EXPECT_EQ(user.read("TesmarGames/Glimmerhold/saveAnna.bmo.bad"), "damaged first");
  EXPECT_EQ(user.read("TesmarGames/Glimmerhold/saveAnna.bmo.bad2"), "damaged second");
}

TEST_F(GameStatesTest, ANewGameLeavesAReadableSaveInPlace) {
  writeSave(7);
  const std::string before = user.read("TesmarGames/Glimmerhold/saveAnna.bmo");
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  EXPECT_EQ(user.read("TesmarGames/Glimmerhold/saveAnna.bmo"), before);
  EXPECT_EQ(io_file_type(savePath() + ".bad"), 0);
}
}  // namespace
