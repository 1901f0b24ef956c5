// Chained Ogg Vorbis streams (files joined end to end): the parts play from
// the first, in order, until a part changes the rate or has other than one or
// two channels; the stated length counts the parts that play. A file of more
// than 16 parts is not opened. Some parts are FFmpeg's
// (tests/fixtures/sounds/ogg/).

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/media/audio_sound_data.h"
#include "support/fixture_files.h"
#include "support/sound_reading.h"
#include "tools/encoders/encoders.h"

namespace {
std::atomic<bool> seekFails{false};
}  // namespace

// The library's seek; while `seekFails` is set, a seek to the first byte
// fails (the library's own seek on opening goes past the headers).
extern "C" int ov_raw_seek(OggVorbis_File* vf, ogg_int64_t pos) {
  static const auto seek = reinterpret_cast<decltype(&ov_raw_seek)>(dlsym(RTLD_NEXT, "ov_raw_seek"));
  return seekFails && pos == 0 ? OV_EREAD : seek(vf, pos);
}

namespace {
struct SeekFailure {
  SeekFailure() { seekFails = true; }
  ~SeekFailure() { seekFails = false; }
  SeekFailure(const SeekFailure&) = delete;
  SeekFailure& operator=(const SeekFailure&) = delete;
};

std::shared_ptr<TSoundData> decode(const std::string& bytes) {
  std::string why;
  return snd_decode_ogg("sounds\\chain.ogg", bytes, why);
}

std::vector<float> readAll(const TSoundData& sound) { return read_all_frames(sound, 333); }

// A tone of its own pitch for every serial, so that parts differ.
std::string part(int32_t rate, int32_t channels, int32_t frames, int serial) {
  std::vector<float> samples;
  for (int32_t f = 0; f < frames; ++f)
    for (int32_t c = 0; c < channels; ++c)
      samples.push_back(0.3f * std::sin(6.2831853f * 200.0f * static_cast<float>(serial) * f / rate));
  return encode_ogg(rate, channels, samples, serial);
}

// The part with the checksum of each audio page (granule position past 0)
// broken, so that the page is dropped as damaged.
std::string audioPagesBroken(std::string ogg) {
  for (size_t at = ogg.find("OggS"); at != std::string::npos; at = ogg.find("OggS", at + 4)) {
    int64_t granule = 0;
    std::memcpy(&granule, ogg.data() + at + 6, sizeof granule);
    if (granule > 0) ogg[at + 22] = static_cast<char>(~ogg[at + 22]);
  }
  return ogg;
}

TEST(OggChain, PartsPlayInOrderUntilTheFormChanges) {
  const std::string first44k = fixture_bytes("sounds/ogg/first_44k.ogg");
  struct Case {
    const char* what;
    std::vector<std::string> parts;
    size_t playing;  // the parts before the first change of form
  };
  const Case cases[] = {
      {"same rate", {part(44100, 2, 13230, 1), part(44100, 2, 22050, 2)}, 2},
      {"mono and stereo", {part(22050, 1, 3000, 1), part(22050, 2, 5000, 2), part(22050, 1, 4000, 3)}, 3},
      {"rate change", {part(44100, 2, 13230, 1), part(22050, 2, 22050, 2)}, 1},
      {"rate back after a change", {part(44100, 2, 4000, 1), part(22050, 2, 4000, 2), part(44100, 2, 4000, 3)}, 1},
      {"three channels", {part(44100, 2, 4000, 1), part(44100, 3, 4000, 2), part(44100, 2, 4000, 3)}, 1},
      // libvorbisfile counts no frames for the broken part, and plays none.
      {"first audio page broken",
       {audioPagesBroken(part(44100, 2, 2000, 1)), part(44100, 2, 6000, 2), part(44100, 1, 5000, 3),
        part(22050, 2, 3000, 4)},
       3},
      {"FFmpeg, same rate", {first44k, fixture_bytes("sounds/ogg/second_44k.ogg")}, 2},
      {"FFmpeg, rate change", {first44k, fixture_bytes("sounds/ogg/second_22k.ogg")}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string chain;
    std::vector<float> expected;  // each playing part decoded on its own
    for (size_t i = 0; i < c.parts.size(); ++i) {
      chain += c.parts[i];
      if (i >= c.playing) continue;
      const auto alone = decode(c.parts[i]);
      ASSERT_NE(alone, nullptr);
      const std::vector<float> samples = readAll(*alone);
      ASSERT_EQ(static_cast<int64_t>(samples.size()), 2 * alone->Frames());
      expected.insert(expected.end(), samples.begin(), samples.end());
    }
    const auto first = decode(c.parts[0]);
    const auto sound = decode(chain);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Rate(), first->Rate());
    EXPECT_EQ(sound->Channels(), first->Channels());
    EXPECT_EQ(2 * sound->Frames(), static_cast<int64_t>(expected.size()));
    const std::vector<float> played = readAll(*sound);
    EXPECT_EQ(played.size(), expected.size());
    EXPECT_TRUE(played == expected);  // every sample, in order
  }
}

// Tiny parts of serials `first` ... `last`, end to end.
std::string chainOf(int first, int last) {
  std::string chain;
  for (int serial = first; serial <= last; ++serial) chain += part(22050, 1, 300, serial);
  return chain;
}

// Each part of serials `first` ... `last` decoded on its own, end to end.
std::vector<float> playedAlone(int first, int last) {
  std::vector<float> all;
  for (int serial = first; serial <= last; ++serial) {
    const auto alone = decode(part(22050, 1, 300, serial));
    EXPECT_NE(alone, nullptr);
    if (!alone) return {};
    const std::vector<float> samples = readAll(*alone);
    all.insert(all.end(), samples.begin(), samples.end());
  }
  return all;
}

// A page header with a segment table of `segments` full segments, and no body.
std::string pageHeader(bool firstOfStream, int segments, int serial) {
  std::string header = "OggS";
  header += '\0';
  header += static_cast<char>(firstOfStream ? 0x02 : 0x00);
  header += std::string(8, '\0');  // granule position
  header += static_cast<char>(serial);
  header += std::string(11, '\0');  // the rest of the serial, sequence, checksum 0
  header += static_cast<char>(segments);
  header += std::string(static_cast<size_t>(segments), static_cast<char>(255));
  return header;
}

TEST(OggChain, AFileOfMoreThanSixteenPartsIsNotOpened) {
  const std::string sixteen = chainOf(1, 16);
  const auto sound = decode(sixteen);
  ASSERT_NE(sound, nullptr);
  const std::vector<float> expected = playedAlone(1, 16);
  EXPECT_EQ(2 * sound->Frames(), static_cast<int64_t>(expected.size()));
  EXPECT_TRUE(readAll(*sound) == expected);  // whole, every sample in order

  // Garbage or a damaged page between parts hides none from the count: the
  // decoder would find the parts after it.
  const std::string first = part(22050, 1, 300, 1);
  const struct {
    const char* what;
    std::string bytes;
  } refused[] = {
      {"17 parts", chainOf(1, 17)},
      {"200 parts", chainOf(1, 200)},
      {"17 parts, garbage after the first", first + std::string(5000, 'x') + chainOf(2, 17)},
      // Its stated body would cover the second part's first pages.
      {"17 parts, a page of a wrong checksum after the first", first + pageHeader(false, 10, 1) + chainOf(2, 17)},
      {"17 parts, a cut page header before the last",
       chainOf(1, 16) + pageHeader(true, 255, 17).substr(0, 20) + part(22050, 1, 300, 17)},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_EQ(snd_decode_ogg("sounds\\chain.ogg", c.bytes, why), nullptr);
    EXPECT_EQ(why, "more than 16 chained parts");
  }
}

// Pages that claim more parts than the file holds: cut off, or with lengths
// past its end. What is whole plays, or the file is refused for the parts it
// claims; nothing reads outside the file.
TEST(OggChain, PagesClaimingMorePartsThanTheFileHoldsAreReadWithoutACrash) {
  const std::string seventeen = chainOf(1, 17);
  const std::string last = part(22050, 1, 300, 17);
  std::string pastTheEnd = chainOf(1, 16);
  for (int serial = 17; serial < 47; ++serial) pastTheEnd += pageHeader(true, 255, serial);
  const struct {
    const char* what;
    std::string bytes;
    int parts;  // that play whole; 0: no sound; -1: refused as too many
  } cases[] = {
      {"the 17th part cut inside its first page", seventeen.substr(0, seventeen.size() - last.size() + 40), 16},
      {"16 parts, then 30 first pages of lengths past the end", pastTheEnd, -1},
      {"16 parts, garbage between the eighth and the ninth", chainOf(1, 8) + std::string(3000, 'x') + chainOf(9, 16),
       16},
      {"the 17th part cut after its first page", seventeen.substr(0, seventeen.size() - last.size() + 100), -1},
      {"one first page of a length past the end", pageHeader(true, 255, 1) + std::string(1000, '\0'), 0},
      {"a header cut inside its segment table", pageHeader(true, 255, 1).substr(0, 100), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    const auto sound = snd_decode_ogg("sounds\\chain.ogg", c.bytes, why);
    if (c.parts <= 0) {
      EXPECT_EQ(sound, nullptr);
      EXPECT_EQ(why == "more than 16 chained parts", c.parts < 0) << why;
      continue;
    }
    ASSERT_NE(sound, nullptr) << why;
    EXPECT_TRUE(readAll(*sound) == playedAlone(1, c.parts));
  }
}

TEST(OggChain, AStreamThatCannotSeekToItsStartGivesNoReader) {
  const std::string chain = part(22050, 1, 3000, 1) + part(22050, 1, 3000, 2);
  const auto sound = decode(chain);
  ASSERT_NE(sound, nullptr);
  {
    const SeekFailure failing;
    EXPECT_EQ(sound->OpenReader(), nullptr);
    std::string why;
    EXPECT_EQ(snd_decode_ogg("sounds\\chain.ogg", chain, why), nullptr);
    EXPECT_EQ(why, "not an Ogg Vorbis stream");
  }
  EXPECT_NE(sound->OpenReader(), nullptr);
}
}  // namespace
