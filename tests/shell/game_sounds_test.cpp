// TGameSounds: the fifty effect files, the tracks, channels and volumes.

#include "state/game_sounds.h"
#include "platform/text.h"
#include "shell_fixture.h"
#include "support/fixture_files.h"
#include "support/sound_files.h"

namespace {
class GameSoundsTest : public ShellTest {
protected:
  // A sound of `ms` milliseconds at 8000 Hz under sounds/.
  void writeSound(const std::string& file, int32_t ms) { game.write("sounds/" + file, make_wav_bytes(8000, 1, 16, 8 * ms)); }
  // A fresh TGameSounds for each test, so earlier loads and channels never carry over.
  TGameSounds sounds;
};

// The fixture list of the effects (field name, file) in field order, kept
// apart from the code's own table.
std::vector<std::pair<std::string, std::string>> effectFileList() {
  std::vector<std::pair<std::string, std::string>> rows;
  // Empty lines and lines starting with '#' are skipped; the field name runs up to the first space
  // and the file name is everything after it.
  for (const std::string& line : txt_split(fixture_bytes("sounds/effect_files.txt"), "\n")) {
    if (line.empty() || line[0] == '#') continue;
    const size_t blank = line.find(' ');
    rows.emplace_back(line.substr(0, blank), line.substr(blank + 1));
  }
  return rows;
}

TEST_F(GameSoundsTest, LoadSoundsAsksForExactlyTheFiftyEffectFilesInFieldOrder) {
  const auto list = effectFileList();
  ASSERT_EQ(list.size(), 50u);
  for (const auto& [field, file] : list) writeSound(file, 10);
  sounds.loadSounds();
  const std::vector<SndLogEntry> loads = soundCalls("load");
  ASSERT_EQ(loads.size(), list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(loads[i].path, "sounds\\" + list[i].second) << list[i].first;
    // kEffectFiles is read by index as a member pointer, so this check holds only while the
    // fixture lists the effects in the same order as that table.
    const Sound& held = sounds.*kEffectFiles[i].field;
    ASSERT_NE(held, nullptr) << list[i].first;
    EXPECT_EQ(held->Path(), "sounds\\" + list[i].second) << list[i].first;
  }
}

TEST_F(GameSoundsTest, EachEffectLandsInItsOwnField) {
  writeSound("wrong.ogg", 10);
  writeSound("winmg.ogg", 20);
  sounds.loadSounds();
  ASSERT_NE(sounds.soundWrong, nullptr);
  ASSERT_NE(sounds.soundWin, nullptr);
  EXPECT_EQ(sounds.soundWrong->Path(), "sounds\\wrong.ogg");
  EXPECT_EQ(sounds.soundWin->Path(), "sounds\\winmg.ogg");
  // Only two of the files exist; the others load as null without failing loadSounds.
  EXPECT_EQ(sounds.soundHint, nullptr);  // missing: silent
}

TEST_F(GameSoundsTest, MusicFilesAreTheThreeTracks) {
  sounds.loadMenuMusic();
  sounds.loadMusic();
  const std::vector<SndLogEntry> loads = soundCalls("load");
  // The menu track is requested first, then the two game tracks, each under sounds\.
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[0].path, "sounds\\music0.ogg");
  EXPECT_EQ(loads[1].path, "sounds\\music1_1.ogg");
  EXPECT_EQ(loads[2].path, "sounds\\music2_2.ogg");
}

TEST_F(GameSoundsTest, EffectVolumesAreTheLevelOverTenClampedAtTheChannel) {
  writeSound("click1.wav", 100);
  sounds.loadSounds();
  // The volume is level / 10, clamped to 0..1 by the channel: 12 gives 1.2 and plays at 1.0, and
  // -1 gives -0.1 and plays at 0.0.
  const std::pair<int32_t, float> cases[] = {{0, 0.0f}, {6, 0.6f}, {8, 0.8f}, {10, 1.0f}, {12, 1.0f}, {-1, 0.0f}};
  for (const auto& [level, volume] : cases) {
    sounds.playSoundOnChannel(sounds.soundClick, level);
    EXPECT_EQ(sounds.channelFX->Volume(), volume) << level;
    EXPECT_EQ(sounds.channelFX->Playing(), 1);
  }
  EXPECT_EQ(levelToVolume(8), 0.8f);
  EXPECT_EQ(levelToVolume(12), 1.2f);  // the level itself is kept; the channel clamps
}

TEST_F(GameSoundsTest, AnEffectIsCuedSetAndResumed) {
  writeSound("hint.ogg", 100);
  sounds.loadSounds();
  snd_set_log(true);
  sounds.playSoundOnChannel(sounds.soundHint, 6);
  // The log is switched on after loading, so it holds only the three calls of one play, in the
  // order cue, volume, resume.
  ASSERT_EQ(snd_log().size(), 3u);
  EXPECT_EQ(snd_log()[0].call, "cue");
  EXPECT_EQ(snd_log()[1].call, "volume");
  EXPECT_EQ(snd_log()[1].value, 0.6f);
  EXPECT_EQ(snd_log()[2].call, "resume");
  EXPECT_EQ(snd_log()[0].channel, sounds.channelFX->Id());
}

TEST_F(GameSoundsTest, TwoEffectsInOneFrameBothPlayToTheirEnd) {
  writeSound("wrong.ogg", 300);
  writeSound("hint.ogg", 500);
  sounds.loadSounds();
  sounds.playSoundOnChannel(sounds.soundWrong, 6);
  const Channel first = sounds.channelFX;
  sounds.playSoundOnChannel(sounds.soundHint, 6);
  // The second effect gets a new channel, so the first is not cut short.
  EXPECT_NE(sounds.channelFX, first);
  EXPECT_EQ(sounds.channelFX->SoundOf(), sounds.soundHint);
  // wrong.ogg lasts 300 ms and stops at 299 + 1; hint.ogg lasts 500 ms and stops after another
  // 200.
  sys_clock_advance_ms(299);
  EXPECT_EQ(first->Playing(), 1);
  EXPECT_EQ(sounds.channelFX->Playing(), 1);
  sys_clock_advance_ms(1);
  EXPECT_EQ(first->Playing(), 0);
  EXPECT_EQ(sounds.channelFX->Playing(), 1);
  sys_clock_advance_ms(200);
  EXPECT_EQ(sounds.channelFX->Playing(), 0);
}

TEST_F(GameSoundsTest, AMissingEffectPlaysSilently) {
  sounds.loadSounds();
  sounds.playSoundOnChannel(sounds.soundWin, 6);
  // A null sound still gets a channel, which plays nothing.
  ASSERT_NE(sounds.channelFX, nullptr);
  EXPECT_EQ(sounds.channelFX->Playing(), 0);
}

TEST_F(GameSoundsTest, PlayingATrackStopsTheOldOneAndPicksByNumber) {
  writeSound("music0.ogg", 1000);
  writeSound("music1_1.ogg", 1000);
  writeSound("music2_2.ogg", 1000);
  sounds.loadMenuMusic();
  sounds.loadMusic();
  // Tracks 1 and 2 pick their own sound; 0 and any number out of range, such as 7 or -1, fall back
  // to musicSound0.
  const std::pair<int32_t, Sound TGameSounds::*> cases[] = {{1, &TGameSounds::musicSound1},
                                                            {2, &TGameSounds::musicSound2},
                                                            {0, &TGameSounds::musicSound0},
                                                            {7, &TGameSounds::musicSound0},
                                                            {-1, &TGameSounds::musicSound0}};
  for (const auto& [track, field] : cases) {
    const Channel old = sounds.channelMusic;
    sounds.playMusicOnChannel(track);
    EXPECT_EQ(sounds.channelMusic->SoundOf(), sounds.*field) << track;
    EXPECT_EQ(sounds.channelMusic->Playing(), 1);
    EXPECT_EQ(sounds.channelMusic->Volume(), 1.0f);  // the caller sets the volume
    if (old) {
      EXPECT_TRUE(old->Finished());
    }
  }
  // The first play has no old channel to stop, so five plays give four stops.
  EXPECT_EQ(soundCalls("stop").size(), 4u);
}

TEST_F(GameSoundsTest, PauseAndResumeBeforeAnyTrackDoNothing) {
  sounds.pauseMusic();
  sounds.resumeMusic();
  // With no track played yet, pause and resume leave channelMusic null and write nothing to the
  // log.
  EXPECT_EQ(sounds.channelMusic, nullptr);
  EXPECT_TRUE(snd_log().empty());
}

TEST_F(GameSoundsTest, PauseAndResumeActOnTheMusicOnly) {
  writeSound("music0.ogg", 1000);
  writeSound("wrong.ogg", 1000);
  sounds.loadMenuMusic();
  sounds.loadSounds();
  sounds.playMusicOnChannel(0);
  sounds.playSoundOnChannel(sounds.soundWrong, 6);
  sounds.pauseMusic();
  EXPECT_EQ(sounds.channelMusic->Playing(), 0);
  // Pausing the music leaves the effect channel playing, and resuming restarts the music.
  EXPECT_EQ(sounds.channelFX->Playing(), 1);
  sounds.resumeMusic();
  EXPECT_EQ(sounds.channelMusic->Playing(), 1);
}

TEST_F(GameSoundsTest, ANewObjectHoldsNothing) {
  EXPECT_EQ(sounds.soundSteps, nullptr);
  EXPECT_EQ(sounds.channelFX, nullptr);
  EXPECT_EQ(sounds.musicSound0, nullptr);
  EXPECT_EQ(sounds.timeSinceMusicStopped, 0.0f);
  EXPECT_EQ(sounds.timeLastCheck, 0.0f);
  EXPECT_EQ(sounds.musicPlaying, 0);
}
}  // namespace
