#pragma once
// File writers, each giving the whole file as bytes. The same input always
// gives the same bytes (fixed dates, no random serials).
//
// Pictures take pixels as 0xAARRGGBB, row by row from the top-left corner
// (width * height values); each format keeps what it can hold: grey formats
// take the red byte as the grey level, formats without alpha drop the alpha.
// A pixel count that does not match the size throws std::invalid_argument.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class PngFormat {
  grey,       // 8-bit grey
  greyAlpha,  // 8-bit grey + alpha
  rgb,        // 8-bit RGB
  rgba,       // 8-bit RGBA
};
// `level` is the zlib level, 0 ... 9; -1 libpng's default.
std::string encode_png(int32_t width, int32_t height, PngFormat format, const std::vector<uint32_t>& pixels,
                       int level = -1);

// A baseline JPEG (RGB, or grey when `grey`), quality 0 ... 100; with
// `progressive`, libjpeg's usual progressive scans (ten for colour).
std::string encode_jpeg(int32_t width, int32_t height, const std::vector<uint32_t>& pixels, int quality, bool grey,
                        bool progressive = false);
// Raw samples, `components` a pixel (1 ... 4, rows from the top), at quality
// 100, stored in libjpeg's colour space `stored` (a J_COLOR_SPACE value:
// JCS_CMYK or JCS_YCCK for four samples of CMYK, JCS_UNKNOWN for any count
// as given), with Adobe's marker where `adobeMarker`.
std::string encode_jpeg_samples(int32_t width, int32_t height, int components, const std::vector<uint8_t>& samples,
                                int stored, bool adobeMarker, bool progressive = false);

struct BmpLayout {
  int32_t width = 1;
  int32_t height = 1;  // stored height; negative = top-down rows
  int32_t bpp = 24;    // 1, 4, 8 (palette), 24, 32 (plain), 16/32 with masks
  bool bitFields = false;
  uint32_t masks[4] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0};  // r, g, b, a
  std::vector<uint32_t> palette;  // 0x00RRGGBB, for 1/4/8 bits
  bool rle = false;               // run-length rows, for 8 or 4 bits
  // Pixels 0xAARRGGBB row by row from the top; for palette formats the
  // palette index in the low byte.
  std::vector<uint32_t> pixels;
};
std::string encode_bmp(const BmpLayout& layout);

// A PCM WAV file around `pcm`: the samples as they are stored (8-bit
// unsigned or 16-bit little-endian, channels interleaved).
std::string encode_wav(int32_t rate, int32_t channels, int32_t bits, const std::string& pcm);
// Ogg Vorbis at a fixed quality of samples in -1 ... 1, channels
// interleaved; `serial` numbers the logical stream.
std::string encode_ogg(int32_t rate, int32_t channels, const std::vector<float>& samples, int serial = 1);
// An Ogg stream of `serial` (no Vorbis) with each of `packets` on a page of
// its own: the first page marked as the stream's first, the last as its last.
std::string encode_ogg_pages(int serial, const std::vector<std::string>& packets);

struct ZipEntry {
  ZipEntry() = default;
  ZipEntry(std::string entryName, std::string bytes, bool deflate = true)
      : name(std::move(entryName)), data(std::move(bytes)), deflated(deflate) {}

  std::string name;      // stored name, e.g. "graphics/gui/navdown.png"
  std::string data;      // the entry's uncompressed bytes
  bool deflated = true;  // false: stored without compression
  int level = 9;         // zlib level of a deflated entry

  // Damage, for error tests:
  bool wrongCrc = false;       // the recorded CRC-32 does not match the data
  bool brokenDeflate = false;  // the compressed bytes are not a valid deflate stream
  // Recorded uncompressed size instead of data.size() (e.g. huge or "negative").
  std::optional<uint32_t> declaredSize;
};
// The bytes of a zip archive holding the entries in order, each dated
// 2010-01-01 12:00.
std::string encode_zip(const std::vector<ZipEntry>& entries);

// Little-endian fields.
inline void put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}
inline void put32(std::string& out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}
