// Opening a reader of a chained Ogg file of 16 tiny parts, the most a file
// may have, against one part of about the same length; loading each, with a
// file of 17 parts, which is refused before it is opened; and the count of
// parts through a file out of step after its first part.

#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/media/audio_sound_data.h"
#include "platform/media/ogg_parts.h"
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

}  // namespace
