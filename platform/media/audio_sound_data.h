#pragma once
// Inside the mixer: decoded sounds and the readers that deliver their frames.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio.h"

// Delivers a sound's frames from its start as interleaved float stereo.
class TSoundReader {
public:
  virtual ~TSoundReader() = default;
  // Up to `frames` frames into `stereo` (2 floats each); 0 at the end.
  virtual int32_t Read(float* stereo, int32_t frames) = 0;
};

class TSoundData : public TSound {
public:
  using TSound::TSound;
  // A fresh reader at the sound's start, or nullptr when it cannot start.
  virtual std::unique_ptr<TSoundReader> OpenReader() const = 0;
};

// The file's bytes as a WAV sound (1 or 2 channels of PCM of 8 to 32 bits,
// 32-bit float, A-law, mu-law, IMA or MS ADPCM), or nullptr; `why` tells
// what was wrong.
std::shared_ptr<TSoundData> snd_decode_wav(const std::string& path, std::string bytes, std::string& why);
// The file's bytes as an Ogg Vorbis sound (1 or 2 channels), or nullptr.
std::shared_ptr<TSoundData> snd_decode_ogg(const std::string& path, std::string bytes, std::string& why);
