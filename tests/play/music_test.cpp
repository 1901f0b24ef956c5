// The music timer: a track that ended is followed, 60 one-second ticks
// after the stop was seen, by the track of musicProgress.

#include "play_fixture.h"

namespace {
class MusicTest : public PlayTest {
protected:
  // Plays the frames until the menu track, started by start-up, has ended
  // and the timer has seen it.
  void letTheTrackEnd() {
    sys_clock_advance_ms(kMusicLengthMs + 50);
    frame();
  }
  // The window gains or loses the focus before the next frame.
  static void moveFocus(bool focused) {
    headless_set_focus(focused);
    gfx_flip(-1);
  }
};

TEST_F(MusicTest, TheNextTrackStartsOnTheSixtiethTickAfterTheStop) {
  struct Case {
    int32_t progress;
    const char* file;
  };
  for (const Case& c :
       {Case{1, "music1_1.ogg"}, Case{2, "music2_2.ogg"}, Case{0, "music0.ogg"}, Case{7, "music0.ogg"}}) {
    SCOPED_TRACE(c.progress);
    ASSERT_NO_FATAL_FAILURE(startNewGame());
    frame();
    EXPECT_EQ(gSounds->musicPlaying, 1);  // still playing
    letTheTrackEnd();
    ASSERT_EQ(gSounds->musicPlaying, 0);
    const float stopSeen = static_cast<float>(sys_clock_ms());
    EXPECT_EQ(gSounds->timeLastCheck, stopSeen);
    gGameLogic->musicProgress = c.progress;
    gSettings->audioVolumeMusic = 4;
    const int plays = soundCalls("play", c.file);
    for (int tick = 1; tick < 60; ++tick) {
      sys_clock_advance_ms(999);
      frame();  // no tick
      sys_clock_advance_ms(1);
      frame();
      ASSERT_EQ(gSounds->timeSinceMusicStopped, static_cast<float>(tick));
    }
    EXPECT_EQ(gSounds->musicPlaying, 0);
    EXPECT_FALSE(printedLine("incep melodie noua"));
    sys_clock_advance_ms(1000);
    frame();
    EXPECT_TRUE(printedLine("incep melodie noua"));
    EXPECT_EQ(gSounds->musicPlaying, 1);
    EXPECT_EQ(soundCalls("play", c.file), plays + 1);
    ASSERT_NE(gSounds->channelMusic, nullptr);
    EXPECT_EQ(gSounds->channelMusic->Volume(), 0.4f);
    printed.clear();
  }
}

TEST_F(MusicTest, ATrackPausedInTheBackgroundHasNotEnded) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  moveFocus(false);
  frame();  // the frame loop pauses the music
  ASSERT_EQ(gFocusLost, 1);
  letTheTrackEnd();
  EXPECT_EQ(gSounds->musicPlaying, 1);
  // Back in front: the track plays on to its end, and only then is it seen.
  moveFocus(true);
  frame();
  ASSERT_EQ(gFocusLost, 0);
  EXPECT_EQ(gSounds->musicPlaying, 1);
  letTheTrackEnd();
  EXPECT_EQ(gSounds->musicPlaying, 0);
}

TEST_F(MusicTest, ATrackDueWhileInTheBackgroundWaitsPausedForTheFocus) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  letTheTrackEnd();
  ASSERT_EQ(gSounds->musicPlaying, 0);
  moveFocus(false);
  frame();
  ASSERT_EQ(gFocusLost, 1);
  for (int tick = 1; tick <= 60; ++tick) {
    sys_clock_advance_ms(1000);
    frame();
  }
  ASSERT_TRUE(printedLine("incep melodie noua"));
  ASSERT_NE(gSounds->channelMusic, nullptr);
  EXPECT_EQ(gSounds->channelMusic->Playing(), 0);  // silent in the background
  EXPECT_TRUE(gSounds->channelMusic->Paused());
  sys_clock_advance_ms(kMusicLengthMs + 50);
  frame();
  EXPECT_EQ(gSounds->musicPlaying, 1);  // not ended while it waited
  moveFocus(true);
  frame();
  EXPECT_EQ(gFocusLost, 0);
  EXPECT_EQ(gSounds->channelMusic->Playing(), 1);
}

TEST_F(MusicTest, AStopSeenOnlyAfterTheFocusReturnsIsCountedFromThen) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  sys_clock_advance_ms(kMusicLengthMs + 50);  // the track has just ended
  moveFocus(false);
  frames(3);
  EXPECT_EQ(gSounds->musicPlaying, 1);
  sys_clock_advance_ms(5000);
  moveFocus(true);
  frame();
  EXPECT_EQ(gSounds->musicPlaying, 0);
  EXPECT_EQ(gSounds->timeLastCheck, static_cast<float>(sys_clock_ms()));
  EXPECT_EQ(gSounds->timeSinceMusicStopped, 0.0f);
}
}  // namespace
