// BMP pictures (the pick probe): uncompressed 1, 4, 8, 16 (5-5-5), 24 and 32
// (8-8-8, the fourth byte alpha under a 40-byte header) bits per pixel,
// run-length rows at 8 and 4 bits, and 16/32 bits with bit-field masks.
// Every header field, the palette and every row are checked against the file
// before use.

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "platform/image.h"
#include "platform/media/picture_decode.h"

namespace {

constexpr size_t kMaxBmpBytes = 64u << 20;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;

uint32_t u16(const std::string& d, size_t at) {
  return static_cast<uint8_t>(d[at]) | static_cast<uint32_t>(static_cast<uint8_t>(d[at + 1])) << 8;
}
uint32_t u32(const std::string& d, size_t at) { return u16(d, at) | u16(d, at + 2) << 16; }

bool readAll(PictureSource& source, std::string& data) {
  char chunk[64 * 1024];
  for (;;) {
    const int32_t got = source.read(chunk, sizeof chunk);
    if (got < 0) return false;
    if (got == 0) return true;
    if (data.size() + static_cast<size_t>(got) > kMaxBmpBytes) return false;
    data.append(chunk, static_cast<size_t>(got));
  }
}

// The value of `mask`'s bits in `pixel`, widened to 0 ... 255.
uint32_t channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask >> shift);
  const uint32_t value = (pixel & mask) >> shift;
  if (bits >= 8) return value >> (bits - 8);
  const uint32_t top = (1u << bits) - 1;
  return top == 0 ? 0 : (value * 255 + top / 2) / top;
}

bool contiguous(uint32_t mask) { return mask == 0 || std::has_single_bit((mask >> std::countr_zero(mask)) + 1); }

// Unpacks run-length rows of `bpp` (8 or 4) bits, stored bottom row first,
// through the palette into `pixels` (w x h, rows from the top unless
// `topDown`). Pixels the rows skip keep palette entry 0; runs are cut at the
// row's end. False when the data ends before the last row or an end mark.
bool unpackRle(const uint8_t* p, size_t size, uint32_t bpp, const std::vector<uint32_t>& palette, size_t w,
               size_t h, bool topDown, std::vector<uint32_t>& pixels) {
  const auto colour = [&](uint32_t index) { return index < palette.size() ? palette[index] : 0xFF000000u; };
  std::fill(pixels.begin(), pixels.end(), colour(0));
  size_t x = 0, y = 0, at = 0;
  const auto put = [&](uint32_t index) {
    if (x < w) pixels[(topDown ? y : h - 1 - y) * w + x] = colour(index);
    ++x;
  };
  while (y < h) {
    if (size - at < 2) return false;
    const uint32_t count = p[at], value = p[at + 1];
    at += 2;
    if (count > 0) {  // `count` pixels of one index, or of two alternating
      if (x >= w) continue;
      for (uint32_t i = 0; i < count; ++i) put(bpp == 8 ? value : (i % 2 == 0 ? value >> 4 : value & 15));
    } else if (value == 0) {  // end of the row
      x = 0;
      ++y;
    } else if (value == 1) {  // end of the picture
      return true;
    } else if (value == 2) {  // move right and up
      if (size - at < 2) return false;
      x += p[at];
      y += p[at + 1];
      at += 2;
    } else {  // `value` indices as they are, padded to two bytes
      const size_t bytes = bpp == 8 ? value : (value + 1) / 2;
      if (size - at < bytes) return false;
      for (uint32_t i = 0; i < value && x < w; ++i)
        put(bpp == 8 ? p[at + i] : (i % 2 == 0 ? p[at + i / 2] >> 4 : p[at + i / 2] & 15));
      at += std::min(size - at, (bytes + 1) / 2 * 2);
    }
  }
  return true;
}

}  // namespace

bool decode_bmp(PictureSource& source, DecodedPicture& out) {
  out = DecodedPicture{};
  std::string d;
  if (!readAll(source, d) || d.size() < 14 + 12 || d[0] != 'B' || d[1] != 'M') return false;
  const uint32_t dataOffset = u32(d, 10);
  const uint32_t headerSize = u32(d, 14);
  if (headerSize < 12 || headerSize > d.size() - 14) return false;

  int64_t width = 0, height = 0;
  uint32_t planes = 0, bpp = 0, compression = kRgb, colorsUsed = 0;
  uint32_t rMask = 0, gMask = 0, bMask = 0, aMask = 0;
  if (headerSize == 12) {
    width = u16(d, 18);
    height = static_cast<int16_t>(u16(d, 20));
    planes = u16(d, 22);
    bpp = u16(d, 24);
  } else {
    if (headerSize < 40) return false;
    width = static_cast<int32_t>(u32(d, 18));
    height = static_cast<int32_t>(u32(d, 22));
    planes = u16(d, 26);
    bpp = u16(d, 28);
    compression = u32(d, 30);
    colorsUsed = u32(d, 46);
    if (compression == kBitFields) {
      // The masks follow a 40-byte header, or are part of a longer one.
      const size_t at = 14 + 40;
      if (d.size() < at + 12) return false;
      rMask = u32(d, at);
      gMask = u32(d, at + 4);
      bMask = u32(d, at + 8);
      if (headerSize >= 56 && d.size() >= at + 16) aMask = u32(d, at + 12);
    }
  }
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (planes != 1 || width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return false;
  const bool paletted = bpp == 1 || bpp == 4 || bpp == 8;
  const bool rle = compression == kRle8 || compression == kRle4;
  if (compression == kRgb) {
    if (!paletted && bpp != 16 && bpp != 24 && bpp != 32) return false;
    if (bpp == 16) {  // 5-5-5, the top bit unused
      rMask = 0x7C00;
      gMask = 0x03E0;
      bMask = 0x001F;
    } else if (bpp == 32) {
      // 8-8-8. The fourth byte is alpha under the 40-byte header alone, as
      // tools write a picture with alpha; under any other it is unused,
      // whatever the header's mask fields hold.
      rMask = 0x00FF0000u;
      gMask = 0x0000FF00u;
      bMask = 0x000000FFu;
      if (headerSize == 40) aMask = 0xFF000000u;
    }
  } else if (rle) {
    if (bpp != (compression == kRle8 ? 8u : 4u)) return false;
  } else if (compression == kBitFields) {
    if ((bpp != 16 && bpp != 32) || !contiguous(rMask) || !contiguous(gMask) || !contiguous(bMask) ||
        !contiguous(aMask))
      return false;
  } else {
    return false;
  }

  // Palette: after the header (and the masks of a 40-byte bit-field header).
  std::vector<uint32_t> palette;
  if (paletted) {
    const uint32_t maxColors = 1u << bpp;
    const uint32_t colors = colorsUsed == 0 ? maxColors : colorsUsed;
    if (colors > maxColors) return false;
    const size_t entry = headerSize == 12 ? 3 : 4;
    const size_t at = 14 + static_cast<size_t>(headerSize);
    if (at + colors * entry > d.size()) return false;
    for (uint32_t i = 0; i < colors; ++i) {
      const size_t p = at + i * entry;
      palette.push_back(0xFF000000u | static_cast<uint32_t>(static_cast<uint8_t>(d[p + 2])) << 16 |
                        static_cast<uint32_t>(static_cast<uint8_t>(d[p + 1])) << 8 | static_cast<uint8_t>(d[p]));
    }
  }

  const bool byMasks = bpp == 16 || bpp == 32;
  const size_t w = static_cast<size_t>(width);
  const size_t h = static_cast<size_t>(height);
  const size_t rowBytes = (w * bpp + 31) / 32 * 4;
  if (dataOffset > d.size() || (!rle && rowBytes * h > d.size() - dataOffset)) return false;

  out.width = static_cast<int32_t>(w);
  out.height = static_cast<int32_t>(h);
  out.pixels.resize(w * h);
  if (rle) {
    const auto* src = reinterpret_cast<const uint8_t*>(d.data()) + dataOffset;
    if (unpackRle(src, d.size() - dataOffset, bpp, palette, w, h, topDown, out.pixels)) return true;
    out = DecodedPicture{};
    return false;
  }
  for (size_t row = 0; row < h; ++row) {
    const auto* src = reinterpret_cast<const uint8_t*>(d.data()) + dataOffset + row * rowBytes;
    uint32_t* dst = out.pixels.data() + (topDown ? row : h - 1 - row) * w;
    for (size_t x = 0; x < w; ++x) {
      uint32_t argb = 0;
      if (paletted) {
        const size_t bit = x * bpp;
        const uint32_t index = (src[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
        // An index past the palette is black.
        argb = index < palette.size() ? palette[index] : 0xFF000000u;
      } else if (!byMasks) {
        const uint8_t* p = src + x * (bpp / 8);
        argb = 0xFF000000u | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
      } else {
        const uint8_t* p = src + x * (bpp / 8);
        uint32_t v = 0;
        for (uint32_t i = 0; i < bpp / 8; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
        const uint32_t a = aMask ? channel(v, aMask) : 255;
        argb = a << 24 | channel(v, rMask) << 16 | channel(v, gMask) << 8 | channel(v, bMask);
      }
      dst[x] = argb;
    }
  }
  // An alpha mask whose alpha is 0 or 255 in every pixel (what tools write
  // for none) carries none: such a picture is opaque, as a 24-bit one.
  if (aMask != 0) {
    const uint32_t first = out.pixels[0] >> 24;
    const bool uniform =
        std::all_of(out.pixels.begin(), out.pixels.end(), [first](uint32_t p) { return p >> 24 == first; });
    out.hasAlpha = !uniform || (first != 0 && first != 255);
    if (!out.hasAlpha)
      for (uint32_t& p : out.pixels) p |= 0xFF000000u;
  }
  return true;
}
