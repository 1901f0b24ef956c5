#pragma once
// A fuzz target: FUZZ_TARGET(name) { ... } is the body that takes one input
// (`data`, `size`) and returns 0. A failed check ends the process (abort),
// as a sanitizer report does.
//
// Built for libFuzzer (GLIMMER_LIBFUZZER, tools/fuzz.sh) the body is
// LLVMFuzzerTestOneInput of a program of its own. Otherwise it is registered
// under its name, and the replay program runs the committed corpus through it
// as ordinary tests.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

using FuzzFunction = int (*)(const uint8_t* data, size_t size);

// Every registered target by name (the replay program only).
std::map<std::string, FuzzFunction>& fuzz_targets();
bool fuzz_register(const char* name, FuzzFunction function);

#ifdef GLIMMER_LIBFUZZER
#define FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
#else
#define FUZZ_TARGET(name)                                                                  \
  static int fuzz_##name(const uint8_t* data, size_t size);                                \
  [[maybe_unused]] static const bool registered_##name = fuzz_register(#name, fuzz_##name); \
  static int fuzz_##name(const uint8_t* data, size_t size)
#endif
