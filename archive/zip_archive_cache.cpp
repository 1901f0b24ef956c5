#include "archive/zip_name_index.h"

#include "platform/text.h"

#include <map>
#include <unordered_map>

namespace {

constexpr int kCaseInsensitive = 2;   // minizip's mode comparing ASCII letters without case
constexpr size_t kMaxIndexedArchives = 16;
constexpr size_t kMaxNameInZip = 256;  // minizip's UNZ_MAXFILENAMEINZIP

using NameIndex = std::unordered_map<std::string, unz_file_pos>;

std::map<std::string, NameIndex>& indexes() {
  static std::map<std::string, NameIndex> all;
  return all;
}

// The current entry's name as minizip's own lookup reads it (at most
// kMaxNameInZip + 1 bytes).
bool currentName(unzFile file, std::string& name) {
  char buf[kMaxNameInZip + 2] = {};
  unz_file_info info{};
  if (unzGetCurrentFileInfo(file, &info, buf, kMaxNameInZip + 1, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  name = buf;
  return true;
}

bool build(unzFile file, NameIndex& index) {
  int rc = unzGoToFirstFile(file);
  while (rc == UNZ_OK) {
    std::string name;
    unz_file_pos pos{};
    if (!currentName(file, name) || unzGetFilePos(file, &pos) != UNZ_OK) return false;
    index.emplace(txt_lower_ascii(name), pos);  // the first of equal names wins, as in a directory walk
    rc = unzGoToNextFile(file);
  }
  return rc == UNZ_END_OF_LIST_OF_FILE;
}

}  // namespace

bool zip_locate_entry(unzFile file, const std::string& archiveIdentity, const std::string& name) {
  if (archiveIdentity.empty() || name.size() >= kMaxNameInZip)
    return unzLocateFile(file, name.c_str(), kCaseInsensitive) == UNZ_OK;
  auto& all = indexes();
  auto it = all.find(archiveIdentity);
  if (it == all.end()) {
    NameIndex index;
    if (!build(file, index)) return unzLocateFile(file, name.c_str(), kCaseInsensitive) == UNZ_OK;
    if (all.size() >= kMaxIndexedArchives) all.clear();
    it = all.emplace(archiveIdentity, std::move(index)).first;
  }
  const auto hit = it->second.find(txt_lower_ascii(name));
  if (hit == it->second.end()) return false;
  unz_file_pos pos = hit->second;
  std::string found;
  if (unzGoToFilePos(file, &pos) == UNZ_OK && currentName(file, found) && txt_equals_ignore_case(found, name))
    return true;
  // The file changed under the same identity: forget it and walk the directory.
  all.erase(it);
  return unzLocateFile(file, name.c_str(), kCaseInsensitive) == UNZ_OK;
}

void zip_forget_name_indexes() { indexes().clear(); }
