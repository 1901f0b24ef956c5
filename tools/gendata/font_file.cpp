/*
 * Rewrites one field of a TrueType or OpenType file, head.unitsPerEm, and repairs the two
 * checksums it affects. It checks the sfnt version, walks the table directory for the "head"
 * record and checks that the table lies inside the file. Then, on a copy, it zeroes the whole-file
 * checksum adjustment and writes the new em. It recomputes the head table's checksum in its
 * directory record and finally sets the adjustment so that the file's words sum to kChecksumMagic.
 */
#include "font_file.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr size_t kOffsetTableSize = 12;
constexpr size_t kTableRecordSize = 16;
constexpr size_t kHeadSize = 54;
constexpr size_t kChecksumAdjustmentAt = 8;  // in the font header
constexpr size_t kUnitsPerEmAt = 18;
constexpr uint32_t kChecksumMagic = 0xB1B0AFBA;
constexpr int kSmallestEm = 16;
constexpr int kLargestEm = 16384;

uint32_t read32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8 | static_cast<uint8_t>(b[at + 3]);
}

uint32_t read16(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 8 | static_cast<uint8_t>(b[at + 1]);
}

void write32(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
}

void write16(std::string& b, size_t at, uint32_t v) {
  b[at] = static_cast<char>(v >> 8);
  b[at + 1] = static_cast<char>(v);
}

// The sum of the big-endian words of b[at, at + length), the last one padded with zeros.
uint32_t checksum(const std::string& b, size_t at, size_t length) {
  uint32_t sum = 0;
  for (size_t i = 0; i < length; i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k) {
      word = word << 8 | (i + k < length ? static_cast<uint8_t>(b[at + i + k]) : 0u);
    }
    sum += word;
  }
  return sum;
}

}  // namespace

std::string font_with_smaller_letters(const std::string& font, int percent) {
  const auto refuse = [](const char* why) { return std::runtime_error(std::string("the font ") + why); };
  if (font.size() < kOffsetTableSize) throw refuse("is too short for a TrueType file");
  const uint32_t version = read32(font, 0);
  if (version != 0x00010000u && version != 0x4F54544Fu /* OTTO */ && version != 0x74727565u /* true */) {
    throw refuse("is no TrueType or OpenType file");
  }
  const size_t tables = read16(font, 4);
  // After the 12-byte offset table, each directory record is 16 bytes: the tag, then the checksum
  // at +4, the offset at +8 and the length at +12.
  if (kOffsetTableSize + tables * kTableRecordSize > font.size()) throw refuse("has a cut table directory");
  for (size_t t = 0; t < tables; ++t) {
    const size_t record = kOffsetTableSize + t * kTableRecordSize;
    if (font.compare(record, 4, "head") != 0) continue;
    const size_t at = read32(font, record + 8);
    const size_t length = read32(font, record + 12);
    if (length < kHeadSize || at > font.size() || length > font.size() - at) throw refuse("has a cut font header");
    if (percent <= 0) throw refuse("cannot be scaled that far");
    // Example: an em of 2048 at 75 percent becomes round(2048 * 100 / 75) = 2731, so letters drawn
    // at N pixels come out about three quarters as large.
    const double em = std::round(read16(font, at + kUnitsPerEmAt) * 100.0 / percent);
    if (em < kSmallestEm || em > kLargestEm) throw refuse("cannot be scaled that far");
    std::string out = font;
    // The adjustment must be zero while both checksums are taken, since the head table's checksum
    // counts it as zero.
    write32(out, at + kChecksumAdjustmentAt, 0);
    write16(out, at + kUnitsPerEmAt, static_cast<uint32_t>(em));
    write32(out, record + 4, checksum(out, at, length));
    write32(out, at + kChecksumAdjustmentAt, kChecksumMagic - checksum(out, 0, out.size()));
    return out;
  }
  throw refuse("has no font header");
}
