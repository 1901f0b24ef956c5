// Leaks the leak checker is told about, linked into every test program.
// Only the libraries' own: the game's leaks must still be reported.

extern "C" const char* __lsan_default_suppressions();

// libvorbis 1.3.7 keeps 8 bytes when ov_open_callbacks fails on some damaged
// streams; the caller has nothing to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:_bisect_forward_serialno\n"; }
