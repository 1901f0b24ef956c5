#pragma once
// Sound fixtures: small WAV and Ogg Vorbis files of a known length.

#include <cstdint>
#include <string>

// A PCM WAV file of `frames` frames of a quiet tone (8 or 16 bits).
std::string make_wav_bytes(int32_t rate, int32_t channels, int32_t bits, int32_t frames);
// An Ogg Vorbis file of exactly `frames` frames of a quiet tone.
std::string make_ogg_bytes(int32_t rate, int32_t channels, int32_t frames);
