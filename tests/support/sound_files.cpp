/*
 * Builds sound fixture files by sampling one sine tone and handing the samples to the WAV or Ogg
 * encoder; each channel of a frame gets the same sample.
 */
#include "support/sound_files.h"

#include <cmath>
#include <vector>

#include "tools/encoders/encoders.h"

namespace {
// A 440 Hz sine at a quarter of full scale, taken at time frame / rate.
float tone(int32_t frame, int32_t rate) { return 0.25f * std::sin(6.2831853f * 440.0f * frame / rate); }
}  // namespace

std::string make_wav_bytes(int32_t rate, int32_t channels, int32_t bits, int32_t frames) {
  std::string pcm;
  for (int32_t f = 0; f < frames; ++f) {
    for (int32_t c = 0; c < channels; ++c) {
      const float v = tone(f, rate);
      // 8-bit PCM is unsigned around 128, so the quarter-scale tone only spans bytes 96 to 159.
      if (bits == 8) pcm.push_back(static_cast<char>(static_cast<int>(128 + v * 127)));
      else put16(pcm, static_cast<uint16_t>(static_cast<int16_t>(v * 32767)));
    }
  }
  return encode_wav(rate, channels, bits, pcm);
}

std::string make_ogg_bytes(int32_t rate, int32_t channels, int32_t frames) {
  std::vector<float> samples;
  samples.reserve(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  for (int32_t f = 0; f < frames; ++f)
    for (int32_t c = 0; c < channels; ++c) samples.push_back(tone(f, rate));
  return encode_ogg(rate, channels, samples);
}
