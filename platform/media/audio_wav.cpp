// WAV files: a RIFF reader that checks every chunk against the file size and
// accepts only PCM with 8 or 16 bits and one or two channels.

#include <algorithm>
#include <cstring>

#include "platform/media/audio_sound_data.h"

namespace {
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMaxRate = 384000;

uint16_t le16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
uint32_t le32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(le16(b, at)) | static_cast<uint32_t>(le16(b, at + 2)) << 16;
}

struct WavFormat {
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t bits = 0;
};

class TWavReader : public TSoundReader {
public:
  TWavReader(std::shared_ptr<const std::string> samples, WavFormat format)
      : samples_(std::move(samples)), format_(format) {}

  int32_t Read(float* stereo, int32_t frames) override {
    const size_t frameBytes = static_cast<size_t>(format_.channels) * (format_.bits / 8);
    const size_t left = (samples_->size() - at_) / frameBytes;
    const int32_t n = static_cast<int32_t>(std::min<size_t>(left, static_cast<size_t>(frames)));
    for (int32_t i = 0; i < n; ++i) {
      const float l = sample(at_);
      const float r = format_.channels == 2 ? sample(at_ + format_.bits / 8) : l;
      stereo[2 * i] = l;
      stereo[2 * i + 1] = r;
      at_ += frameBytes;
    }
    return n;
  }

private:
  float sample(size_t at) const {
    const std::string& b = *samples_;
    if (format_.bits == 8) return (static_cast<float>(static_cast<uint8_t>(b[at])) - 128.0f) / 128.0f;
    return static_cast<float>(static_cast<int16_t>(le16(b, at))) / 32768.0f;
  }

  std::shared_ptr<const std::string> samples_;
  WavFormat format_;
  size_t at_ = 0;
};

class TWavSound : public TSoundData {
public:
  TWavSound(const std::string& path, WavFormat format, std::string samples)
      : TSoundData(path, static_cast<int32_t>(format.rate), format.channels,
                   static_cast<int64_t>(samples.size() / (format.channels * (format.bits / 8)))),
        format_(format),
        samples_(std::make_shared<const std::string>(std::move(samples))) {}

  std::unique_ptr<TSoundReader> OpenReader() const override {
    return std::make_unique<TWavReader>(samples_, format_);
  }

private:
  WavFormat format_;
  std::shared_ptr<const std::string> samples_;
};

bool readFormat(const std::string& b, size_t at, uint32_t size, WavFormat& f, std::string& why) {
  if (size < 16) {
    why = "format chunk too short";
    return false;
  }
  uint16_t tag = le16(b, at);
  f.channels = le16(b, at + 2);
  f.rate = le32(b, at + 4);
  const uint16_t blockAlign = le16(b, at + 12);
  f.bits = le16(b, at + 14);
  if (tag == kFormatExtensible) {
    // The sub-format GUID starts with the plain format tag.
    if (size < 40) {
      why = "extensible format chunk too short";
      return false;
    }
    tag = le16(b, at + 24);
  }
  if (tag != kFormatPcm) {
    why = "not PCM";
    return false;
  }
  if (f.channels < 1 || f.channels > 2 || (f.bits != 8 && f.bits != 16) || f.rate < 1 || f.rate > kMaxRate ||
      blockAlign != f.channels * (f.bits / 8)) {
    why = "unsupported PCM form";
    return false;
  }
  return true;
}
}  // namespace

std::shared_ptr<TSoundData> snd_decode_wav(const std::string& path, std::string bytes, std::string& why) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    why = "not a RIFF WAVE file";
    return nullptr;
  }
  WavFormat format;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = le32(bytes, at + 4);
    const size_t body = at + 8;
    const size_t room = bytes.size() - body;
    if (bytes.compare(at, 4, "fmt ") == 0) {
      if (size > room) {
        why = "format chunk runs past the end of the file";
        return nullptr;
      }
      if (!readFormat(bytes, body, size, format, why)) return nullptr;
      haveFormat = true;
    } else if (bytes.compare(at, 4, "data") == 0) {
      if (!haveFormat) {
        why = "data before format";
        return nullptr;
      }
      // A data chunk that claims more than the file holds is cut to the
      // whole frames that are there.
      const size_t frameBytes = static_cast<size_t>(format.channels) * (format.bits / 8);
      size_t length = std::min<size_t>(size, room);
      length -= length % frameBytes;
      return std::make_shared<TWavSound>(path, format, bytes.substr(body, length));
    }
    if (size > room) break;
    at = body + size + (size & 1u);  // chunks are padded to an even size
  }
  why = haveFormat ? "no data chunk" : "no format chunk";
  return nullptr;
}
