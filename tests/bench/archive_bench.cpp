// Opening and reading archive entries: the cost of one open should not grow
// with the number of entries in the archive. The entries stand in for
// pictures: 4 KB that do not compress, stored. Both archives are larger than
// the 64 KB at the end of an archive that minizip searches at every open
// (as the game's picture archive is).
#include "archive/stream_factories.h"
#include "platform/files.h"
#include "platform/stream.h"

#include "support/temp_dir.h"
#include "support/zip_writer.h"

#include <benchmark/benchmark.h>
#include <minizip/unzip.h>

#include <map>
#include <random>

namespace {

constexpr int32_t kEntryBytes = 4096;

std::vector<ZipEntry> pictureLikeEntries(int32_t count) {
  std::mt19937 rng(static_cast<unsigned>(count));
  std::vector<ZipEntry> entries;
  for (int32_t i = 0; i < count; ++i) {
    std::string bytes(kEntryBytes, '\0');
    for (auto& c : bytes) c = static_cast<char>(rng() & 0xFF);
    entries.emplace_back("graphics/pic" + std::to_string(i) + ".bin", std::move(bytes), false);
  }
  return entries;
}

// One game folder holding "archive<N>.zip" with N numbered entries.
struct ArchiveFolder {
  TempDir dir;
  std::map<int32_t, bool> made;
  ArchiveFolder() {
    io_set_game_folder(dir.path().string());
    archive_init();
  }
  std::string archive(int32_t entries) {
    const std::string name = "archive" + std::to_string(entries) + ".zip";
    if (!made[entries]) {
      dir.write(name, make_zip_bytes(pictureLikeEntries(entries)));
      made[entries] = true;
    }
    return name;
  }
};

ArchiveFolder& folder() {
  static ArchiveFolder f;
  return f;
}

// Opens an entry through its "zip::" address and reads it whole.
void BM_OpenAndReadEntry(benchmark::State& state) {
  const auto entries = static_cast<int32_t>(state.range(0));
  const std::string prefix = "zip::" + folder().archive(entries) + "//graphics/pic";
  std::vector<std::string> addresses;
  for (int32_t i = 0; i < entries; i += entries / 20) addresses.push_back(prefix + std::to_string(i) + ".bin");
  char buf[kEntryBytes];
  size_t next = 0;
  for (auto _ : state) {
    Stream s = io_read_stream(addresses[next]);
    s->ReadBytes(buf, kEntryBytes);
    benchmark::DoNotOptimize(buf[0]);
    next = (next + 1) % addresses.size();
  }
}
BENCHMARK(BM_OpenAndReadEntry)->Arg(20)->Arg(2000);

// For comparison: minizip's own lookup, which walks the directory.
void BM_MinizipDirectoryWalk(benchmark::State& state) {
  const auto entries = static_cast<int32_t>(state.range(0));
  const std::string path = io_resolve_path(folder().archive(entries));
  unzFile zip = unzOpen(path.c_str());
  const std::string name = "graphics/pic" + std::to_string(entries / 2) + ".bin";
  for (auto _ : state) benchmark::DoNotOptimize(unzLocateFile(zip, name.c_str(), 2));
  unzClose(zip);
}
BENCHMARK(BM_MinizipDirectoryWalk)->Arg(20)->Arg(2000);

}  // namespace
