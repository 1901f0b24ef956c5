// Ogg Vorbis sounds (page checksums made right first), decoded and read.

#include "fuzz_support.h"
#include "fuzz_target.h"
#include "platform/media/audio_sound_data.h"
#include "sound_checks.h"

// libvorbisfile is built without frame pointers, so the fast unwinder stops
// at its first frame and a leak inside it names only the library. Unwound in
// full, the known leak shows ov_open_callbacks, by which it is suppressed
// (tests/leak_suppressions.cpp), and every other leak stays reported.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

FUZZ_TARGET(ogg) {
  std::string why;
  fuzz_use_sound(snd_decode_ogg("fuzz.ogg", fuzz_fix_ogg_crcs(std::string(reinterpret_cast<const char*>(data), size)), why));
  return 0;
}
