#pragma once
// Reading a decoded sound whole, as the mixer does: in pieces.

#include <cstdint>
#include <vector>

#include "platform/media/audio_sound_data.h"

// Every frame from the start as stereo floats, read in pieces of `piece`
// frames (an odd size finds seams); empty where no reader opens.
inline std::vector<float> read_all_frames(const TSoundData& sound, int32_t piece) {
  auto reader = sound.OpenReader();
  std::vector<float> all;
  if (!reader) return all;
  std::vector<float> buffer(2 * static_cast<size_t>(piece));
  for (int32_t n; (n = reader->Read(buffer.data(), piece)) > 0;)
    all.insert(all.end(), buffer.begin(), buffer.begin() + 2 * n);
  return all;
}
