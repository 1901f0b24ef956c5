// Opening a reader of a chained Ogg file of 16 tiny parts, the most a file
// may have, against one part of about the same length; loading each, with a
// file of 17 parts, which is refused before it is opened; the count of parts
// through a file out of step after its first part; and loading files of
// 1 MiB with garbage full of capture patterns or tiny pages of another
// stream or of a video, refused, against a plain file of 1 MiB, one with as
// many pages of another stream as a file may have and one with as many pages
// of a video after its part as the decoder's steps back over them allow.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/media/audio_sound_data.h"
#include "platform/media/ogg_parts.h"
#include "support/crafted_ogg.h"
#include "tools/encoders/encoders.h"

namespace {

constexpr int32_t kRate = 22050;
constexpr int32_t kPartFrames = 300;

std::string tone(int32_t frames, int serial) {
  std::vector<float> samples(static_cast<size_t>(frames));
  for (int32_t f = 0; f < frames; ++f)
    samples[static_cast<size_t>(f)] = 0.3f * std::sin(0.01f * static_cast<float>(serial) * static_cast<float>(f));
  return encode_ogg(kRate, 1, samples, serial);
}

std::string chain(int parts) {
  std::string bytes;
  for (int serial = 1; serial <= parts; ++serial) bytes += tone(kPartFrames, serial);
  return bytes;
}

// One part with as many bytes as `target`, give or take a page.
std::string onePartOfLength(size_t target) {
  int32_t frames = kRate;
  std::string bytes = tone(frames, 1);
  for (int round = 0; round < 4; ++round) {
    frames = static_cast<int32_t>(static_cast<double>(frames) * static_cast<double>(target) /
                                  static_cast<double>(bytes.size()));
    bytes = tone(frames, 1);
  }
  return bytes;
}

struct Files {
  std::string sixteen = chain(16);
  std::string seventeen = chain(17);
  std::string one = onePartOfLength(sixteen.size());
};

const Files& files() {
  static const Files f;
  return f;
}

// Argument 16: the file of 16 parts; 1: the one part.
const std::string& fileOf(int64_t parts) { return parts == 16 ? files().sixteen : files().one; }

std::shared_ptr<TSoundData> load(const std::string& bytes) {
  std::string why;
  return snd_decode_ogg("sounds\\bench.ogg", bytes, why);
}

// What each play costs: a decoder opened over the bytes.
void BM_OggOpenReader(benchmark::State& state) {
  const std::string& bytes = fileOf(state.range(0));
  const auto sound = load(bytes);
  if (!sound) throw std::runtime_error("the benchmark's sound did not load");
  for (auto _ : state) benchmark::DoNotOptimize(sound->OpenReader());
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_OggOpenReader)->Arg(16)->Arg(1)->Unit(benchmark::kMicrosecond);

// What each load costs: the parts counted, a decoder opened, the lengths read.
void BM_OggLoad(benchmark::State& state) {
  const std::string& bytes = fileOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(load(bytes));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_OggLoad)->Arg(16)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_OggLoadRefusedSeventeenParts(benchmark::State& state) {
  const std::string& bytes = files().seventeen;
  for (auto _ : state) benchmark::DoNotOptimize(load(bytes));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_OggLoadRefusedSeventeenParts)->Unit(benchmark::kMicrosecond);

// A part, then 1 MiB of capture patterns of pages that are no first pages:
// the count goes through every one.
void BM_OggCountPartsOutOfStep(benchmark::State& state) {
  std::string bytes = tone(kPartFrames, 1);
  while (bytes.size() < (1u << 20)) bytes += std::string("OggS\0\0", 6);
  for (auto _ : state) benchmark::DoNotOptimize(ogg_count_parts(bytes, 16));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_OggCountPartsOutOfStep)->Unit(benchmark::kMicrosecond);

// A tone with noise at 44,100 Hz, stereo, of as many bytes as `target`,
// give or take a page.
std::string plainOfLength(size_t target) {
  const auto noisy = [](int32_t frames) {
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    uint32_t x = 1;
    for (float& sample : samples) {
      x = x * 1103515245u + 12345u;
      sample = 0.3f * (static_cast<float>(x >> 9) / 8388608.0f - 1.0f);
    }
    return encode_ogg(44100, 2, samples, 1);
  };
  int32_t frames = 44100;
  std::string bytes = noisy(frames);
  for (int round = 0; round < 3; ++round) {
    frames = static_cast<int32_t>(static_cast<double>(frames) * static_cast<double>(target) /
                                  static_cast<double>(bytes.size()));
    bytes = noisy(frames);
  }
  return bytes;
}

constexpr size_t kMegabyte = 1u << 20;

// A part of 768 KiB, then as many pages of a video of 4,000 bytes after its
// last page as load: the steps back over them cost about the most a file may.
std::string videoAtTheBound() {
  const std::string part = plainOfLength(kMegabyte - kMegabyte / 4);
  std::string last;
  for (size_t pages = 2;; ++pages) {
    std::string bytes = ogg_multiplexed(part, ogg_video_stream(99, pages, 4000));
    if (!load(bytes)) return last;
    last = std::move(bytes);
  }
}

struct Megabyte {
  const char* what;
  std::string bytes;
};

const std::vector<Megabyte>& megabytes() {
  static const std::vector<Megabyte> files = [] {
    const std::string first = tone(kPartFrames, 1);
    const std::string second = tone(kPartFrames, 2);
    const size_t garbage = kMegabyte - first.size() - second.size();
    return std::vector<Megabyte>{
        {"plain", plainOfLength(kMegabyte)},
        {"dense captures after a part", first + ogg_dense_captures(false, garbage)},
        {"dense captures between parts", first + ogg_dense_captures(false, garbage) + second},
        {"overlapping pages after a part", first + ogg_repeated(ogg_page_header(false, 255, 1), garbage)},
        {"'O' between parts", first + std::string(garbage, 'O') + second},
        {"junk appended (loads)", first + ogg_junk(garbage)},
        // Pages of 29 bytes, after the part's.
        {"tiny pages of another stream",
         ogg_multiplexed(first, ogg_other_stream(99, (garbage + second.size()) / 29 + 1))},
        // As many as a file may have, each of 60,000 bytes.
        {"8 pages of another stream (loads)",
         ogg_multiplexed(plainOfLength(kMegabyte - 7 * 60000), ogg_other_stream(99, 8, 60000))},
        {"tiny pages of a video after a part",
         ogg_multiplexed(first, ogg_video_stream(99, (garbage + second.size()) / 29 + 1))},
        {"a video after a part at the bound (loads)", videoAtTheBound()},
    };
  }();
  return files;
}

// Argument: the file of megabytes(), each loaded or refused.
void BM_OggLoadMegabyte(benchmark::State& state) {
  const Megabyte& file = megabytes()[static_cast<size_t>(state.range(0))];
  for (auto _ : state) benchmark::DoNotOptimize(load(file.bytes));
  state.SetLabel(std::string(file.what) + (load(file.bytes) ? ", loaded" : ", refused"));
  state.counters["bytes"] = static_cast<double>(file.bytes.size());
}
BENCHMARK(BM_OggLoadMegabyte)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

// Each play of the files that load: a decoder opened over the bytes.
void BM_OggOpenReaderMegabyte(benchmark::State& state) {
  const Megabyte& file = megabytes()[static_cast<size_t>(state.range(0))];
  const auto sound = load(file.bytes);
  if (!sound) throw std::runtime_error("the benchmark's sound did not load");
  for (auto _ : state) benchmark::DoNotOptimize(sound->OpenReader());
  state.SetLabel(file.what);
  state.counters["bytes"] = static_cast<double>(file.bytes.size());
}
BENCHMARK(BM_OggOpenReaderMegabyte)->Arg(0)->Arg(5)->Arg(7)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace
