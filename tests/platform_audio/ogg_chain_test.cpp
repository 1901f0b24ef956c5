// Chained Ogg Vorbis streams (files joined end to end): the parts play from
// the first, in order, until a part changes the rate or has other than one or
// two channels; the stated length counts the parts that play. A file of more
// than 16 parts is not opened, nor one whose damage, or whose pages of other
// streams after a part's last Vorbis page, the decoder would step back over
// at too great a cost, nor one with more than 8 pages of streams other than
// its Vorbis parts and a clip's video; bytes after the last page are not
// given to it. Some parts and clips are FFmpeg's (tests/fixtures/sounds/ogg/).

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/media/audio_sound_data.h"
#include "support/crafted_ogg.h"
#include "support/fixture_files.h"
#include "support/sound_reading.h"
#include "tools/encoders/encoders.h"

namespace {
std::atomic<bool> seekFails{false};
std::atomic<ogg_int64_t> openedSize{-1};  // of the stream of the last decoder that seeked
}  // namespace

// The library's seek; while `seekFails` is set, a seek to the first byte
// fails (the library's own seek on opening goes past the headers).
extern "C" int ov_raw_seek(OggVorbis_File* vf, ogg_int64_t pos) {
  static const auto seek = reinterpret_cast<decltype(&ov_raw_seek)>(dlsym(RTLD_NEXT, "ov_raw_seek"));
  openedSize = vf->end;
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

// `bytes` load and play every sample of `playsAs`, and as many.
void expectPlaysAs(const std::string& bytes, const std::string& playsAs) {
  std::string why;
  const auto sound = snd_decode_ogg("sounds\\chain.ogg", bytes, why);
  ASSERT_NE(sound, nullptr) << why;
  const auto same = decode(playsAs);
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(sound->Frames(), same->Frames());
  EXPECT_TRUE(readAll(*sound) == readAll(*same));
}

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
      {"17 parts, a page of a wrong checksum after the first", first + ogg_page_header(false, 10, 1) + chainOf(2, 17)},
      {"17 parts, a cut page header before the last",
       chainOf(1, 16) + ogg_page_header(true, 255, 17).substr(0, 20) + part(22050, 1, 300, 17)},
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
  for (int serial = 17; serial < 47; ++serial) pastTheEnd += ogg_page_header(true, 255, serial);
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
      {"one first page of a length past the end", ogg_page_header(true, 255, 1) + std::string(1000, '\0'), 0},
      {"a header cut inside its segment table", ogg_page_header(true, 255, 1).substr(0, 100), 0},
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

// Garbage full of capture patterns costs libogg's search the length of every
// page it claims, again at each step libvorbisfile takes back over it: at
// every play, seconds for a megabyte. Such a file is refused; its first
// pages, where marked, count as parts.
TEST(OggChain, GarbageFullOfCapturePatternsIsRefused) {
  const std::string first = part(22050, 1, 300, 1);
  const std::string second = part(22050, 1, 300, 2);
  const std::string tenSeconds = part(44100, 2, 441000, 1);
  const size_t lastPage = ogg_page_starts(tenSeconds).back();
  const std::string overlapping = ogg_repeated(ogg_page_header(false, 255, 1), 256 << 10);
  const std::string dense = ogg_dense_captures(false, 256 << 10);
  const struct {
    const char* what;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"dense captures after a part", first + dense, "damage too costly to search"},
      {"dense captures between parts", first + dense + second, "damage too costly to search"},
      {"dense captures before a part's last page",
       tenSeconds.substr(0, lastPage) + dense + tenSeconds.substr(lastPage), "damage too costly to search"},
      {"dense captures before the first part", dense + first, "damage too costly to search"},
      {"overlapping pages of 255 full segments after a part", first + overlapping, "damage too costly to search"},
      {"overlapping pages between parts", first + overlapping + second, "damage too costly to search"},
      {"empty pages every 27 bytes after a part", first + ogg_repeated(ogg_page_header(false, 0, 1), 1 << 20),
       "damage too costly to search"},
      {"a megabyte of 'O' between parts", first + std::string(1 << 20, 'O') + second, "damage too costly to search"},
      {"dense first pages after a part", first + ogg_dense_captures(true, 256 << 10), "more than 16 chained parts"},
      {"overlapping first pages after a part", first + ogg_repeated(ogg_page_header(true, 255, 1), 256 << 10),
       "more than 16 chained parts"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_EQ(snd_decode_ogg("sounds\\chain.ogg", c.bytes, why), nullptr);
    EXPECT_EQ(why, c.why);
  }
}

// Pages of other streams multiplexed with a part cost libvorbisfile a step
// back over 64 KiB for each, at every play: a file with more than 8 is
// refused. A small stream beside the part plays as the part alone.
TEST(OggChain, AFileWithMoreThanEightPagesOfOtherStreamsIsRefused) {
  const std::string first = part(22050, 1, 300, 1);
  const std::string second = part(22050, 1, 300, 2);
  const std::string tenSeconds = part(44100, 2, 441000, 1);
  const std::string tiny = ogg_other_stream(99, 1000);
  const struct {
    const char* what;
    std::string bytes;
  } refused[] = {
      {"9 pages of another stream", ogg_multiplexed(first, ogg_other_stream(99, 9))},
      {"1000 tiny pages after the part's", ogg_multiplexed(tenSeconds, tiny)},
      {"1000 tiny pages among the part's", ogg_multiplexed(tenSeconds, tiny, true)},
      {"two streams of 5 pages",
       ogg_multiplexed(ogg_multiplexed(first, ogg_other_stream(98, 5)), ogg_other_stream(99, 5))},
      {"1000 tiny pages in the second part", first + ogg_multiplexed(second, tiny)},
      {"1000 tiny pages of a stream with no first page", first + tiny.substr(ogg_page_starts(tiny)[1])},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_EQ(snd_decode_ogg("sounds\\chain.ogg", c.bytes, why), nullptr);
    EXPECT_EQ(why, "more than 8 pages of other streams");
  }

  const struct {
    const char* what;
    std::string bytes;
    std::string playsAs;
  } playing[] = {
      {"a stream of 3 pages", ogg_multiplexed(tenSeconds, ogg_other_stream(99, 3)), tenSeconds},
      {"a stream of 8 pages", ogg_multiplexed(tenSeconds, ogg_other_stream(99, 8)), tenSeconds},
      {"8 pages among the part's", ogg_multiplexed(tenSeconds, ogg_other_stream(99, 8), true), tenSeconds},
      {"a stream of 3 pages in each of two parts",
       ogg_multiplexed(first, ogg_other_stream(98, 3)) + ogg_multiplexed(second, ogg_other_stream(99, 3)),
       first + second},
  };
  for (const auto& c : playing) {
    SCOPED_TRACE(c.what);
    expectPlaysAs(c.bytes, c.playsAs);
  }
}

// The sound of a video clip as FFmpeg writes it, the video's pages among the
// audio's and after them: it plays every sample of its audio alone.
TEST(OggChain, AClipPlaysAsItsAudioAlone) {
  const std::string audio = fixture_bytes("sounds/ogg/clip_audio.ogg");
  ASSERT_EQ(decode(audio)->Frames(), 220500);
  for (const char* clip : {"video_first", "audio_first", "video_tail", "vp8_tail"}) {
    SCOPED_TRACE(clip);
    expectPlaysAs(fixture_bytes(std::string("sounds/ogg/clip_") + clip + ".ogg"), audio);
  }
}

// A stream of `pages` pages, its header `header`, then packets of 40,000
// bytes of capture patterns, which libogg searches where a step back starts
// inside one.
std::string capturesInPages(const std::string& header, size_t pages) {
  std::vector<std::string> packets(pages, ogg_dense_captures(false, 40000).substr(0, 40000));
  packets[0] = header;
  return encode_ogg_pages(99, packets);
}

// Pages of other streams after a part's last Vorbis page cost libvorbisfile
// a step back over 64 KiB for each past the first 64 KiB, at every play;
// among the part's pages they cost nothing. A file whose steps, with its
// damage, cost more than twice checksumming it and a megabyte is refused; a
// video is bounded by that alone.
TEST(OggChain, PagesAfterAPartAreBoundedByTheirStepsBack) {
  const std::string first = part(22050, 1, 300, 1);
  const std::string second = part(22050, 1, 300, 2);
  const std::string tenSeconds = part(44100, 2, 441000, 1);
  const std::string tenMore = part(44100, 2, 441000, 2);
  const std::string tiny = ogg_video_stream(99, 3000);
  // After a part, within the bound, but not with as much again.
  const std::string nearTheBound = ogg_video_stream(99, 32, 4000);
  // A search among the part's pages, within the bound alone.
  const size_t lastPage = ogg_page_starts(tenSeconds).back();
  const std::string damaged = tenSeconds.substr(0, lastPage) + std::string(20000, 'O') + tenSeconds.substr(lastPage);
  const struct {
    const char* what;
    std::string bytes;
  } refused[] = {
      {"9,000 pages of 10 bytes after a part", ogg_multiplexed(first, ogg_video_stream(99, 9000, 10))},
      {"3,000 tiny pages after the part's", ogg_multiplexed(tenSeconds, tiny)},
      {"64 pages of 4,000 bytes after the part's", ogg_multiplexed(tenSeconds, ogg_video_stream(99, 64, 4000))},
      {"VP8, 3,000 tiny pages after the part's",
       ogg_multiplexed(tenSeconds, ogg_video_stream(99, 3000, 1, "OVP80\x01"))},
      {"3,000 tiny pages after the first of two parts", ogg_multiplexed(tenSeconds, tiny) + second},
      {"3,000 tiny pages after the second of two parts", first + ogg_multiplexed(tenMore, tiny)},
      {"32 pages of 4,000 bytes after each of two parts",
       ogg_multiplexed(tenSeconds, nearTheBound) + ogg_multiplexed(tenMore, ogg_video_stream(98, 32, 4000))},
      {"32 pages of 4,000 bytes after the part's, and damage among them", ogg_multiplexed(damaged, nearTheBound)},
      {"16 pages holding capture patterns after the part's",
       ogg_multiplexed(tenSeconds, capturesInPages("\x80theora", 16))},
      {"a stream of another kind, 3,000 tiny pages after the part's",
       ogg_multiplexed(tenSeconds, ogg_other_stream(99, 3000))},
      {"a stream of another kind, 8 pages holding capture patterns after the part's",
       ogg_multiplexed(tenSeconds, capturesInPages("a header", 8))},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_EQ(snd_decode_ogg("sounds\\chain.ogg", c.bytes, why), nullptr);
    EXPECT_EQ(why, "pages of other streams after the audio too costly to search");
  }

  const struct {
    const char* what;
    std::string bytes;
    std::string playsAs;
  } playing[] = {
      {"10 pages", ogg_multiplexed(tenSeconds, ogg_video_stream(99, 10)), tenSeconds},
      {"9,000 tiny pages among the part's", ogg_multiplexed(tenSeconds, ogg_video_stream(99, 9000), true), tenSeconds},
      {"2,000 tiny pages after the part's, within 64 KiB of its last",
       ogg_multiplexed(tenSeconds, ogg_video_stream(99, 2000)), tenSeconds},
      {"32 pages of 4,000 bytes after the part's", ogg_multiplexed(tenSeconds, nearTheBound), tenSeconds},
      {"VP8, 9,000 tiny pages among the part's",
       ogg_multiplexed(tenSeconds, ogg_video_stream(99, 9000, 1, "OVP80\x01"), true), tenSeconds},
      {"a video in each of two parts",
       ogg_multiplexed(first, ogg_video_stream(98, 1000)) + ogg_multiplexed(second, ogg_video_stream(99, 1000)),
       first + second},
      {"damage among the part's pages", damaged, tenSeconds},
      {"a stream of another kind, 8 pages of 60,000 bytes after the part's",
       ogg_multiplexed(tenSeconds, ogg_other_stream(99, 8, 60000)), tenSeconds},
  };
  for (const auto& c : playing) {
    SCOPED_TRACE(c.what);
    expectPlaysAs(c.bytes, c.playsAs);
  }
}

// Files damaged as files are: what played before plays, whole or up to the
// damage.
TEST(OggChain, DamagedFilesPlayAsBefore) {
  const std::string tenSeconds = part(44100, 2, 441000, 1);
  const std::vector<size_t> pages = ogg_page_starts(tenSeconds);
  ASSERT_GE(pages.size(), 6u);
  const size_t middle = pages[4];
  const size_t last = pages.back();
  std::string flipped = tenSeconds;
  for (size_t at = middle + 200; at < middle + 210; ++at) flipped[at] = static_cast<char>(~flipped[at]);
  const std::string withoutMiddle = tenSeconds.substr(0, middle) + tenSeconds.substr(pages[5]);
  const std::string joined = fixture_bytes("sounds/ogg/first_44k.ogg") + fixture_bytes("sounds/ogg/second_44k.ogg");
  const struct {
    const char* what;
    std::string bytes;
    std::string playsAs;  // a file that plays the same
  } cases[] = {
      {"bytes flipped in a middle page", flipped, withoutMiddle},
      {"cut inside its last page", tenSeconds.substr(0, last + 500), tenSeconds.substr(0, last)},
      {"cut inside a page header", tenSeconds.substr(0, last + 20), tenSeconds.substr(0, last)},
      {"a megabyte of junk appended", tenSeconds + ogg_junk(1 << 20), tenSeconds},
      {"a megabyte of zeros inside",
       tenSeconds.substr(0, middle) + std::string(1 << 20, '\0') + tenSeconds.substr(middle), tenSeconds},
      {"joined by cat", joined, joined},
      {"joined by cat, junk appended", joined + ogg_junk(100000), joined},
      {"joined by cat, junk between", joined.substr(0, 4768) + ogg_junk(100000) + joined.substr(4768), joined},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expectPlaysAs(c.bytes, c.playsAs);
  }
}

TEST(OggChain, BytesAfterTheLastPageAreNotGivenToTheDecoder) {
  const std::string whole = part(22050, 1, 3000, 1);
  const std::string cut = part(22050, 1, 3000, 2);
  const size_t lastOfCut = ogg_page_starts(cut).back();
  const struct {
    const char* what;
    std::string bytes;
    size_t given;
  } cases[] = {
      {"junk appended", whole + ogg_junk(300000), whole.size()},
      {"a cut page", whole + cut.substr(0, lastOfCut + 100), whole.size() + lastOfCut},
      {"nothing after", whole, whole.size()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto sound = decode(c.bytes);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(openedSize, static_cast<ogg_int64_t>(c.given));
    openedSize = -1;
    EXPECT_NE(sound->OpenReader(), nullptr);  // every play the same
    EXPECT_EQ(openedSize, static_cast<ogg_int64_t>(c.given));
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
