// Every Ogg decoder the game opens is cleared again. libvorbisfile's open and
// clear are wrapped here and the open decoders kept by address, so a missing
// ov_clear fails this test even though the leak checker ignores what
// ov_open_callbacks keeps (the library's own leak on damaged streams).

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/media/audio_sound_data.h"
#include "support/sound_files.h"
#include "support/temp_dir.h"

namespace {
std::mutex decodersMutex;
std::set<const OggVorbis_File*> openDecoders;

size_t openDecoderCount() {
  const std::lock_guard<std::mutex> lock(decodersMutex);
  return openDecoders.size();
}

// The library's own function of that name.
template <typename Function>
Function library(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" int ov_open_callbacks(void* source, OggVorbis_File* vf, const char* initial, long ibytes,
                                 ov_callbacks callbacks) {
  static const auto open = library<decltype(&ov_open_callbacks)>("ov_open_callbacks");
  const int result = open(source, vf, initial, ibytes, callbacks);
  const std::lock_guard<std::mutex> lock(decodersMutex);
  if (result == 0) openDecoders.insert(vf);
  return result;
}

// Also called by the library itself on a failed open: that decoder was never
// counted.
extern "C" int ov_clear(OggVorbis_File* vf) {
  static const auto clear = library<decltype(&ov_clear)>("ov_clear");
  {
    const std::lock_guard<std::mutex> lock(decodersMutex);
    openDecoders.erase(vf);
  }
  return clear(vf);
}

namespace {
class OggDecodersTest : public ::testing::Test {
protected:
  void SetUp() override {
    sys_clock_use_virtual(true);
    sys_clock_set_ms(5000);
    io_set_game_folder(dir.path().string());
    snd_active_voices();  // voices that earlier tests finished go now
    before = openDecoderCount();  // those still playing keep theirs
  }

  Sound load(const std::string& name, const std::string& bytes) {
    dir.write("sounds/" + name, bytes);
    return snd_load_sound("sounds\\" + name, 0);
  }

  TempDir dir;
  size_t before = 0;
};

TEST_F(OggDecodersTest, EveryDecoderTheGameOpensIsCleared) {
  const std::string ogg = make_ogg_bytes(22050, 1, 20000);
  std::string flipped = ogg;
  for (size_t i = flipped.size() / 3; i < flipped.size(); i += 97) flipped[i] = static_cast<char>(~flipped[i]);
  {
    const Sound s = load("tone.ogg", ogg);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(openDecoderCount(), before);  // the length was read with a decoder of its own
    auto reader = static_cast<const TSoundData&>(*s).OpenReader();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(openDecoderCount(), before + 1);  // the wrapper sees the game's decoders
    std::vector<float> buffer(2 * 512);
    reader->Read(buffer.data(), 512);
    {
      const Channel first = snd_play_sound(s);
      const Channel second = snd_play_sound(s);
      sys_clock_advance_ms(300);
      snd_stop_channel(first);
    }
    reader.reset();
    sys_clock_advance_ms(2000);  // the second voice ends
    snd_active_voices();
  }
  for (const std::string& damaged : {"OggS" + std::string(200, '\x5a'), ogg.substr(0, ogg.size() / 2), flipped}) {
    const Sound s = load("damaged.ogg", damaged);
    if (!s) continue;
    auto reader = static_cast<const TSoundData&>(*s).OpenReader();
    std::vector<float> buffer(2 * 512);
    while (reader && reader->Read(buffer.data(), 512) > 0) {
    }
  }
  EXPECT_EQ(openDecoderCount(), before);
}
}  // namespace
