#pragma once
// Zip archive fixtures, written with minizip: stored or deflated entries, and
// entries damaged on purpose for the error paths of the archive streams.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ZipEntry {
  ZipEntry() = default;
  ZipEntry(std::string entryName, std::string bytes, bool deflate = true)
      : name(std::move(entryName)), data(std::move(bytes)), deflated(deflate) {}

  std::string name;      // stored name, e.g. "graphics/gui/navdown.png"
  std::string data;      // the entry's uncompressed bytes
  bool deflated = true;  // false: stored without compression

  // Damage, for error tests:
  bool wrongCrc = false;      // the recorded CRC-32 does not match the data
  bool brokenDeflate = false; // the compressed bytes are not a valid deflate stream
  // Recorded uncompressed size instead of data.size() (e.g. huge or "negative").
  std::optional<uint32_t> declaredSize;
};

// The bytes of a zip archive holding the entries in order.
std::string make_zip_bytes(const std::vector<ZipEntry>& entries);

// Entries named "<prefix><i>.bin" (i = 0 .. count - 1), each `size` bytes of a
// pattern that depends on i and the byte offset (see zip_pattern_byte).
std::vector<ZipEntry> make_numbered_zip_entries(int32_t count, int32_t size, const std::string& prefix = "entry");
// Byte `offset` of numbered entry `index`.
char zip_pattern_byte(int32_t index, int32_t offset);
