// The mixer on the virtual clock: loading, channel states, timing, volume
// clamping, inert channels, voices that outlive their handles, the call log.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <thread>
#include <tuple>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/log.h"
#include "platform/media/audio_sound_data.h"
#include "platform/media/preload.h"
#include "support/crafted_ogg.h"
#include "support/fixture_files.h"
#include "support/sound_files.h"
#include "support/temp_dir.h"
#include "tools/encoders/encoders.h"

namespace {
// Exercises the sound layer on a virtual clock: each test writes sound files into a temporary game
// folder, loads them by backslash game paths, and checks lengths, refusals, channel states,
// timing, volume clamping and the call log. SetUp makes the clock virtual and starts it at 5000
// ms, so the channel tests advance it by hand and see exact millisecond boundaries. Every printed
// line is captured into `printed`, where tests look for the "sound not loaded" messages, and the
// call log is on, so snd_log() holds each test's calls. TearDown forgets cached loads, so no
// decoded sound or logged failure carries into the next test. Only the last test switches to the
// real clock and an opened device.
class AudioTest : public ::testing::Test {
protected:
  void SetUp() override {
    sys_clock_use_virtual(true);
    sys_clock_set_ms(5000);
    io_set_game_folder(dir.path().string());
    snd_set_log(true);
    // The lambda captures the fixture, so TearDown must remove it before the fixture and its
    // `printed` vector are destroyed.
    io_set_print_capture([this](const std::string& line) { printed.push_back(line); });
  }
  void TearDown() override {
    // Without this, a sound decoded or a failure printed in one test would be reused or stay
    // silent in the next, as AfterMediaForgetLoadsSoundsLoadAsAtTheStart shows.
    media_forget_loads();
    io_set_print_capture(nullptr);
    snd_set_log(false);
  }

  // Writes under the temporary folder with a forward-slash path but loads by the game's backslash
  // path. The folder was made the game folder in SetUp, so the two name the same file.
  Sound load(const std::string& name, const std::string& bytes) {
    dir.write("sounds/" + name, bytes);
    return snd_load_sound("sounds\\" + name, 0);
  }

  // Built before SetUp runs, so its path can be handed to io_set_game_folder there. Removed with
  // the fixture after TearDown.
  TempDir dir;
  std::vector<std::string> printed;
};

// 22050 frames at 22050 Hz: one second.
std::string oneSecondWav() { return make_wav_bytes(22050, 1, 16, 22050); }

TEST_F(AudioTest, WavFormsLoadWithTheirLength) {
  struct Case {
    int32_t rate, channels, bits, frames;
  };
  // The cases include the edges of a single frame (8000 Hz stereo, 8 bit) and of no frames at all,
  // which must still load with a length of 0.
  for (const Case& c : {Case{22050, 1, 8, 100}, Case{44100, 2, 16, 44100}, Case{8000, 2, 8, 1}, Case{48000, 1, 16, 0}}) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " ch, " << c.bits << " bit");
    const Sound s = load("tone.wav", make_wav_bytes(c.rate, c.channels, c.bits, c.frames));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Rate(), c.rate);
    EXPECT_EQ(s->Channels(), c.channels);
    EXPECT_EQ(s->Frames(), c.frames);
    EXPECT_EQ(s->Path(), "sounds\\tone.wav");
  }
}

// Float, ADPCM, 24 and 32 bits and the two laws as SoX writes them
// (tests/fixtures/sounds/wav/; their samples: wav_forms_test.cpp).
TEST_F(AudioTest, WavFormsOfASoundToolLoad) {
  for (const char* name : {"pcm24.wav", "pcm32_stereo.wav", "float_stereo.wav", "alaw.wav", "ulaw.wav", "ima.wav",
                           "ima_stereo.wav", "ms.wav", "ms_stereo.wav"}) {
    SCOPED_TRACE(name);
    const Sound s = load(name, fixture_bytes(std::string("sounds/wav/") + name));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Rate(), 8000);
    // Only the fixtures with "stereo" in the name have two channels. All of them last 75 ms at
    // 8000 Hz, that is 600 frames.
    EXPECT_EQ(s->Channels(), std::string(name).find("stereo") != std::string::npos ? 2 : 1);
    EXPECT_EQ(s->LengthMs(), 75);
  }
  // None of these forms may print a warning or a "sound not loaded" line.
  EXPECT_EQ(printed, std::vector<std::string>());
}

TEST_F(AudioTest, OggLoadsWithItsExactLength) {
  const Sound s = load("music0.ogg", make_ogg_bytes(44100, 2, 30000));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Rate(), 44100);
  EXPECT_EQ(s->Channels(), 2);
  EXPECT_EQ(s->Frames(), 30000);
  EXPECT_EQ(s->LengthMs(), 681);  // 30000 / 44.1 = 680.3, rounded up
}

TEST_F(AudioTest, ReadersDeliverEveryFrameOnce) {
  for (const std::string& bytes : {make_ogg_bytes(22050, 1, 5000), make_wav_bytes(11025, 2, 8, 777)}) {
    // The extension is chosen from the bytes: only the Ogg data begins with the capture pattern
    // "OggS".
    const Sound s = load(bytes.compare(0, 4, "OggS") == 0 ? "a.ogg" : "a.wav", bytes);
    ASSERT_NE(s, nullptr);
    auto reader = static_cast<const TSoundData&>(*s).OpenReader();
    ASSERT_NE(reader, nullptr);
    // Sized for 300 frames of two channels, the most either sound has, so a read of 300 frames
    // never overruns it.
    std::vector<float> buffer(2 * 300);
    int64_t total = 0;
    for (int32_t n; (n = reader->Read(buffer.data(), 300)) > 0;) {
      total += n;
      for (float v : buffer) EXPECT_LE(std::fabs(v), 1.0f);
    }
    // Summing every read must give exactly Frames(), so no frame is dropped or repeated. The extra
    // read after the end must give 0, not an error or a replay.
    EXPECT_EQ(total, s->Frames());
    EXPECT_EQ(reader->Read(buffer.data(), 300), 0);
  }
}

// Bytes of a valid mono 16-bit WAV with one field replaced.
std::string patched(size_t at, const std::string& bytes) {
  // The offsets passed in follow the canonical 44-byte WAV header: 8 "WAVE", 16 fmt size, 20
  // format tag, 22 channels, 24 rate, 32 block align, 36 the data chunk's id.
  std::string wav = make_wav_bytes(8000, 1, 16, 100);
  wav.replace(at, bytes.size(), bytes);
  return wav;
}

TEST_F(AudioTest, BrokenWavFilesGiveNoSound) {
  const std::string wav = make_wav_bytes(8000, 1, 16, 100);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each case breaks one rule. "data before format" is a RIFF whose first chunk is an empty data
  // chunk, followed by the fmt chunk taken from bytes 12 to 35. The last case renames the data
  // chunk to "junk" and cuts the file at 44 bytes, so that chunk's 200-byte size runs past the
  // end.
  const Case cases[] = {
      {"empty file", ""},
      {"RIFF header only", wav.substr(0, 12)},
      {"not WAVE", patched(8, "AVI ")},
      {"format chunk past the end", wav.substr(0, 30)},
      {"format chunk size huge", patched(16, std::string("\xff\xff\xff\x7f", 4))},
      {"format chunk too short", patched(16, std::string("\x08\0\0\0", 4))},
      {"float of 16 bits", patched(20, std::string("\x03\0", 2))},
      {"MS ADPCM of 16 bits", patched(20, std::string("\x02\0", 2))},
      {"three channels", patched(22, std::string("\x03\0", 2))},
      {"no channels", patched(22, std::string("\0\0", 2))},
      {"rate 0", patched(24, std::string("\0\0\0\0", 4))},
      {"block align wrong", patched(32, std::string("\x04\0", 2))},
      {"block align 0", patched(32, std::string("\0\0", 2))},
      {"no data chunk", wav.substr(0, 36)},
      {"data before format", "RIFF" + std::string("\x24\0\0\0", 4) + "WAVEdata" + std::string(4, '\0') + wav.substr(12, 24)},
      {"a chunk size that runs past the end", patched(36, "junk") .substr(0, 44)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case must be refused with no sound at all, never a partly read one.
    EXPECT_EQ(load("broken.wav", c.bytes), nullptr);
  }
}

TEST_F(AudioTest, WavDataLongerThanTheFileIsCutToWholeFrames) {
  std::string wav = make_wav_bytes(8000, 2, 16, 100);  // 4 bytes a frame
  // The 100 frames take 400 bytes. Cutting 6 leaves 394 bytes, 98.5 frames, and the half frame is
  // dropped, giving 98.
  wav.resize(wav.size() - 6);                           // 98.5 frames left
  const Sound s = load("short.wav", wav);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Frames(), 98);
}

// A block size below the frame's, as some writers give, reads whole frames.
TEST_F(AudioTest, WavBlockAlignBelowTheFrameSizeReadsWholeFrames) {
  for (const int32_t blockAlign : {1, 2, 3}) {
    SCOPED_TRACE(blockAlign);
    std::string wav = make_wav_bytes(8000, 2, 16, 100);  // 4 bytes a frame
    // Overwrites the low byte of the block-align field with 1, 2 or 3, each below the 4-byte
    // frame. All 100 frames must still be read.
    wav[32] = static_cast<char>(blockAlign);
    const Sound s = load("blocks.wav", wav);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Frames(), 100);
  }
}

TEST_F(AudioTest, WavSkipsOtherChunksWithTheirPadding) {
  std::string wav = make_wav_bytes(8000, 1, 8, 10);
  // An odd-sized "LIST" chunk with its pad byte between "fmt " and "data".
  wav.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));
  const Sound s = load("list.wav", wav);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Frames(), 10);
}

TEST_F(AudioTest, DamagedOggNeverLoadsOrPlaysBeyondItsData) {
  const std::string ogg = make_ogg_bytes(22050, 1, 20000);
  std::string flipped = ogg;
  // Inverts every 97th byte from a third of the way in, leaving the headers at the start intact.
  for (size_t i = flipped.size() / 3; i < flipped.size(); i += 97) flipped[i] = static_cast<char>(~flipped[i]);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"capture pattern only", "OggS"},
      {"garbage after the pattern", "OggS" + std::string(200, '\x5a')},
      {"headers cut", ogg.substr(0, 60)},
      {"first half", ogg.substr(0, ogg.size() / 2)},
      {"bytes flipped", flipped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Sound s = load("damaged.ogg", c.bytes);
    // Damaged data may be refused, at load or when opening a reader. What this test asks is only
    // that whatever loads stays bounded.
    if (!s) continue;
    auto reader = static_cast<const TSoundData&>(*s).OpenReader();
    if (!reader) continue;
    std::vector<float> buffer(2 * 512);
    int64_t total = 0;
    for (int32_t n; (n = reader->Read(buffer.data(), 512)) > 0;) total += n;
    // The total may exceed the 20000 encoded frames by at most a margin of 2048 frames.
    EXPECT_LE(total, 20000 + 2048);
  }
}

// Crafted granule positions (page checksums made right) claim some 2 * 10^18
// frames, a length in milliseconds past 64 bits: such a stream is damaged.
TEST_F(AudioTest, OggClaimingAnEndlessLengthIsRefused) {
  EXPECT_EQ(load("endless.ogg", fixture_bytes("damaged/ogg_huge_length.ogg")), nullptr);
  // Besides refusing it, the load must print this exact reason.
  EXPECT_NE(std::find(printed.begin(), printed.end(), "sound not loaded: sounds\\endless.ogg (length out of range)"),
            printed.end());
}

// Chained of 16 tiny parts a file loads; of 17, it is a sound not loaded.
TEST_F(AudioTest, AnOggOfMoreThanSixteenPartsIsNotLoaded) {
  // Each part carries its own serial number and 300 samples, so the parts chain one after another.
  const auto part = [](int serial) { return encode_ogg(22050, 1, std::vector<float>(300, 0.1f), serial); };
  std::string chain;
  for (int serial = 1; serial <= 16; ++serial) chain += part(serial);
  EXPECT_NE(load("sixteen.ogg", chain), nullptr);
  // Sixteen parts is the limit: the seventeenth makes the same chain fail.
  EXPECT_EQ(load("seventeen.ogg", chain + part(17)), nullptr);
  // Only the refused file is printed. The sixteen-part file loaded without a line.
  EXPECT_EQ(printed, std::vector<std::string>{"sound not loaded: sounds\\seventeen.ogg (more than 16 chained parts)"});
}

// A part, then capture patterns every 27 bytes, each claiming a page over
// the ones after it: too costly for the decoder to search, a sound not loaded.
TEST_F(AudioTest, AnOggOfGarbageFullOfCapturePatternsIsNotLoaded) {
  std::string ogg = encode_ogg(22050, 1, std::vector<float>(300, 0.1f), 1);
  // Appends 2500 capture patterns spaced 27 bytes apart after a valid part.
  ogg += ogg_dense_captures(false, 2500 * 27);
  EXPECT_EQ(load("garbage.ogg", ogg), nullptr);
  EXPECT_EQ(printed, std::vector<std::string>{"sound not loaded: sounds\\garbage.ogg (damage too costly to search)"});
}

// A part with a stream of 9 pages of another kind multiplexed into it (its
// first page beside the part's, the others after): a sound not loaded.
TEST_F(AudioTest, AnOggWithMoreThanEightPagesOfOtherStreamsIsNotLoaded) {
  const std::string vorbis = encode_ogg(22050, 1, std::vector<float>(300, 0.1f), 1);
  // Nine pages of the other stream, one more than the eight allowed, so the file is refused.
  EXPECT_EQ(load("multiplexed.ogg", ogg_multiplexed(vorbis, ogg_other_stream(99, 9))), nullptr);
  EXPECT_EQ(printed,
            std::vector<std::string>{"sound not loaded: sounds\\multiplexed.ogg (more than 8 pages of other streams)"});
}

// A part with a video whose 9,000 tiny pages after the part's would cost the
// decoder seconds of steps back at every play: a sound not loaded.
TEST_F(AudioTest, AnOggWithAVideoTooCostlyToStepBackOverIsNotLoaded) {
  const std::string vorbis = encode_ogg(22050, 1, std::vector<float>(300, 0.1f), 1);
  // The video stream has 9000 pages, per the comment above.
  EXPECT_EQ(load("clip.ogg", ogg_multiplexed(vorbis, ogg_video_stream(99, 9000, 10))), nullptr);
  EXPECT_EQ(printed, std::vector<std::string>{"sound not loaded: sounds\\clip.ogg (pages of other streams after the "
                                              "audio too costly to search)"});
}

TEST_F(AudioTest, AMissingSoundIsLoggedOnceAndGivesAnInertChannel) {
  EXPECT_EQ(snd_load_sound("sounds\\nothere.ogg", 0), nullptr);
  // The second load of the missing file fails again but, as counted below, prints nothing new.
  EXPECT_EQ(snd_load_sound("sounds\\nothere.ogg", 0), nullptr);
  int lines = 0;
  for (const std::string& line : printed) lines += line.find("sounds\\nothere.ogg") != std::string::npos;
  EXPECT_EQ(lines, 1);

  // Even with no sound, cue and play give a real channel. It accepts every call, keeps its volume
  // and never plays.
  for (const Channel& ch : {snd_cue_sound(nullptr), snd_play_sound(nullptr)}) {
    ASSERT_NE(ch, nullptr);
    snd_resume_channel(ch);
    EXPECT_EQ(ch->Playing(), 0);
    ch->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(ch->Volume(), 0.5f);
    snd_pause_channel(ch);
    snd_stop_channel(ch);
    EXPECT_EQ(ch->Playing(), 0);
  }
}

TEST_F(AudioTest, ABatchOfSoundsLoadsAsTheSameLoadsOneAfterAnother) {
  dir.write("sounds/a.ogg", make_ogg_bytes(22050, 1, 3000));
  dir.write("sounds/b.wav", make_wav_bytes(11025, 2, 8, 500));
  dir.write("sounds/broken.ogg", "OggS and nothing of Vorbis");
  std::vector<std::string> paths;
  for (int round = 0; round < 8; ++round)
    for (const char* name : {"a.ogg", "b.wav", "broken.ogg", "gone.wav", "a.ogg"})
      paths.push_back(std::string("sounds\\") + name);
  // The batch result is recorded before the one-by-one loads below can change the log or the
  // printed lines.
  const std::vector<Sound> batch = snd_load_sounds(paths);
  const std::vector<SndLogEntry> batchLog = snd_log();
  const std::vector<std::string> batchLines = printed;
  ASSERT_EQ(batch.size(), paths.size());

  // Turning the log on again is followed by loads whose entries are compared one for one with
  // batchLog. This relies on it starting the log afresh.
  snd_set_log(true);
  printed.clear();
  // Each path loaded alone must succeed or fail as its batch entry did, with the same path, rate,
  // channels and frames.
  for (size_t i = 0; i < paths.size(); ++i) {
    const Sound alone = snd_load_sound(paths[i], 0);
    ASSERT_EQ(batch[i] == nullptr, alone == nullptr) << paths[i];
    if (!alone) continue;
    EXPECT_EQ(batch[i]->Path(), alone->Path());
    EXPECT_EQ(batch[i]->Rate(), alone->Rate());
    EXPECT_EQ(batch[i]->Channels(), alone->Channels());
    EXPECT_EQ(batch[i]->Frames(), alone->Frames());
  }
  ASSERT_EQ(batchLog.size(), snd_log().size());
  for (size_t i = 0; i < batchLog.size(); ++i) {
    EXPECT_EQ(batchLog[i].call, "load");
    EXPECT_EQ(batchLog[i].path, snd_log()[i].path);
    EXPECT_EQ(batchLog[i].value, snd_log()[i].value);
  }
  // Each failing file once, in the order of the batch; the loads alone find
  // them logged already.
  EXPECT_EQ(batchLines.size(), 2u);
  EXPECT_NE(batchLines.at(0).find("broken.ogg"), std::string::npos);
  EXPECT_NE(batchLines.at(1).find("gone.wav"), std::string::npos);
  EXPECT_TRUE(printed.empty());
  // An empty batch gives an empty result rather than failing.
  EXPECT_TRUE(snd_load_sounds({}).empty());
}

TEST_F(AudioTest, PreloadedSoundsLoadAsWithoutThePreload) {
  dir.write("sounds/a.ogg", make_ogg_bytes(22050, 1, 3000));
  dir.write("sounds/b.wav", make_wav_bytes(11025, 2, 8, 500));
  dir.write("sounds/broken.ogg", "OggS and nothing of Vorbis");
  const std::vector<std::string> paths = {"sounds\\a.ogg", "sounds\\broken.ogg", "sounds\\gone.wav",
                                          "sounds\\b.wav"};
  snd_preload_sounds(paths);
  // Only the first three preloaded paths are loaded here. The fourth is changed on disk first.
  const std::vector<Sound> sounds = snd_load_sounds({paths[0], paths[1], paths[2]});
  dir.write("sounds/b.wav", make_wav_bytes(11025, 2, 8, 700));
  const Sound changed = snd_load_sound(paths[3], 0);
  ASSERT_EQ(sounds.size(), 3u);
  ASSERT_TRUE(sounds[0]);
  EXPECT_EQ(sounds[0]->Frames(), 3000);
  EXPECT_EQ(sounds[0]->Path(), paths[0]);
  EXPECT_FALSE(sounds[1]);
  EXPECT_FALSE(sounds[2]);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->Frames(), 700) << "a file changed after its preload is read anew";
  // The preload itself prints nothing. Each failure is printed at its load, in the order of the
  // loads.
  ASSERT_EQ(printed.size(), 2u) << "each failing file at its load, in order";
  EXPECT_EQ(printed[0].rfind("sound not loaded: " + paths[1] + " (", 0), 0u);
  EXPECT_EQ(printed[1], "sound not loaded: " + paths[2] + " (file not found)");
  ASSERT_EQ(snd_log().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(snd_log()[i].call, "load");
    EXPECT_EQ(snd_log()[i].path, paths[i]);
    // Each log entry's value is 1 for a loaded sound and 0 for a failed one: here a.ogg and b.wav
    // load, the other two fail.
    EXPECT_EQ(snd_log()[i].value, i == 0 || i == 3 ? 1.0f : 0.0f);
  }
}

TEST_F(AudioTest, LoadsAfterAPreloadJobThatThrewReadTheirFilesThemselves) {
  dir.write("sounds/a.ogg", make_ogg_bytes(22050, 1, 3000));
  dir.write("sounds/cut.ogg", "OggS and nothing of Vorbis");
  const std::vector<std::string> paths = {"sounds\\a.ogg", "sounds\\cut.ogg", "sounds\\lost.wav"};
  // The preload of these sounds ran out of memory half-way.
  media_preload([] { throw std::bad_alloc(); });
  const std::vector<Sound> sounds = snd_load_sounds(paths);
  ASSERT_EQ(sounds.size(), 3u);
  ASSERT_TRUE(sounds[0]);
  EXPECT_EQ(sounds[0]->Frames(), 3000);
  EXPECT_FALSE(sounds[1]);
  EXPECT_FALSE(sounds[2]);
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0].rfind("sound not loaded: " + paths[1] + " (", 0), 0u);
  EXPECT_EQ(printed[1], "sound not loaded: " + paths[2] + " (file not found)");
}

// Between tests, what loads keep is forgotten: sounds load as when the
// program starts.
TEST_F(AudioTest, AfterMediaForgetLoadsSoundsLoadAsAtTheStart) {
  const Sound first = load("a.ogg", make_ogg_bytes(22050, 1, 3000));
  // The second failing load prints nothing, since the failure is already logged.
  EXPECT_FALSE(snd_load_sound("sounds\\gone.wav", 0));
  EXPECT_FALSE(snd_load_sound("sounds\\gone.wav", 0));
  media_forget_loads();
  const Sound again = snd_load_sound("sounds\\a.ogg", 0);
  EXPECT_FALSE(snd_load_sound("sounds\\gone.wav", 0));
  ASSERT_TRUE(first && again);
  // After forgetting, the same unchanged file gives a new object, so it was decoded again.
  EXPECT_NE(again, first) << "decoded anew";
  EXPECT_EQ(printed, std::vector<std::string>(2, "sound not loaded: sounds\\gone.wav (file not found)"))
      << "once before, once after";
}

TEST_F(AudioTest, AFileLoadedAgainUnchangedIsNotDecodedAgain) {
  const Sound first = load("a.ogg", make_ogg_bytes(22050, 1, 3000));
  ASSERT_TRUE(first);
  // Both a single load and a batch load of the unchanged file return the very same sound object.
  EXPECT_EQ(snd_load_sound("sounds\\a.ogg", 0), first);
  EXPECT_EQ(snd_load_sounds({"sounds\\a.ogg"}).at(0), first);
  EXPECT_EQ(snd_log().back().call, "load") << "still a load of its own";
  // Rewriting the file with 4000 frames changes it, so a new sound is decoded.
  const Sound other = load("a.ogg", make_ogg_bytes(22050, 1, 4000));
  ASSERT_TRUE(other);
  EXPECT_NE(other, first);
  EXPECT_EQ(other->Frames(), 4000);
}

TEST_F(AudioTest, NullChannelsAreIgnored) {
  snd_pause_channel(nullptr);
  snd_resume_channel(nullptr);
  snd_stop_channel(nullptr);
  // A null channel is not even logged.
  EXPECT_TRUE(snd_log().empty());
}

TEST_F(AudioTest, ACuedChannelWaitsThenPlaysForTheSoundsLength) {
  const Sound s = load("one.wav", oneSecondWav());
  const Channel ch = snd_cue_sound(s);
  EXPECT_EQ(ch->Playing(), 0);
  EXPECT_TRUE(ch->Paused());
  // A cued channel is paused at frame 0: five seconds of clock move neither its position nor its
  // end.
  sys_clock_advance_ms(5000);  // cued time does not count
  EXPECT_EQ(ch->PositionFrames(), 0);
  snd_resume_channel(ch);
  EXPECT_EQ(ch->Playing(), 1);
  sys_clock_advance_ms(999);
  EXPECT_EQ(ch->Playing(), 1);
  sys_clock_advance_ms(1);
  // The one-second sound ends exactly 1000 ms after the resume, not a millisecond before.
  EXPECT_EQ(ch->Playing(), 0);
  EXPECT_TRUE(ch->Finished());
}

TEST_F(AudioTest, PausedTimeDoesNotCountAndPlayingReadsZeroWhilePaused) {
  const Sound s = load("one.wav", oneSecondWav());
  const Channel ch = snd_play_sound(s);
  sys_clock_advance_ms(400);
  snd_pause_channel(ch);
  // While paused, Playing() reads 0, yet the channel is not finished.
  EXPECT_EQ(ch->Playing(), 0);
  EXPECT_FALSE(ch->Finished());
  sys_clock_advance_ms(10000);
  snd_resume_channel(ch);
  // 400 ms before the pause and 599 after it make 999 ms played. The 10000 ms paused did not
  // count, so one more millisecond ends it.
  sys_clock_advance_ms(599);
  EXPECT_EQ(ch->Playing(), 1);
  sys_clock_advance_ms(1);
  EXPECT_EQ(ch->Playing(), 0);
}

TEST_F(AudioTest, FinishedAndStoppedChannelsStaySilentOnResume) {
  const Sound s = load("one.wav", oneSecondWav());
  const Channel finished = snd_play_sound(s);
  const Channel stopped = snd_play_sound(s);
  // Stopped at once, while the other channel plays to its end 1000 ms later.
  snd_stop_channel(stopped);
  sys_clock_advance_ms(1000);
  for (const Channel& ch : {finished, stopped}) {
    // Neither a finished nor a stopped channel starts again on resume.
    snd_resume_channel(ch);
    EXPECT_EQ(ch->Playing(), 0);
    EXPECT_TRUE(ch->Finished());
  }
}

TEST_F(AudioTest, AnEmptySoundFinishesAtOnce) {
  // A zero-frame sound is over at once, with no clock advance.
  const Channel ch = snd_play_sound(load("empty.wav", make_wav_bytes(8000, 1, 16, 0)));
  EXPECT_EQ(ch->Playing(), 0);
}

TEST_F(AudioTest, VolumeIsClampedToTheChannelRange) {
  const Channel ch = snd_cue_sound(load("one.wav", oneSecondWav()));
  EXPECT_FLOAT_EQ(ch->Volume(), 1.0f);
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::pair<float, float> cases[] = {{0.6f, 0.6f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.2f, 1.0f},
                                           {-0.1f, 0.0f}, {inf, 1.0f}, {-inf, 0.0f}, {nan, 0.0f}};
  for (const auto& [given, kept] : cases) {
    ch->SetVolume(given);
    // EXPECT_EQ, not a float tolerance: the kept value must be exactly the clamped one.
    EXPECT_EQ(ch->Volume(), kept) << given;
  }
}

TEST_F(AudioTest, VoicesOutliveTheGamesHandlesAndOverlap) {
  const Sound s = load("one.wav", oneSecondWav());
  {
    const Channel first = snd_play_sound(s);
    sys_clock_advance_ms(500);
    const Channel second = snd_play_sound(s);  // does not stop the first
    EXPECT_EQ(first->Playing(), 1);
    EXPECT_EQ(second->Playing(), 1);
  }
  EXPECT_EQ(snd_active_voices(), 2);
  sys_clock_advance_ms(500);
  // The first voice started 500 ms before the second, so it ends first, at 1000 ms. The second
  // ends at 1500 ms.
  EXPECT_EQ(snd_active_voices(), 1);
  sys_clock_advance_ms(500);
  EXPECT_EQ(snd_active_voices(), 0);
}

TEST_F(AudioTest, APausedChannelNobodyHoldsIsDropped) {
  const Sound s = load("one.wav", oneSecondWav());
  {
    const Channel ch = snd_play_sound(s);
    snd_pause_channel(ch);
    EXPECT_EQ(snd_active_voices(), 1);
  }
  // A playing voice outlives its handle, as in the test above, but a paused one held by no handle
  // is dropped.
  EXPECT_EQ(snd_active_voices(), 0);
}

TEST_F(AudioTest, AChannelKeepsItsSoundAlive) {
  Sound s = load("one.wav", oneSecondWav());
  const std::weak_ptr<TSound> weak = s;
  const Channel ch = snd_play_sound(s);
  s.reset();
  // The channel holds the sound, so dropping the only Sound handle does not free it, and it still
  // plays halfway in.
  EXPECT_FALSE(weak.expired());
  sys_clock_advance_ms(500);
  EXPECT_EQ(ch->Playing(), 1);
}

TEST_F(AudioTest, TheLogRecordsEveryCall) {
  const Sound s = load("one.wav", oneSecondWav());
  const Channel ch = snd_cue_sound(s);
  ch->SetVolume(1.5f);
  snd_resume_channel(ch);
  snd_pause_channel(ch);
  snd_stop_channel(ch);
  snd_load_sound("sounds\\gone.ogg", 0);
  const Channel music = snd_play_sound(s);
  const std::string p = "sounds\\one.wav";
  const int32_t id = ch->Id();
  // Each entry is call, path, channel id and value. The volume of 1.5 is logged clamped to 1, and
  // loads log 1 or 0 for success or failure.
  const std::vector<std::tuple<std::string, std::string, int32_t, float>> expected = {
      {"load", p, 0, 1.0f},        {"cue", p, id, 0.0f},   {"volume", p, id, 1.0f},
      {"resume", p, id, 0.0f},     {"pause", p, id, 0.0f}, {"stop", p, id, 0.0f},
      {"load", "sounds\\gone.ogg", 0, 0.0f}, {"play", p, id + 1, 0.0f}};
  ASSERT_EQ(snd_log().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const SndLogEntry& e = snd_log()[i];
    EXPECT_EQ(std::tie(e.call, e.path, e.channel, e.value), expected[i]) << i;
  }
  // Channel ids count up: the next channel made gets the id after the cued one.
  EXPECT_EQ(music->Id(), id + 1);
}

TEST_F(AudioTest, TheDeviceMixesUntilTheEndOnTheRealClock) {
  // SDL's dummy driver: the mixer runs in the device callback.
  sys_clock_use_virtual(false);
  snd_init();
  // Skipped rather than failed when no device can be opened.
  if (!snd_device_open()) GTEST_SKIP() << "no audio device";
  const Sound ogg = load("short.ogg", make_ogg_bytes(22050, 2, 2205));
  const Sound wav = load("short.wav", make_wav_bytes(11025, 1, 8, 1102));
  const Channel a = snd_play_sound(ogg);
  const Channel b = snd_play_sound(wav);
  a->SetVolume(0.5f);
  // Each sound lasts about 100 ms (2205 frames at 22050 Hz, 1102 at 11025 Hz). The wait is bounded
  // at 500 sleeps of 10 ms, about five seconds.
  for (int i = 0; i < 500 && (a->Playing() || b->Playing()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(a->Finished());
  EXPECT_TRUE(b->Finished());
  // Shuts down the device this test opened, since no other test uses it.
  snd_shutdown();
}
}  // namespace
