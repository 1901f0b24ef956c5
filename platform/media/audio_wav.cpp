// WAV files: a RIFF reader that checks every chunk against the file size.
// It reads one or two channels of PCM (8, 16, 24 or 32 bits), 32-bit float,
// A-law, mu-law, IMA ADPCM and MS ADPCM (4 bits); ADPCM is decoded to 16-bit
// samples when the file loads, the others are converted as they are read.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/media/audio_sound_data.h"

namespace {
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatMsAdpcm = 2;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatALaw = 6;
constexpr uint16_t kFormatMuLaw = 7;
constexpr uint16_t kFormatImaAdpcm = 0x11;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMaxRate = 384000;

uint16_t le16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
uint32_t le32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(le16(b, at)) | static_cast<uint32_t>(le16(b, at + 2)) << 16;
}
int32_t sle16(const std::string& b, size_t at) { return static_cast<int16_t>(le16(b, at)); }

// How the samples are stored once the file is loaded.
enum class Samples { u8, s16, s24, s32, f32, aLaw, muLaw };

size_t sampleBytes(Samples s) {
  switch (s) {
    case Samples::s16: return 2;
    case Samples::s24: return 3;
    case Samples::s32:
    case Samples::f32: return 4;
    default: return 1;
  }
}

struct WavFormat {
  uint16_t tag = 0;  // the plain tag, also when the file gives it as a sub-format
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t bits = 0;
  uint16_t blockAlign = 0;
  Samples samples = Samples::s16;
  // ADPCM: frames a whole block decodes to, and the MS coefficient pairs.
  int32_t blockFrames = 0;
  std::vector<int32_t> coefficients;

  bool adpcm() const { return tag == kFormatImaAdpcm || tag == kFormatMsAdpcm; }
  size_t frameBytes() const { return channels * sampleBytes(samples); }
};

// G.711 expansion to 16 bits.
int32_t aLawSample(uint8_t a) {
  a ^= 0x55;
  int32_t t = (a & 0x0F) << 4;
  const int32_t segment = (a & 0x70) >> 4;
  if (segment == 0) t += 8;
  else t = (t + 0x108) << (segment - 1);
  return (a & 0x80) ? t : -t;
}
int32_t muLawSample(uint8_t u) {
  u = static_cast<uint8_t>(~u);
  const int32_t t = (((u & 0x0F) << 3) + 0x84) << ((u & 0x70) >> 4);
  return (u & 0x80) ? 0x84 - t : t - 0x84;
}

class TWavReader : public TSoundReader {
public:
  TWavReader(std::shared_ptr<const std::string> samples, Samples form, int32_t channels)
      : samples_(std::move(samples)), form_(form), channels_(channels) {}

  int32_t Read(float* stereo, int32_t frames) override {
    const size_t bytes = sampleBytes(form_);
    const size_t frameBytes = static_cast<size_t>(channels_) * bytes;
    const size_t left = (samples_->size() - at_) / frameBytes;
    const int32_t n = static_cast<int32_t>(std::min<size_t>(left, static_cast<size_t>(frames)));
    for (int32_t i = 0; i < n; ++i) {
      const float l = sample(at_);
      const float r = channels_ == 2 ? sample(at_ + bytes) : l;
      stereo[2 * i] = l;
      stereo[2 * i + 1] = r;
      at_ += frameBytes;
    }
    return n;
  }

private:
  float sample(size_t at) const {
    const std::string& b = *samples_;
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(b[at + i]); };
    switch (form_) {
      case Samples::u8: return (static_cast<float>(byte(0)) - 128.0f) / 128.0f;
      case Samples::s16: return static_cast<float>(sle16(b, at)) / 32768.0f;
      case Samples::s24: {
        const uint32_t raw = static_cast<uint32_t>(byte(0)) << 8 | static_cast<uint32_t>(le16(b, at + 1)) << 16;
        return static_cast<float>(static_cast<int32_t>(raw)) / 2147483648.0f;
      }
      case Samples::s32: return static_cast<float>(static_cast<int32_t>(le32(b, at))) / 2147483648.0f;
      case Samples::f32: {
        const uint32_t raw = le32(b, at);
        float v;
        std::memcpy(&v, &raw, sizeof v);
        return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
      }
      case Samples::aLaw: return static_cast<float>(aLawSample(byte(0))) / 32768.0f;
      case Samples::muLaw: return static_cast<float>(muLawSample(byte(0))) / 32768.0f;
    }
    return 0.0f;
  }

  std::shared_ptr<const std::string> samples_;
  Samples form_;
  int32_t channels_;
  size_t at_ = 0;
};

class TWavSound : public TSoundData {
public:
  TWavSound(const std::string& path, const WavFormat& format, std::string samples)
      : TSoundData(path, static_cast<int32_t>(format.rate), format.channels,
                   static_cast<int64_t>(samples.size() / format.frameBytes())),
        form_(format.samples),
        samples_(std::make_shared<const std::string>(std::move(samples))) {}

  std::unique_ptr<TSoundReader> OpenReader() const override {
    return std::make_unique<TWavReader>(samples_, form_, Channels());
  }

private:
  Samples form_;
  std::shared_ptr<const std::string> samples_;
};

void put16(std::string& out, int32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// IMA ADPCM: per channel a 4-byte header (first sample, step index), then
// groups of 4 bytes per channel in turn, 8 samples each, low nibble first.
constexpr int32_t kImaSteps[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int32_t kImaIndexSteps[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

struct ImaChannel {
  int32_t sample = 0;
  int32_t index = 0;

  int32_t next(uint32_t nibble) {
    const int32_t step = kImaSteps[index];
    int32_t diff = step >> 3;
    if (nibble & 4) diff += step;
    if (nibble & 2) diff += step >> 1;
    if (nibble & 1) diff += step >> 2;
    sample = std::clamp((nibble & 8) ? sample - diff : sample + diff, -32768, 32767);
    index = std::clamp(index + kImaIndexSteps[nibble & 7], 0, 88);
    return sample;
  }
};

bool decodeImaBlock(const WavFormat& f, const std::string& b, size_t at, size_t bytes, std::string& out) {
  const size_t ch = f.channels;
  if (bytes < 4 * ch) return true;  // no whole header: nothing of this block
  ImaChannel state[2];
  for (size_t c = 0; c < ch; ++c) {
    state[c].sample = sle16(b, at + 4 * c);
    state[c].index = static_cast<uint8_t>(b[at + 4 * c + 2]);
    if (state[c].index > 88) return false;
  }
  const size_t groups = (bytes - 4 * ch) / (4 * ch);
  const size_t frames = std::min<size_t>(1 + 8 * groups, static_cast<size_t>(f.blockFrames));
  std::vector<int32_t> block(frames * ch);
  for (size_t c = 0; c < ch; ++c) block[c] = state[c].sample;
  for (size_t g = 0; g < groups; ++g) {
    for (size_t c = 0; c < ch; ++c) {
      const size_t from = at + 4 * ch + (g * ch + c) * 4;
      for (size_t k = 0; k < 8; ++k) {
        const size_t frame = 1 + 8 * g + k;
        const uint32_t nibble = static_cast<uint8_t>(b[from + k / 2]) >> (4 * (k % 2)) & 0x0F;
        const int32_t v = state[c].next(nibble);
        if (frame < frames) block[frame * ch + c] = v;
      }
    }
  }
  for (int32_t v : block) put16(out, v);
  return true;
}

// MS ADPCM: per channel a predictor index, then per channel the delta, the
// second and the first sample; then one nibble per sample, high nibble
// first, the channels in turn.
constexpr int32_t kMsAdapt[16] = {230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230};
constexpr int32_t kMsCoefficients[14] = {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232};

struct MsChannel {
  int32_t c1 = 0, c2 = 0, delta = 0, s1 = 0, s2 = 0;

  int32_t next(uint32_t nibble) {
    const int64_t predicted = (static_cast<int64_t>(s1) * c1 + static_cast<int64_t>(s2) * c2) >> 8;
    const int64_t error = (nibble & 8) ? static_cast<int64_t>(nibble) - 16 : static_cast<int64_t>(nibble);
    const auto sample = static_cast<int32_t>(std::clamp<int64_t>(predicted + error * delta, -32768, 32767));
    // Real files keep the delta within 16 bits; the bound only keeps
    // damaged ones from overflowing.
    delta = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(kMsAdapt[nibble]) * delta >> 8, 16, 1 << 24));
    s2 = s1;
    s1 = sample;
    return sample;
  }
};

bool decodeMsBlock(const WavFormat& f, const std::string& b, size_t at, size_t bytes, std::string& out) {
  const size_t ch = f.channels;
  if (bytes < 7 * ch) return true;  // no whole header: nothing of this block
  MsChannel state[2];
  const size_t pairs = f.coefficients.size() / 2;
  for (size_t c = 0; c < ch; ++c) {
    const size_t predictor = static_cast<uint8_t>(b[at + c]);
    if (predictor >= pairs) return false;
    state[c].c1 = f.coefficients[2 * predictor];
    state[c].c2 = f.coefficients[2 * predictor + 1];
    state[c].delta = sle16(b, at + ch + 2 * c);
    state[c].s1 = sle16(b, at + 3 * ch + 2 * c);
    state[c].s2 = sle16(b, at + 5 * ch + 2 * c);
  }
  const size_t frames = std::min<size_t>(2 + (bytes - 7 * ch) * 2 / ch, static_cast<size_t>(f.blockFrames));
  for (size_t c = 0; c < ch; ++c) put16(out, state[c].s2);
  if (frames > 1)
    for (size_t c = 0; c < ch; ++c) put16(out, state[c].s1);
  for (size_t n = 0; n < (frames - std::min<size_t>(frames, 2)) * ch; ++n) {
    const uint32_t nibble = static_cast<uint8_t>(b[at + 7 * ch + n / 2]) >> (n % 2 ? 0 : 4) & 0x0F;
    put16(out, state[n % ch].next(nibble));
  }
  return true;
}

// The ADPCM data as 16-bit samples: whole blocks, then what a cut last block
// holds.
bool decodeAdpcm(const WavFormat& f, const std::string& b, size_t at, size_t length, std::string& out) {
  out.reserve(length / f.blockAlign * static_cast<size_t>(f.blockFrames) * f.channels * 2);
  for (size_t done = 0; done < length; done += f.blockAlign) {
    const size_t bytes = std::min<size_t>(f.blockAlign, length - done);
    const bool ok = f.tag == kFormatImaAdpcm ? decodeImaBlock(f, b, at + done, bytes, out)
                                             : decodeMsBlock(f, b, at + done, bytes, out);
    if (!ok) return false;
  }
  return true;
}

std::string hex16(uint16_t v) {
  static const char digits[] = "0123456789abcdef";
  std::string s = "0x";
  for (int shift = 12; shift >= 0; shift -= 4) s += digits[(v >> shift) & 0xF];
  return s;
}

bool readFormat(const std::string& b, size_t at, uint32_t size, WavFormat& f, std::string& why) {
  if (size < 16) {
    why = "format chunk too short";
    return false;
  }
  const uint16_t fileTag = le16(b, at);
  f.tag = fileTag;
  f.channels = le16(b, at + 2);
  f.rate = le32(b, at + 4);
  f.blockAlign = le16(b, at + 12);
  f.bits = le16(b, at + 14);
  if (fileTag == kFormatExtensible) {
    // The sub-format GUID starts with the plain format tag.
    if (size < 40) {
      why = "extensible format chunk too short";
      return false;
    }
    f.tag = le16(b, at + 24);
  }
  const uint32_t bytes = f.bits / 8u;
  // The bytes after the plain fields that the chunk holds (ADPCM's own).
  const uint32_t extra =
      fileTag != kFormatExtensible && size >= 18 ? std::min<uint32_t>(le16(b, at + 16), size - 18) : 0;
  bool fits = f.channels >= 1 && f.channels <= 2 && f.rate >= 1 && f.rate <= kMaxRate;
  // Some writers give a block size below the frame's; the frame size holds.
  const bool frameBlocks = f.blockAlign >= 1 && f.blockAlign <= f.channels * bytes;
  const char* name = "";
  switch (f.tag) {
    case kFormatPcm:
      name = "PCM";
      fits = fits && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32) && frameBlocks;
      f.samples = f.bits == 8 ? Samples::u8 : f.bits == 16 ? Samples::s16 : f.bits == 24 ? Samples::s24 : Samples::s32;
      break;
    case kFormatFloat:
      name = "float";
      fits = fits && f.bits == 32 && frameBlocks;
      f.samples = Samples::f32;
      break;
    case kFormatALaw:
    case kFormatMuLaw:
      name = f.tag == kFormatALaw ? "A-law" : "mu-law";
      fits = fits && f.bits == 8 && frameBlocks;
      f.samples = f.tag == kFormatALaw ? Samples::aLaw : Samples::muLaw;
      break;
    case kFormatImaAdpcm:
      name = "IMA ADPCM";
      f.samples = Samples::s16;  // decoded when the file loads
      fits = fits && f.bits == 4 && f.blockAlign >= 4 * f.channels;
      if (fits) f.blockFrames = 1 + 8 * ((f.blockAlign - 4 * f.channels) / (4 * f.channels));
      break;
    case kFormatMsAdpcm: {
      name = "MS ADPCM";
      f.samples = Samples::s16;
      fits = fits && f.bits == 4 && f.blockAlign >= 7 * f.channels;
      if (!fits) break;
      f.blockFrames = 2 + (f.blockAlign - 7 * f.channels) * 2 / f.channels;
      // The file's coefficient table when it is whole, else the standard one.
      const uint32_t pairs = extra >= 4 ? le16(b, at + 20) : 0;
      if (pairs >= 1 && pairs <= 256 && 4 + 4 * pairs <= extra) {
        for (uint32_t i = 0; i < 2 * pairs; ++i) f.coefficients.push_back(sle16(b, at + 22 + 2 * i));
      } else {
        f.coefficients.assign(std::begin(kMsCoefficients), std::end(kMsCoefficients));
      }
      break;
    }
    default:
      why = "unsupported format " + hex16(f.tag);
      return false;
  }
  if (!fits) {
    why = std::string("unsupported ") + name + " form";
    return false;
  }
  // An ADPCM block that the file says holds fewer frames gives only those.
  if (f.adpcm() && extra >= 2) {
    const int32_t said = le16(b, at + 18);
    if (said >= 1 && said < f.blockFrames) f.blockFrames = said;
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
  int64_t factFrames = -1;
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
      format = WavFormat();
      if (!readFormat(bytes, body, size, format, why)) return nullptr;
      haveFormat = true;
    } else if (bytes.compare(at, 4, "fact") == 0 && size >= 4 && size <= room) {
      factFrames = le32(bytes, body);
    } else if (bytes.compare(at, 4, "data") == 0) {
      if (!haveFormat) {
        why = "data before format";
        return nullptr;
      }
      // A data chunk that claims more than the file holds is cut to the
      // whole frames that are there.
      const size_t length = std::min<size_t>(size, room);
      if (!format.adpcm())
        return std::make_shared<TWavSound>(path, format, bytes.substr(body, length - length % format.frameBytes()));
      std::string samples;
      if (!decodeAdpcm(format, bytes, body, length, samples)) {
        why = "damaged ADPCM block";
        return nullptr;
      }
      // The last block is padded; the fact chunk gives the true length.
      const size_t frameBytes = format.frameBytes();
      if (factFrames > 0 && static_cast<uint64_t>(factFrames) < samples.size() / frameBytes)
        samples.resize(static_cast<size_t>(factFrames) * frameBytes);
      return std::make_shared<TWavSound>(path, format, std::move(samples));
    }
    if (size > room) break;
    at = body + size + (size & 1u);  // chunks are padded to an even size
  }
  why = haveFormat ? "no data chunk" : "no format chunk";
  return nullptr;
}
