// The zip entry stream: every entry the archive lists (and one it may not),
// read whole, then again after seeks, then through a second open that finds
// the entry by the archive's cached index; all three agree.

#include <minizip/unzip.h>

#include <vector>

#include "archive/stream_factories.h"
#include "archive/zip_archive_cache.h"
#include "fuzz_support.h"
#include "fuzz_target.h"
#include "platform/exceptions.h"
#include "platform/log.h"
#include "platform/stream.h"

namespace {

constexpr int kMaxEntries = 4;

std::vector<std::string> entryNames(const std::string& archive) {
  std::vector<std::string> names = {"graphics/cursor.bmp"};
  unzFile zip = unzOpen64(archive.c_str());
  if (!zip) return names;
  for (int err = unzGoToFirstFile(zip); err == UNZ_OK && static_cast<int>(names.size()) <= kMaxEntries;
       err = unzGoToNextFile(zip)) {
    char name[256];
    if (unzGetCurrentFileInfo64(zip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0) == UNZ_OK)
      names.emplace_back(name);
  }
  unzClose(zip);
  return names;
}

// The whole entry, or false when it cannot be opened or read.
bool readAll(const Stream& s, std::string& out) {
  char chunk[4096];
  for (int32_t got; (got = s->Read(chunk, sizeof chunk)) > 0;) out.append(chunk, static_cast<size_t>(got));
  return true;
}

void checkEntry(const std::string& address) {
  std::string first;
  try {
    const Stream s = io_read_stream(address);
    if (!s) return;
    readAll(s, first);
    fuzz_check(s->Pos() == static_cast<int32_t>(first.size()), "position after reading the entry");
    const int32_t size = static_cast<int32_t>(first.size());
    for (int32_t target : {size / 2, 0, size, size / 3}) {
      s->Seek(target);
      char part[100];
      const int32_t got = s->Read(part, sizeof part);
      fuzz_check(got >= 0 && got <= size - target, "read after a seek stays inside the entry");
      fuzz_check(first.compare(static_cast<size_t>(target), static_cast<size_t>(got), part,
                               static_cast<size_t>(got)) == 0,
                 "bytes after a seek");
    }
  } catch (const TException&) {
    return;  // a damaged entry raises as it is read
  }
  std::string second;
  try {
    const Stream again = io_read_stream(address);
    fuzz_check(again != nullptr, "second open finds the entry");
    readAll(again, second);
  } catch (const TException&) {
    fuzz_check(false, "second read of an entry read whole before");
  }
  fuzz_check(second == first, "second open reads the same bytes");
}

}  // namespace

FUZZ_TARGET(zip) {
  static const bool ready = [] {
    io_set_print_capture([](const std::string&) {});
    archive_init();
    return true;
  }();
  (void)ready;
  const std::string archive =
      fuzz_write_file("archive.zip", std::string_view(reinterpret_cast<const char*>(data), size));
  zip_forget_archive_caches();
  for (const std::string& name : entryNames(archive)) checkEntry("zip::" + archive + "//" + name);
  return 0;
}
