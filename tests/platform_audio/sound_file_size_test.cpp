// Sound files too large to read, and files of neither form: no sound, a
// line that says why, and the game goes on with an inert channel.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/log.h"
#include "support/sound_files.h"
#include "support/temp_dir.h"

namespace {
// Each test gets a virtual clock at 5000 ms, a game folder in a fresh temporary directory and
// every printed line collected in `printed`; TearDown forgets all loads so the next test reads its
// files again.
class SoundFileSize : public ::testing::Test {
protected:
  void SetUp() override {
    sys_clock_use_virtual(true);
    sys_clock_set_ms(5000);
    io_set_game_folder(dir.path().string());
    io_set_print_capture([this](const std::string& line) { printed.push_back(line); });
  }
  void TearDown() override {
    media_forget_loads();
    // The capture lambda holds `this`, so it is removed before the fixture that owns `printed`
    // goes.
    io_set_print_capture(nullptr);
  }

  // sounds/<name>: `start`, then made `size` bytes long without writing them.
  std::string sparse(const std::string& name, const std::string& start, uintmax_t size) {
    dir.write("sounds/" + name, start);
    // Resizing past the written bytes leaves a hole, so the file reports its full size without
    // filling the disk.
    std::filesystem::resize_file(dir.file("sounds/" + name), size);
    return "sounds\\" + name;
  }

  TempDir dir;
  std::vector<std::string> printed;
};

// Each way a sound is loaded, one path at a time.
const struct Way {
  const char* what;
  std::function<Sound(const std::string&)> load;
} kWays[] = {
    {"alone", [](const std::string& path) { return snd_load_sound(path, 0); }},
    {"in a batch", [](const std::string& path) { return snd_load_sounds({path}).at(0); }},
    {"after a preload",
     [](const std::string& path) {
       // The preload runs first, so the load that follows takes the preloaded result.
       snd_preload_sounds({path});
       return snd_load_sounds({path}).at(0);
     }},
};

TEST_F(SoundFileSize, AFileOverTheCapIsNotReadAndStaysSilent) {
  const std::string ogg = make_ogg_bytes(22050, 1, 3000);
  const std::string wav = make_wav_bytes(11025, 1, 16, 500);
  // Both files begin with valid sound bytes: one is a single byte over the cap, the other 500 GiB
  // (500 << 30), so only their size refuses them.
  const std::vector<std::string> paths = {
      sparse("over.ogg", ogg, uintmax_t{kSoundMaxFileBytes} + 1),
      sparse("huge.wav", wav, uintmax_t{500} << 30),
  };
  dir.write("sounds/small.ogg", ogg);
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.what);
    for (const std::string& path : paths) {
      SCOPED_TRACE(path);
      printed.clear();
      EXPECT_EQ(way.load(path), nullptr);
      EXPECT_EQ(printed, std::vector<std::string>{"sound not loaded: " + path + " (file too large)"});
      // Loading the refused path again and playing the null sound gives a channel that does not
      // play, with no second line printed.
      const Channel channel = snd_play_sound(way.load(path));
      EXPECT_EQ(channel->Playing(), 0);
      EXPECT_EQ(printed.size(), 1u) << "logged once";
    }
    EXPECT_NE(way.load("sounds\\small.ogg"), nullptr) << "the next sound loads";
    // Forgetting the loads makes the next way read the files again and print its own line.
    media_forget_loads();
  }
}

// A file of exactly the cap is read and decoded: here its zeros are neither
// form.
TEST_F(SoundFileSize, AFileOfTheCapIsRead) {
  // Exactly the cap passes the size check; the "neither form" reason shows the zeros were read.
  const std::string path = sparse("at.wav", "", kSoundMaxFileBytes);
  EXPECT_EQ(snd_load_sound(path, 0), nullptr);
  EXPECT_EQ(printed, std::vector<std::string>{"sound not loaded: " + path + " (neither Ogg nor RIFF WAVE)"});
}

TEST_F(SoundFileSize, AFileOfNeitherFormSaysSo) {
  const std::string wav = make_wav_bytes(8000, 1, 16, 100);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each case resembles a real header: the AVI case keeps the WAV's size field, and the lower-case
  // one shows "RIFF" must match exactly.
  const Case cases[] = {
      {"empty", ""},
      {"text", "not a sound at all"},
      {"an MP3's tag", "ID3\x03" + std::string(60, '\0')},
      {"AIFF", "FORM" + std::string("\0\0\0\x40", 4) + "AIFFCOMM" + std::string(52, '\0')},
      {"RIFF, but AVI", "RIFF" + wav.substr(4, 4) + "AVI " + wav.substr(12)},
      {"RIFF cut before its form", wav.substr(0, 10)},
      {"lower-case riff", "riff" + wav.substr(4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("sounds/odd.wav", c.bytes);
    printed.clear();
    EXPECT_EQ(snd_load_sound("sounds\\odd.wav", 0), nullptr);
    EXPECT_EQ(printed, std::vector<std::string>{"sound not loaded: sounds\\odd.wav (neither Ogg nor RIFF WAVE)"});
    media_forget_loads();
  }
  // The same path with real WAV bytes loads.
  dir.write("sounds/odd.wav", wav);
  EXPECT_NE(snd_load_sound("sounds\\odd.wav", 0), nullptr);
}

}  // namespace
