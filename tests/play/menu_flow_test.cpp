// From the program's start on a clean account to a game, as a person plays:
// the logos, the name entry, the main menu, Play, the difficulty, Start, the
// loading picture and the intro; Play with a saved game; a press the game
// sees only after the pointer has moved on.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/input.h"
#include "play_fixture.h"

namespace {
class MenuFlowTest : public PlayTest {
protected:
  // The profile list start-up finds; nullptr: a clean account.
  virtual const char* profileList() const { return nullptr; }
  void writeGameFolder() override {
    PlayTest::writeGameFolder();
    if (profileList()) user.write("TesmarGames/Glimmerhold/profiles.txt", profileList());
  }
  void SetUp() override {
    PlayTest::SetUp();
    if (!profileList()) gProfile->playerName.clear();
    headless_set_frame_step_ms(16);
  }
  void clickLayout(int32_t x, int32_t y) {
    headless_click_layout(x, y);
    frames(12);
  }
  void typeText(const std::string& text) {
    for (const char c : text) {
      headless_type_text(std::string(1, c));
      frame();
    }
  }
  // On the difficulty screen: normal, Start, and the frames until the game
  // is set up.
  void chooseNormalAndStart() {
    clickLayout(640, 320);
    headless_click_layout(638, 576);
    for (int i = 0; i < 12 && gGameState == kStateMenu; ++i) frame();
  }
};

TEST_F(MenuFlowTest, ANewPlayerReachesTheIntroOfANewGame) {
  ASSERT_NO_FATAL_FAILURE(passTheLogos());
  ASSERT_EQ(gMenuScreen, kMenuNameEntry);
  typeText("Anna");
  headless_key_tap(kVkReturn);
  frames(2);
  ASSERT_EQ(gMenuScreen, kMenuMain);
  EXPECT_EQ(user.read("TesmarGames/Glimmerhold/profiles.txt"), "Anna\r\n");

  clickLayout(350, 400);  // Play: no save yet
  ASSERT_EQ(gMenuScreen, kMenuDifficulty);
  chooseNormalAndStart();
  EXPECT_EQ(gGameState, kStateIntro);
  EXPECT_EQ(gGameLogic->dificulty, 0);
  EXPECT_EQ(gGameLogic->currentSceneID, 0);
  EXPECT_EQ(sys_mouse_shown(), 0);
  EXPECT_EQ(gMenuScreen, kMenuMain);
}

class MenuFlowOfAnnaTest : public MenuFlowTest {
protected:
  const char* profileList() const override { return "Anna\r\n"; }
};

TEST_F(MenuFlowOfAnnaTest, PlayContinuesTheSavedGameWithoutTheIntro) {
  writeSave(7);
  ASSERT_NO_FATAL_FAILURE(passTheLogos());
  ASSERT_EQ(gMenuScreen, kMenuMain);
  headless_click_layout(350, 400);
  for (int i = 0; i < 12 && gGameState == kStateMenu; ++i) frame();
  EXPECT_EQ(gGameState, kStatePlay);
  EXPECT_EQ(gGameLogic->currentSceneID, 7);
  EXPECT_EQ(gGame->myScene->sceneID, 7);
}

TEST_F(MenuFlowOfAnnaTest, AnUnreadableSaveIsRefusedAndANewGameSetsItAside) {
  user.write("TesmarGames/Glimmerhold/saveAnna.bmo", "damaged");
  ASSERT_NO_FATAL_FAILURE(passTheLogos());
  clickLayout(350, 400);  // Play: the save is tried and refused
  EXPECT_EQ(gGameState, kStateMenu);
  EXPECT_EQ(gMenuScreen, kMenuMain);
  EXPECT_EQ(user.read("TesmarGames/Glimmerhold/saveAnna.bmo"), "damaged");

  clickLayout(350, 400);  // Play again: a new game is offered
  ASSERT_EQ(gMenuScreen, kMenuDifficulty);
  chooseNormalAndStart();
  EXPECT_EQ(gGameState, kStateIntro);
  EXPECT_EQ(user.read("TesmarGames/Glimmerhold/saveAnna.bmo.bad"), "damaged");
  EXPECT_EQ(io_file_type(savePath()), 0);
}

// A save the game cannot read at all (reading fails even for root through
// the link; a file of mode 000 only for other users) is set aside unread, so
// the new game's first save never replaces it.
TEST_F(MenuFlowOfAnnaTest, ASaveThatCannotBeReadIsKeptAsideFromTheNewGamesAutosave) {
  const std::string save = user.file("TesmarGames/Glimmerhold/saveAnna.bmo");
  struct Case {
    const char* what;
    std::function<void()> make;
    std::function<void(const std::string& aside)> check;
  };
  std::vector<Case> cases = {
      {"a link to a file whose reading fails", [&] { std::filesystem::create_symlink("/proc/self/mem", save); },
       [](const std::string& aside) {
         ASSERT_TRUE(std::filesystem::is_symlink(aside));
         EXPECT_EQ(std::filesystem::read_symlink(aside), "/proc/self/mem");
       }},
  };
  if (geteuid() != 0)
    cases.push_back({"a file of mode 000",
                     [&] {
                       user.write("TesmarGames/Glimmerhold/saveAnna.bmo", "older progress");
                       std::filesystem::permissions(save, std::filesystem::perms::none);
                     },
                     [](const std::string& aside) {
                       std::filesystem::permissions(aside, std::filesystem::perms::owner_read);
                       std::ifstream in(aside, std::ios::binary);
                       EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "older progress");
                     }});
  ASSERT_NO_FATAL_FAILURE(passTheLogos());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(save);
    std::filesystem::remove_all(save + ".bad");
    c.make();
    gGameState = kStateMenu;
    gMenuScreen = kMenuMain;
    clickLayout(350, 400);  // Play: the save is tried and refused
    ASSERT_EQ(gGameState, kStateMenu);
    clickLayout(350, 400);  // Play again: a new game is offered
    ASSERT_EQ(gMenuScreen, kMenuDifficulty);
    chooseNormalAndStart();
    ASSERT_EQ(gGameState, kStateIntro);
    EXPECT_TRUE(printedStarting("unreadable save file set aside: " + save + ".bad: "));

    // A minute in the first location: the autosave writes the new game.
    gStory->textStoryToShow = TStory::kIntroLines;
    frame();
    ASSERT_EQ(gGameState, kStatePlay);
    headless_set_frame_step_ms(1000);
    frames(61);
    headless_set_frame_step_ms(16);
    const TGameLoadResult now = loadGameLogicFile(savePath());
    ASSERT_NE(now.model, nullptr) << now.reason;
    c.check(save + ".bad");
    printed.clear();
  }
}

TEST_F(MenuFlowOfAnnaTest, ASaveWhoseLocationIsMissingIsKeptAsideFromTheNewGamesAutosave) {
  writeSave(50);  // the test folder has no level of location 50
  const std::string saved = user.read("TesmarGames/Glimmerhold/saveAnna.bmo");
  ASSERT_NO_FATAL_FAILURE(passTheLogos());
  clickLayout(350, 400);  // Play: the save reads, its location does not
  EXPECT_EQ(gGameState, kStateMenu);
  EXPECT_EQ(gMenuScreen, kMenuMain);

  clickLayout(350, 400);  // Play again: a new game is offered
  ASSERT_EQ(gMenuScreen, kMenuDifficulty);
  chooseNormalAndStart();
  ASSERT_EQ(gGameState, kStateIntro);
  EXPECT_TRUE(user.read("TesmarGames/Glimmerhold/saveAnna.bmo.bad") == saved);  // no dump of a whole save

  // A minute in the first location: the autosave writes the new game.
  gStory->textStoryToShow = TStory::kIntroLines;
  frame();
  ASSERT_EQ(gGameState, kStatePlay);
  headless_set_frame_step_ms(1000);
  frames(61);
  EXPECT_TRUE(printedLine("autosave now normal"));
  const TGameLoadResult now = loadGameLogicFile(savePath());
  ASSERT_NE(now.model, nullptr) << now.reason;
  EXPECT_EQ(now.model->currentSceneID, 0);
  EXPECT_TRUE(user.read("TesmarGames/Glimmerhold/saveAnna.bmo.bad") == saved);
}

// A game that did not draw for a while (stopped, or a long frame) gets the
// player's input at once: a press on Options and the pointer moved away
// before the next frame still opens the options.
TEST_F(MenuFlowOfAnnaTest, APressOnOptionsAndAMoveAwayInOneFrameOpensTheOptions) {
  ASSERT_NO_FATAL_FAILURE(passTheLogos());
  ASSERT_EQ(gMenuScreen, kMenuMain);
  headless_click_layout(350, 500);  // Options
  headless_move_mouse(1000, 700);
  frames(12);
  EXPECT_EQ(gMenuScreen, kMenuOptions);
}
}  // namespace
