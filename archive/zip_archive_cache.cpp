#include "archive/zip_archive_cache.h"

#include "platform/text.h"

#include <map>
#include <string_view>

namespace {

constexpr size_t kMaxCachedArchives = 16;
constexpr size_t kMaxNameInZip = 256;  // minizip's UNZ_MAXFILENAMEINZIP
constexpr std::string_view kDotSlash = "./";

std::map<std::string, std::shared_ptr<ZipArchiveCache>>& caches() {
  static std::map<std::string, std::shared_ptr<ZipArchiveCache>> all;
  return all;
}

// Sound: bsdtar writes every name with a leading "./"; a name, in the
// archive or asked for, is matched without it ("./" alone stays).
std::string matchedName(const std::string& name) {
  return name.size() > kDotSlash.size() && name.starts_with(kDotSlash) ? name.substr(kDotSlash.size()) : name;
}

// The current entry's name as it is matched, read to at most
// kMaxNameInZip + 2 bytes: a name cut there is too long to match any name
// asked for even without "./".
bool currentName(unzFile file, std::string& name) {
  char buf[kMaxNameInZip + 3] = {};
  unz_file_info info{};
  if (unzGetCurrentFileInfo(file, &info, buf, kMaxNameInZip + 2, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  name = matchedName(buf);
  return true;
}

// The directory in order, the first entry whose name matches; minizip's own
// walk (unzLocateFile) matches no name without its "./".
bool walkDirectory(unzFile file, const std::string& name) {
  for (int rc = unzGoToFirstFile(file); rc == UNZ_OK; rc = unzGoToNextFile(file)) {
    std::string current;
    if (!currentName(file, current)) return false;
    if (txt_equals_ignore_case(current, name)) return true;
  }
  return false;
}

}  // namespace

std::shared_ptr<ZipArchiveCache> zip_archive_cache(const std::string& archiveIdentity) {
  if (archiveIdentity.empty()) return nullptr;
  auto& all = caches();
  auto it = all.find(archiveIdentity);
  if (it != all.end()) return it->second;
  if (all.size() >= kMaxCachedArchives) all.clear();
  return all.emplace(archiveIdentity, std::make_shared<ZipArchiveCache>()).first->second;
}

bool zip_locate_entry(unzFile file, ZipArchiveCache* cache, const std::string& asked) {
  const std::string name = matchedName(asked);
  if (name.size() >= kMaxNameInZip) return false;  // as in minizip's lookup, which refuses them
  if (!cache) return walkDirectory(file, name);
  if (!cache->indexed && !zip_index_archive(file, *cache)) return walkDirectory(file, name);
  const auto hit = cache->names.find(txt_lower_ascii(name));
  if (hit == cache->names.end()) return false;
  unz_file_pos pos = hit->second;
  std::string found;
  if (unzGoToFilePos(file, &pos) == UNZ_OK && currentName(file, found) && txt_equals_ignore_case(found, name))
    return true;
  // The directory is not what the index says: walk it from now on.
  cache->indexed = false;
  cache->names.clear();
  return walkDirectory(file, name);
}

bool zip_index_archive(unzFile file, ZipArchiveCache& cache) {
  cache.names.clear();
  cache.indexed = false;
  int rc = unzGoToFirstFile(file);
  while (rc == UNZ_OK) {
    std::string name;
    unz_file_pos pos{};
    if (!currentName(file, name) || unzGetFilePos(file, &pos) != UNZ_OK) return false;
    cache.names.emplace(txt_lower_ascii(name), pos);  // the first of equal names wins, as in a directory walk
    rc = unzGoToNextFile(file);
  }
  cache.indexed = rc == UNZ_END_OF_LIST_OF_FILE;
  return cache.indexed;
}

void zip_forget_archive_caches() { caches().clear(); }
