// Leaks the leak checker is told about, linked into every test program.
// Only the libraries' own: the game's leaks must still be reported.

extern "C" const char* __lsan_default_suppressions();

// libvorbisfile 1.3.7 keeps 8 bytes when ov_open_callbacks fails on some
// damaged chained streams; the caller has nothing to free. The function that
// allocates them is internal to the library, and the stripped library shows
// only its exported frames, so the leak is named by the one it is called
// from; the stack reaches it only when unwound in full, as the Ogg fuzz
// target does (tests/fuzz/ogg_fuzz.cpp). That also hides what a decoder
// keeps when ov_clear is missing: tests/platform_audio/ogg_decoders_test.cpp
// counts open decoders instead.
extern "C" const char* __lsan_default_suppressions() { return "leak:ov_open_callbacks\n"; }
