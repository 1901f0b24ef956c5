#pragma once
// What is kept per archive file between the opens of its entries, so that
// opening one entry costs the same whatever the size of the archive:
// - the archive's last bytes, which minizip searches backwards for the end
//   of the central directory (up to 64 KB) every time it opens an archive;
// - a name index: the first open lists the central directory once, later
//   opens jump straight to the entry. The result is the one unzLocateFile
//   gives with ASCII case ignored (mode 2): the first entry, in directory
//   order, whose name matches; a leading "./" of either name is not part of
//   it.
// An archive file is known by io_file_identity, so a replaced file is read
// anew. Used on the game thread only, like the streams themselves.

#include <minizip/unzip.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct ZipArchiveCache {
  std::string tail;       // the archive's last bytes (empty until read)
  int32_t tailStart = 0;  // archive position of tail[0]
  bool indexed = false;
  std::unordered_map<std::string, unz_file_pos> names;  // ASCII lower-cased name -> directory position
};

// How many of the archive's last bytes the tail holds (minizip's search reach).
constexpr int32_t kZipTailBytes = 0xFFFF + 1028;

// The cache of the archive file with this identity, made empty the first
// time; nullptr for an empty identity.
std::shared_ptr<ZipArchiveCache> zip_archive_cache(const std::string& archiveIdentity);

// Makes the entry current; false when there is none (also for a name of 256
// bytes or more). Without a cache the directory is walked.
bool zip_locate_entry(unzFile file, ZipArchiveCache* cache, const std::string& asked);

// Lists the archive's central directory into the cache, from its first
// entry to its end; false (the cache not indexed) when the walk fails.
bool zip_index_archive(unzFile file, ZipArchiveCache& cache);

// Forgets every archive (tests).
void zip_forget_archive_caches();
