// WAV files as sound tools write them (tests/fixtures/sounds/wav/, made with
// SoX): every form the reader takes gives the samples SoX decodes from it;
// damaged ADPCM and the forms still refused say why.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/media/audio_sound_data.h"
#include "support/fixture_files.h"
#include "support/sound_reading.h"

namespace {
std::string wavFixture(const std::string& name) { return fixture_bytes("sounds/wav/" + name); }

std::shared_ptr<TSoundData> decode(const std::string& bytes, std::string* whyOut = nullptr) {
  std::string why;
  auto sound = snd_decode_wav("sounds\\test.wav", bytes, why);
  if (whyOut) *whyOut = why;
  return sound;
}

std::vector<float> readAll(const TSoundData& sound) { return read_all_frames(sound, 77); }

// The offset of a chunk's body (past its id and size).
size_t chunkBody(const std::string& wav, const char* id) {
  const size_t at = wav.find(id, 12);
  EXPECT_NE(at, std::string::npos) << id;
  return at + 8;
}

void put32(std::string& wav, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) wav[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

// The index and values of the first frame where two decodes differ.
void expectSameSamples(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i)
    if (got[i] != want[i]) {
      ADD_FAILURE() << "frame " << i / 2 << " channel " << i % 2 << ": " << got[i] << " instead of " << want[i];
      return;
    }
}

TEST(WavForms, ToolFilesGiveTheSamplesTheToolDecodes) {
  struct Case {
    const char* file;
    const char* reference;  // 16-bit PCM with the same samples
    int32_t channels;
  };
  const Case cases[] = {
      {"pcm24.wav", "tone_mono.wav", 1},        {"pcm32_stereo.wav", "tone_stereo.wav", 2},
      {"float_stereo.wav", "tone_stereo.wav", 2}, {"alaw.wav", "alaw_sox.wav", 1},
      {"ulaw.wav", "ulaw_sox.wav", 1},          {"ima.wav", "ima_sox.wav", 1},
      {"ima_stereo.wav", "ima_stereo_sox.wav", 2}, {"ms.wav", "ms_sox.wav", 1},
      {"ms_stereo.wav", "ms_stereo_sox.wav", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string why;
    const auto sound = decode(wavFixture(c.file), &why);
    ASSERT_NE(sound, nullptr) << why;
    EXPECT_EQ(sound->Rate(), 8000);
    EXPECT_EQ(sound->Channels(), c.channels);
    EXPECT_EQ(sound->Frames(), 600);  // ADPCM: as its fact chunk says, without the padding
    const auto reference = decode(wavFixture(c.reference));
    ASSERT_NE(reference, nullptr);
    const std::vector<float> samples = readAll(*sound);
    EXPECT_EQ(samples.size(), 2u * 600);
    expectSameSamples(samples, readAll(*reference));
  }
}

// A cut file keeps every whole group of samples that its last block holds;
// without a fact chunk the padded blocks play whole.
TEST(WavForms, AdpcmCutOrWithoutAFactChunk) {
  struct Case {
    const char* what;
    const char* file;
    const char* reference;
    size_t dataBytes;  // the data kept; the whole file has 512
    bool fact;
    int64_t frames;
  };
  const Case cases[] = {
      // The second block's header (4 bytes) and 3 groups of 8 samples, and 3 bytes of a fourth.
      {"IMA cut in its second block", "ima.wav", "ima_sox.wav", 256 + 4 + 12 + 3, true, 505 + 1 + 24},
      {"IMA cut inside its second header", "ima.wav", "ima_sox.wav", 256 + 3, true, 505},
      // The second block's header (7 bytes) and 21 bytes of two samples each.
      {"MS cut in its second block", "ms.wav", "ms_sox.wav", 256 + 7 + 21, true, 500 + 2 + 42},
      {"MS cut inside its second header", "ms.wav", "ms_sox.wav", 256 + 6, true, 500},
      {"IMA without a fact chunk", "ima.wav", nullptr, 512, false, 2 * 505},
      {"MS without a fact chunk", "ms.wav", nullptr, 512, false, 2 * 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string wav = wavFixture(c.file);
    wav.resize(chunkBody(wav, "data") + c.dataBytes);
    if (!c.fact) wav.replace(chunkBody(wav, "fact") - 8, 4, "junk");
    std::string why;
    const auto sound = decode(wav, &why);
    ASSERT_NE(sound, nullptr) << why;
    EXPECT_EQ(sound->Frames(), c.frames);
    std::vector<float> samples = readAll(*sound);
    ASSERT_EQ(samples.size(), 2 * static_cast<size_t>(c.frames));
    if (!c.reference) continue;
    std::vector<float> reference = readAll(*decode(wavFixture(c.reference)));
    reference.resize(samples.size());
    expectSameSamples(samples, reference);
  }
}

TEST(WavForms, FloatSamplesOutsideTheRangeAreClamped) {
  std::string wav = wavFixture("float_stereo.wav");
  const size_t data = chunkBody(wav, "data");
  const float stored[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 2.5f,
                          -1.5f, -std::numeric_limits<float>::infinity(), 0.25f};
  for (size_t i = 0; i < std::size(stored); ++i) {
    uint32_t raw;
    std::memcpy(&raw, &stored[i], sizeof raw);
    put32(wav, data + 4 * i, raw);
  }
  const auto sound = decode(wav);
  ASSERT_NE(sound, nullptr);
  const std::vector<float> samples = readAll(*sound);
  ASSERT_GE(samples.size(), 6u);
  EXPECT_EQ(std::vector<float>(samples.begin(), samples.begin() + 6),
            (std::vector<float>{0.0f, 1.0f, 1.0f, -1.0f, -1.0f, 0.25f}));
}

TEST(WavForms, DamagedOrUnreadFormsSayWhy) {
  struct Case {
    const char* what;
    const char* file;
    size_t at;          // from the format chunk's body, or the data chunk's with `inData`
    std::string bytes;  // written there
    bool inData;
    const char* why;
  };
  const Case cases[] = {
      {"three channels", "ima.wav", 2, std::string("\x03\0", 2), false, "unsupported IMA ADPCM form"},
      {"3-bit IMA ADPCM", "ima.wav", 14, std::string("\x03\0", 2), false, "unsupported IMA ADPCM form"},
      {"MS ADPCM block shorter than its header", "ms.wav", 12, std::string("\x06\0", 2), false,
       "unsupported MS ADPCM form"},
      {"64-bit float", "float_stereo.wav", 12, std::string("\x10\0\x40\0", 4), false, "unsupported float form"},
      {"8-bit float", "float_stereo.wav", 12, std::string("\x02\0\x08\0", 4), false, "unsupported float form"},
      {"16-bit A-law", "alaw.wav", 12, std::string("\x02\0\x10\0", 4), false, "unsupported A-law form"},
      {"GSM", "alaw.wav", 0, std::string("\x31\0", 2), false, "unsupported format 0x0031"},
      {"extensible 20-bit PCM", "pcm24.wav", 14, std::string("\x14\0", 2), false, "unsupported PCM form"},
      {"extensible GSM", "pcm24.wav", 24, std::string("\x31\0", 2), false, "unsupported format 0x0031"},
      {"IMA step index past the table", "ima.wav", 256 + 2, std::string("\x59", 1), true, "damaged ADPCM block"},
      {"MS predictor past the table", "ms.wav", 0, std::string("\x07", 1), true, "damaged ADPCM block"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string wav = wavFixture(c.file);
    wav.replace(chunkBody(wav, c.inData ? "data" : "fmt ") + c.at, c.bytes.size(), c.bytes);
    std::string why;
    EXPECT_EQ(decode(wav, &why), nullptr);
    EXPECT_EQ(why, c.why);
  }
}

// MS ADPCM decodes with the file's own coefficients; a table that the format
// chunk does not hold whole gives the standard seven.
TEST(WavForms, MsAdpcmCoefficientTables) {
  const std::string original = wavFixture("ms.wav");
  const size_t fmt = chunkBody(original, "fmt ");
  const std::vector<float> standard = readAll(*decode(original));

  std::string cut = original;
  cut.replace(fmt + 20, 2, std::string("\x08\0", 2));  // eight pairs: past the chunk's end
  const auto fallback = decode(cut);
  ASSERT_NE(fallback, nullptr);
  expectSameSamples(readAll(*fallback), standard);

  std::string own = original;
  own.replace(fmt + 22 + 4 * 6, 4, std::string("\0\x01\0\0", 4));  // pair 6, the first block's, becomes 256, 0
  const auto changed = decode(own);
  ASSERT_NE(changed, nullptr);
  const std::vector<float> samples = readAll(*changed);
  ASSERT_EQ(samples.size(), standard.size());
  EXPECT_NE(samples, standard);
}
}  // namespace
