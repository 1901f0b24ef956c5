/*
 * Builds named zip entries whose bytes follow a formula, so a test can recompute any byte it reads
 * back.
 */
#include "support/zip_writer.h"

char zip_pattern_byte(int32_t index, int32_t offset) {
  // Example: entry 1, byte 2 gives 31 + 14 = 45; the offset / 251 term makes offsets 0 and 256
  // differ.
  return static_cast<char>((index * 31 + offset * 7 + offset / 251) & 0xFF);
}

std::vector<ZipEntry> make_numbered_zip_entries(int32_t count, int32_t size, const std::string& prefix) {
  std::vector<ZipEntry> entries;
  entries.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    ZipEntry e;
    e.name = prefix + std::to_string(i) + ".bin";
    e.data.resize(static_cast<size_t>(size));
    for (int32_t k = 0; k < size; ++k) e.data[static_cast<size_t>(k)] = zip_pattern_byte(i, k);
    entries.push_back(std::move(e));
  }
  return entries;
}
