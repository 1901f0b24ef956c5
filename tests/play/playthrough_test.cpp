// The whole game on the generated game folder, played by a bot that follows
// the hint walkthrough row by row from a new game chosen in the menu, saves
// and continues halfway, and reaches the outro.

#include <iostream>

#include "logic/hint_table.h"
#include "play_fixture.h"
#include "walkthrough_bot.h"

namespace {

constexpr int32_t kSaveBeforeRow = 86;  // halfway: leave through the menu, continue

// Rows of the gate, front door, ground and upper floors, fireplace, office
// mechanism and grounds that an item used at its place marks done.
constexpr int32_t kItemUseRows[] = {1,  6,  7,  12, 17, 20, 24, 25, 28, 33, 35, 38, 39,
                                    43, 45, 48, 58, 65, 69, 72, 75, 79, 81, 83, 87, 91};

class PlaythroughTest : public PlayTest {
protected:
  // The generated game folder, and a display that draws no pixels: the
  // bot reads what is on screen from the game, not from the frames.
  void writeGameFolder() override {
    io_set_game_folder(GLIMMER_GAME_DIR);
    headless_set_pixels_drawn(false);
  }

  void SetUp() override {
    PlayTest::SetUp();
    if (io_file_type(std::string(GLIMMER_GAME_DIR) + "/MANIFEST") != 1)
      GTEST_SKIP() << "the game folder is written by the game_data target";
    gfx_draw_log_enable(false);
  }

  static std::string lines(const std::vector<std::string>& log) {
    std::string text;
    for (const std::string& line : log) text += line + "\n";
    return text;
  }
};

TEST_F(PlaythroughTest, FollowsTheWalkthroughFromANewGameToTheOutro) {
  startNewGame();
  WalkthroughBot bot;
  ASSERT_TRUE(bot.settle()) << bot.failure;

  for (int32_t row = 0; row < kNumberOfHintRows; ++row) {
    if (row == kSaveBeforeRow) {
      ASSERT_TRUE(bot.saveAndLeave()) << bot.failure;
      menuChoosesPlay();
      frame();
      ASSERT_EQ(gGameState, kStatePlay);
      ASSERT_TRUE(bot.settle()) << bot.failure;
    }
    ASSERT_TRUE(bot.playRow(row)) << bot.failure << "\n" << lines(bot.log) << bot.framesRun << " frames";
  }
  std::cout << lines(bot.log) << bot.framesRun << " frames\n";
  for (int32_t row = 0; row < kNumberOfHintRows; ++row)
    EXPECT_EQ(gGameLogic->logicHint[static_cast<size_t>(row)].status, 1) << row;
  for (int32_t row : kItemUseRows) {
    EXPECT_GE(bot.rowHand[static_cast<size_t>(row)], 0) << "row " << row << " was not done with an item";
  }

  ASSERT_TRUE(bot.playEnding()) << bot.failure;
  EXPECT_EQ(gGameState, kStateOutro);
  EXPECT_EQ(gGameLogic->gameFinished, 1);
}

}  // namespace
