// Ogg Vorbis sounds (page checksums made right first), decoded and read.

#include "fuzz_support.h"
#include "fuzz_target.h"
#include "platform/media/audio_sound_data.h"
#include "sound_checks.h"

FUZZ_TARGET(ogg) {
  std::string why;
  fuzz_use_sound(snd_decode_ogg("fuzz.ogg", fuzz_fix_ogg_crcs(std::string(reinterpret_cast<const char*>(data), size)), why));
  return 0;
}
