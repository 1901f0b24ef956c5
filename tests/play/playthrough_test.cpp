// The whole game on the generated game folder, played by a bot that follows
// the hint walkthrough row by row from a new game chosen in the menu, saves
// and continues halfway, and reaches the outro. What each row did is its
// golden trace (tests/fixtures/golden/walkthrough.txt).

#include <iostream>
#include <memory>

#include "logic/hint_table.h"
#include "play_fixture.h"
#include "support/golden.h"
#include "walkthrough_bot.h"
#include "walkthrough_trace.h"
#include "support/game_folder.h"

namespace {

constexpr int32_t kSaveBeforeRow = 86;  // halfway: leave through the menu, continue
constexpr const char* kTraceFixture = "walkthrough.txt";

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
    REQUIRE_GAME_FOLDER();
    gfx_draw_log_enable(false);
    bot = std::make_unique<WalkthroughBot>();
    bot->afterFrame = [this] { trace.afterFrame(); };
  }

  static std::string lines(const std::vector<std::string>& log) {
    std::string text;
    for (const std::string& line : log) text += line + "\n";
    return text;
  }

  // The "... not loaded: <name>" lines of the play, but a numbered frame's
  // PNG asked for first where its JPEG loads then.
  std::vector<std::string> missingFiles() const {
    const std::string picture = "picture not loaded: ";
    std::vector<std::string> missing;
    for (const std::string& line : printed) {
      if (line.find(" not loaded: ") == std::string::npos) continue;
      const bool png = line.rfind(picture, 0) == 0 && line.size() > 4 && line.compare(line.size() - 4, 4, ".png") == 0;
      if (png && !printedLine(line.substr(0, line.size() - 4) + ".jpg")) continue;
      missing.push_back(line);
    }
    return missing;
  }

  // The bot's log lines since the last call, into the trace.
  void noteBotLog() {
    for (; noted < bot->log.size(); ++noted) trace.note("bot " + bot->log[noted]);
  }

  void playToTheOutro() {
    trace.begin("start");
    ASSERT_TRUE(bot->settle()) << bot->failure;
    for (int32_t row = 0; row < kNumberOfHintRows; ++row) {
      if (row == kSaveBeforeRow) {
        trace.begin("save and continue");
        ASSERT_TRUE(bot->saveAndLeave()) << bot->failure;
        menuChoosesPlay();
        frame();
        trace.afterFrame();
        ASSERT_EQ(gGameState, kStatePlay);
        ASSERT_TRUE(bot->settle()) << bot->failure;
        noteBotLog();
      }
      const THintSystem& hint = gGameLogic->logicHint[static_cast<size_t>(row)];
      trace.begin("row " + txt_from_int(row) + " (" + std::string(1, kHintTable[static_cast<size_t>(row)].by) +
                  ") in location " + txt_from_int(hint.sceneLocationId) + (hint.status == 1 ? ", done before" : ""));
      ASSERT_TRUE(bot->playRow(row)) << bot->failure << "\n" << lines(bot->log) << bot->framesRun << " frames";
      noteBotLog();
    }
    std::cout << lines(bot->log) << bot->framesRun << " frames\n";
    for (int32_t row = 0; row < kNumberOfHintRows; ++row)
      EXPECT_EQ(gGameLogic->logicHint[static_cast<size_t>(row)].status, 1) << row;
    for (int32_t row : kItemUseRows) {
      EXPECT_GE(bot->rowHand[static_cast<size_t>(row)], 0) << "row " << row << " was not done with an item";
    }

    trace.begin("ending");
    ASSERT_TRUE(bot->playEnding()) << bot->failure;
    EXPECT_EQ(gGameState, kStateOutro);
    EXPECT_EQ(gGameLogic->gameFinished, 1);
  }

  std::unique_ptr<WalkthroughBot> bot;  // reads the game folder's level files
  WalkthroughTrace trace;
  size_t noted = 0;
};

TEST_F(PlaythroughTest, FollowsTheWalkthroughFromANewGameToTheOutroAsItsGoldenTrace) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  playToTheOutro();
  // A play that failed compares what it did so far, so the trace shows where
  // it went another way, but never writes the fixture.
  const std::string text = trace.finish();
  if (!HasFailure() || !golden_rewrite_mode()) {
    EXPECT_TRUE(matches_golden(kTraceFixture, text));
  }
  EXPECT_EQ(missingFiles(), std::vector<std::string>{});
}

}  // namespace
