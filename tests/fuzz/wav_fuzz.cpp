// WAV sounds, decoded and read.

#include "fuzz_support.h"
#include "fuzz_target.h"
#include "platform/media/audio_sound_data.h"
#include "sound_checks.h"

FUZZ_TARGET(wav) {
  std::string why;
  // Passes exact, so every sample must stay in -1 ... 1 and the reader must give every frame.
  fuzz_use_sound(snd_decode_wav("fuzz.wav", std::string(reinterpret_cast<const char*>(data), size), why), true);
  return 0;
}
