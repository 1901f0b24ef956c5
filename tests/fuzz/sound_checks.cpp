/*
 * Takes a decoded sound, checks its rate, channels, frame count and length, then pulls frames
 * through its reader 4096 at a time. It stops at the first empty read or once about a million
 * frames are read. With exact, samples and the total are checked as well.
 */
#include "sound_checks.h"

#include <cmath>
#include <vector>

#include "fuzz_support.h"
#include "platform/media/audio_sound_data.h"

namespace {
// Decoding beyond this many frames tells nothing new.
constexpr int64_t kMaxFramesRead = 1 << 20;
}  // namespace

void fuzz_use_sound(const std::shared_ptr<TSoundData>& sound, bool exact) {
  if (!sound) return;
  fuzz_check(sound->Rate() > 0 && (sound->Channels() == 1 || sound->Channels() == 2) && sound->Frames() >= 0,
             "sound form in range");
  fuzz_check(sound->LengthMs() >= 0, "length in ms");
  std::unique_ptr<TSoundReader> reader = sound->OpenReader();
  if (!reader) return;
  // Room for 4096 frames of two channels, the widest form the first check allows.
  std::vector<float> stereo(2 * 4096);
  int64_t total = 0;
  for (int32_t got; total < kMaxFramesRead && (got = reader->Read(stereo.data(), 4096)) > 0;) {
    fuzz_check(got <= 4096, "a read stays inside its buffer");
    if (exact)
      for (int32_t i = 0; i < 2 * got; ++i) fuzz_check(std::fabs(stereo[i]) <= 1.0f, "samples in -1 ... 1");
    total += got;
  }
  // The total is compared only when the cap did not cut the reading short.
  if (exact && total < kMaxFramesRead) fuzz_check(total == sound->Frames(), "the reader gives the sound's length");
}
