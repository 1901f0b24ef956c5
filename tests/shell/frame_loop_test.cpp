// The frame loop: one t per frame, the focus test, uncaught errors, and the
// window's close button.

#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/exceptions.h"
#include "frontend/menu.h"
#include "platform/gfx.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "state/game_sounds.h"
#include "state/settings.h"
#include "shell_fixture.h"
#include "support/error_box_watch.h"
#include "support/sound_files.h"

namespace {
// Each test swaps this subclass in for the game so it can see the t given to update and draw and
// the clock as drawing starts; both overrides end by calling TGame's own method, so a frame still
// does its normal work.
class RecordingGame : public TGame {
public:
  int32_t updateGame(float t) override {
    updates.push_back(t);
    // Moves the clock forward inside the update to stand for time that passes while a frame runs;
    // the default of 0 leaves the clock still.
    sys_clock_advance_ms(advanceDuringUpdate);
    return TGame::updateGame(t);
  }
  int32_t drawGame(float t) override {
    draws.push_back(t);
    clockWhileDrawing.push_back(sys_clock_ms());
    return TGame::drawGame(t);
  }
  std::vector<float> updates, draws;
  std::vector<int32_t> clockWhileDrawing;
  int32_t advanceDuringUpdate = 0;
};

class FrameLoopTest : public ShellTest {
protected:
  // Settings and both sound files are written before startGame so they exist when the game starts;
  // only then is gGame swapped for the recording game.
  void SetUp() override {
    ShellTest::SetUp();
    game.write("sounds/music0.ogg", make_ogg_bytes(22050, 1, 22050 * 2));
    game.write("sounds/wrong.ogg", make_ogg_bytes(22050, 1, 22050));
    writeSettings("0\r\n8\r\n6\r\n");
    startGame();
    auto recording = std::make_shared<RecordingGame>();
    // The recording game takes over the menu of the game that startGame built, so menu code run by
    // later frames still has a menu to act on.
    recording->myMenu = gGame->myMenu;
    gGame = recording;
    game_ = recording.get();
    // The audio log starts only after startup, so musicCalls counts only the pauses and resumes
    // the frames in a test cause.
    snd_set_log(true);
  }
  // Pauses and resumes of the music channel in the audio log.
  int musicCalls(const std::string& call) const {
    int n = 0;
    // The comparison yields true or false, adding 1 or 0, so n counts the entries for this call on
    // the music channel and ignores every other channel.
    for (const SndLogEntry& e : soundCalls(call)) n += e.channel == gSounds->channelMusic->Id();
    return n;
  }
  // The shared pointer in gGame keeps the object alive; this raw pointer only lets tests read what
  // was recorded.
  RecordingGame* game_ = nullptr;
};

TEST_F(FrameLoopTest, UpdateAndDrawGetTheSameTimeOncePerFrame) {
  sys_clock_set_ms(123456);
  const int64_t flips = headless_flips();
  runFrame();
  runFrame();  // the same millisecond: the same t
  // The step takes effect after the frame that is running, so the third frame still sees 123456
  // and the fourth sees 123456 + 17 = 123473.
  headless_set_frame_step_ms(17);
  runFrame();
  runFrame();
  const std::vector<float> expected = {123456.0f, 123456.0f, 123456.0f, 123473.0f};
  EXPECT_EQ(game_->updates, expected);
  EXPECT_EQ(game_->draws, expected);
  // One flip per frame, four frames, including the two that share a millisecond.
  EXPECT_EQ(headless_flips() - flips, 4);
}

TEST_F(FrameLoopTest, TheClockStaysAtTheFrameTimeUntilTheDrawingIsDone) {
  sys_clock_set_ms(2000);
  game_->advanceDuringUpdate = 30;  // time that passes while the frame runs
  runFrame();
  runFrame();
  // Frame one draws at 2000 although its update moved the clock to 2030; frame two starts at 2030,
  // draws there, and its update leaves the clock at 2060.
  EXPECT_EQ(game_->clockWhileDrawing, (std::vector<int32_t>{2000, 2030}));
  EXPECT_EQ(sys_clock_ms(), 2060);
}

TEST_F(FrameLoopTest, TheFrameTimeIsTheClockAsASingleReal) {
  // A float has 24 bits of mantissa, so 16777217 rounds to the nearest even neighbour, 16777216.
  sys_clock_set_ms(16777217);  // 2^24 + 1 has no exact float
  runFrame();
  EXPECT_EQ(game_->updates.at(0), 16777216.0f);
}

TEST_F(FrameLoopTest, LosingTheFocusPausesTheMusicOnceAndReturningResumesIt) {
  const Channel music = gSounds->channelMusic;
  runFrame();
  EXPECT_EQ(gFocusLost, 0);
  headless_set_focus(false);
  // Five frames without focus give one rise of gFocusLost and one pause, not one per frame.
  for (int i = 0; i < 5; ++i) runFrame();
  EXPECT_EQ(gFocusLost, 1);
  EXPECT_EQ(musicCalls("pause"), 1);
  EXPECT_EQ(music->Playing(), 0);

  // Effects and the game go on meanwhile.
  gSounds->playSoundOnChannel(gSounds->soundWrong, 6);
  runFrame();
  EXPECT_EQ(gSounds->channelFX->Playing(), 1);
  // 1 frame before losing focus, 5 while it was lost and 1 after the effect: 7 updates, so the
  // game kept running unfocused.
  EXPECT_EQ(game_->updates.size(), 7u);

  headless_set_focus(true);
  for (int i = 0; i < 5; ++i) runFrame();
  EXPECT_EQ(gFocusLost, 0);
  EXPECT_EQ(musicCalls("resume"), 1);
  EXPECT_EQ(musicCalls("pause"), 1);
  EXPECT_EQ(music->Playing(), 1);
}

TEST_F(FrameLoopTest, TheFocusTestComparesWithTheWindowOfTheLastOpen) {
  headless_set_focus(false);
  runFrame();
  runFrame();
  EXPECT_EQ(gFocusLost, 1);
  const intptr_t old = gFocusWindow;
  // With the stored window changed, the focus test no longer matches the window that regained
  // focus, so gFocusLost stays at 1 and no resume is logged.
  gFocusWindow = old + 1;  // a window that is not ours
  headless_set_focus(true);
  runFrame();
  runFrame();
  EXPECT_EQ(gFocusLost, 1);
  EXPECT_EQ(musicCalls("resume"), 0);
}

// Runs body under runGuarded and returns the status carried by ExitRequested, or -1 when nothing
// asks to exit; err receives what was written to stderr meanwhile.
int exitStatusOf(const std::function<void()>& body, std::string& err) {
  testing::internal::CaptureStderr();
  int status = -1;
  try {
    runGuarded(body);
  } catch (const ExitRequested& e) {
    status = e.status;
  }
  err = testing::internal::GetCapturedStderr();
  return status;
}

TEST_F(FrameLoopTest, AnUncaughtErrorEndsTheProgramWithStatus255AndItsText) {
  struct Case {
    const char* what;
    std::function<void()> body;
    const char* text;
  };
  // One case each for a game exception, a standard exception and a thrown value of another type,
  // which is reported with a fixed text.
  const Case cases[] = {
      {"game exception", [] { throw TRuntimeException("Stream is not writeable"); }, "Stream is not writeable"},
      {"standard exception", [] { throw std::runtime_error("out of range"); }, "out of range"},
      {"anything else", [] { throw 42; }, "unknown exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string err;
    EXPECT_EQ(exitStatusOf(c.body, err), 255);
    EXPECT_NE(err.find(c.text), std::string::npos) << err;
  }
  std::string err;
  EXPECT_EQ(exitStatusOf([] {}, err), -1);  // a body that returns ends nothing
}

TEST_F(FrameLoopTest, AnUncaughtErrorIsOnStandardErrorOnceBeforeTheBoxShows) {
  ErrorBoxWatch watch;
  std::string err;
  EXPECT_EQ(exitStatusOf([] { throw TRuntimeException("Stream is not writeable"); }, err), 255);
  // The watch sees one box with the message; errBefore shows the text was already on stderr when
  // the box opened, and the empty capture shows nothing was written after it.
  ASSERT_EQ(watch.boxes.size(), 1u);
  EXPECT_EQ(watch.boxes[0].text, "Stream is not writeable");
  EXPECT_THAT(watch.boxes[0].errBefore, testing::EndsWith("Stream is not writeable\n"));
  EXPECT_EQ(err, "");
}

TEST_F(FrameLoopTest, TheCloseButtonAsksFirstAndYesEndsTheProgram) {
  gGameState = kStateMenu;
  gMenuScreen = kMenuMain;
  headless_request_close();
  // The first frame only picks up the close request; the second shows the exit screen, and the
  // display is still open.
  runFrame();  // the request arrives with this frame's drain
  runFrame();
  EXPECT_EQ(gMenuScreen, kMenuExit);
  EXPECT_EQ(gfx_display_open(), 1);

  headless_click_layout(540, 300);  // yes
  int status = -1;
  try {
    // Up to 20 frames of 20 ms each give the exit screen time to act on the click; the loop ends
    // early when ExitRequested is thrown with status 0.
    for (int i = 0; i < 20; ++i) {
      sys_clock_advance_ms(20);
      runFrame();
    }
  } catch (const ExitRequested& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(gfx_display_open(), 0);
}
}  // namespace
