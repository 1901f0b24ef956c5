/*
 * Patches a zip archive held in memory. It finds the end record at the tail, walks the central
 * directory to the named entry, and follows that entry's local header offset to the data. Every
 * change keeps byte lengths the same, so no offset stored anywhere else in the archive has to
 * move.
 */
#include "zip_patch.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

namespace {

// Reads a little-endian 16-bit field, throwing rather than reading past the end; get32 joins two
// of them.
uint32_t get16(const std::string& b, size_t at) {
  if (at + 2 > b.size()) throw std::runtime_error("zip patch: field past the end");
  return static_cast<uint8_t>(b[at]) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8;
}
uint32_t get32(const std::string& b, size_t at) { return get16(b, at) | get16(b, at + 2) << 16; }
void set32(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xff);
}

// Where the central directory and the local header of entry `name` start.
struct EntryPlaces {
  size_t central = 0;
  size_t local = 0;
};

EntryPlaces findEntry(const std::string& archive, const std::string& name) {
  // The end record sits at the archive's tail, so the search runs backwards.
  const size_t end = archive.rfind(std::string("PK\x05\x06", 4));
  if (end == std::string::npos) throw std::runtime_error("zip patch: no end record");
  // In the end record, the entry count is at offset 10 and the central directory's start is at
  // offset 16.
  const uint32_t entries = get16(archive, end + 10);
  size_t at = get32(archive, end + 16);
  for (uint32_t i = 0; i < entries; ++i) {
    if (get32(archive, at) != 0x02014b50u) throw std::runtime_error("zip patch: broken central directory");
    // Central header layout: name length at 28, extra length at 30, comment length at 32, local
    // header offset at 42, and the name from 46.
    const uint32_t nameLength = get16(archive, at + 28);
    if (archive.compare(at + 46, nameLength, name) == 0 && nameLength == name.size())
      return {at, get32(archive, at + 42)};
    // Steps over the fixed 46 bytes plus the name, extra and comment to reach the next header.
    at += 46 + nameLength + get16(archive, at + 30) + get16(archive, at + 32);
  }
  throw std::runtime_error("zip patch: no entry " + name);
}

}  // namespace

namespace {
// Where the data of stored entry `name` starts, and its size.
struct StoredData {
  EntryPlaces places;
  size_t data = 0;
  size_t size = 0;
};

StoredData findStored(const std::string& archive, const std::string& name) {
  StoredData stored{findEntry(archive, name)};
  const size_t local = stored.places.local;
  // Method 0 means stored. Flag bit 3 means the sizes follow the data, so the size in the header
  // could not be used.
  if (get16(archive, local + 8) != 0 || (get16(archive, local + 6) & 8) != 0)
    throw std::runtime_error("zip patch: " + name + " is not stored with its sizes in its header");
  stored.size = get32(archive, local + 18);
  // Data starts after the 30-byte fixed local header, then the local name (length at 26) and the
  // local extra field (length at 28).
  stored.data = local + 30 + get16(archive, local + 26) + get16(archive, local + 28);
  if (stored.data + stored.size > archive.size()) throw std::runtime_error("zip patch: " + name + " is cut");
  return stored;
}
}  // namespace

std::string zip_stored_entry(const std::string& archive, const std::string& name) {
  const StoredData stored = findStored(archive, name);
  return archive.substr(stored.data, stored.size);
}

void zip_replace_stored_entry(std::string& archive, const std::string& name, const std::string& bytes, ZipCrc crc) {
  const StoredData stored = findStored(archive, name);
  // An equal size keeps every later offset in the archive valid.
  if (bytes.size() != stored.size) throw std::runtime_error("zip patch: new data of another size for " + name);
  archive.replace(stored.data, stored.size, bytes);
  if (crc == ZipCrc::kept) return;
  const auto sum =
      static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
  // The CRC is recorded twice, at local offset 14 and central offset 16, and both must agree with
  // the data.
  set32(archive, stored.places.local + 14, sum);
  set32(archive, stored.places.central + 16, sum);
}

void zip_rename_entry(std::string& archive, const std::string& name, const std::string& renamed) {
  if (renamed.size() != name.size()) throw std::runtime_error("zip patch: a new name of another length");
  const EntryPlaces places = findEntry(archive, name);
  // A same-length name overwrites both copies without shifting anything behind them.
  archive.replace(places.central + 46, name.size(), renamed);
  archive.replace(places.local + 30, name.size(), renamed);
}
