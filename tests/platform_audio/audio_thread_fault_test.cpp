// A stack overflow inside the device callback, on SDL's audio thread, ends
// the program as every other fault does: with its line and status
// 128 + SIGSEGV.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/media/audio_sound_data.h"
#include "platform/system.h"
#include "support/stack_overflow.h"

#include <SDL.h>

namespace {

// Whether SDL opens an audio device here; asked of SDL alone, so that the
// mixer of this process is left unstarted.
bool anAudioDeviceOpens() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device != 0) SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device != 0;
}

// A second of sound whose reader recurses until the stack overflows.
class TOverflowingSound : public TSoundData {
public:
  TOverflowingSound() : TSoundData("sounds\\deep.ogg", 44100, 2, 44100) {}
  std::unique_ptr<TSoundReader> OpenReader() const override { return std::make_unique<Reader>(); }

private:
  struct Reader : TSoundReader {
    int32_t Read(float*, int32_t) override {
      overflow_the_stack();
      return 0;
    }
  };
};

TEST(AudioThreadFaultDeathTest, AStackOverflowInTheDeviceCallbackIsNamed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  if (!anAudioDeviceOpens()) GTEST_SKIP() << "no audio device";
  EXPECT_EXIT(
      {
        sys_install_fault_handlers();
        sys_clock_use_virtual(false);  // the device plays on the real clock
        snd_init();
        const Channel channel = snd_play_sound(std::make_shared<TOverflowingSound>());
        for (int i = 0; i < 500; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      },
      testing::ExitedWithCode(128 + SIGSEGV), "Fatal error: segmentation fault");
}

}  // namespace
