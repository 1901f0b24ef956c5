/*
 * Builds a BMP file in memory from a BmpLayout. The pixel data is encoded first, because the
 * header fields need its size. Rows are written either as RLE runs of palette indices or as padded
 * rows. A padded row holds bit-packed indices or little-endian pixel values, and with bit fields
 * each value is first repacked through the masks. The file header, info header, optional masks and
 * palette then go in front of that data. A negative layout height means top-down rows; otherwise
 * rows are emitted bottom-up.
 */
#include <cstdlib>

#include "tools/encoders/encoders.h"

namespace {
// Places each channel of an ARGB word into its mask. The masks are in red, green, blue, alpha
// order, matching shifts 16, 8, 0 and 24. A zero mask is skipped. For a nonzero mask it finds the
// lowest set bit and the length of the run of set bits, then keeps the top bits of the 8-bit
// channel at that position. Example: mask 0x7C00 gives low 10 and bits 5, so red 0xFF becomes 31
// << 10 = 0x7C00.
uint32_t packMasked(uint32_t argb, const uint32_t masks[4]) {
  uint32_t out = 0;
  const int shifts[4] = {16, 8, 0, 24};
  for (int i = 0; i < 4; ++i) {
    const uint32_t mask = masks[i];
    if (!mask) continue;
    int low = 0;
    while (!((mask >> low) & 1)) ++low;
    int bits = 0;
    while (low + bits < 32 && ((mask >> (low + bits)) & 1)) ++bits;
    const uint32_t value = (argb >> shifts[i]) & 0xFF;
    out |= ((value >> (8 - bits)) << low) & mask;
  }
  return out;
}
}  // namespace

std::string encode_bmp(const BmpLayout& layout) {
  const int32_t w = layout.width;
  const int32_t h = std::abs(layout.height);
  const bool withAlphaMask = layout.bitFields && layout.masks[3] != 0;
  // With an alpha mask, all four masks sit inside a 56-byte header. Otherwise a bit-field image
  // puts its three masks in 12 bytes after the 40-byte header.
  const uint32_t headerSize = withAlphaMask ? 56 : 40;
  const uint32_t maskBytes = layout.bitFields && !withAlphaMask ? 12 : 0;
  const uint32_t paletteBytes = static_cast<uint32_t>(layout.palette.size()) * 4;
  const uint32_t offset = 14 + headerSize + maskBytes + paletteBytes;
  // Rows are padded to a multiple of 4 bytes. Example: width 3 at 24 bpp is 72 bits, and (72 + 31)
  // / 32 * 4 gives 12 bytes.
  const uint32_t rowBytes = (static_cast<uint32_t>(w) * layout.bpp + 31) / 32 * 4;

  std::string data;
  for (int32_t row = 0; row < h; ++row) {
    const int32_t y = layout.height < 0 ? row : h - 1 - row;  // bottom-up unless negative
    const uint32_t* line = layout.pixels.data() + static_cast<size_t>(y) * w;
    if (layout.rle) {
      // Runs of one index (at most 255 pixels), each row closed by an end mark.
      for (int32_t x = 0; x < w;) {
        // Only the low bpp bits of a pixel count as its palette index, both here and in the run
        // comparison.
        const uint32_t index = line[x] & ((1u << layout.bpp) - 1);
        int32_t run = 1;
        while (x + run < w && run < 255 && (line[x + run] & ((1u << layout.bpp) - 1)) == index) ++run;
        data += static_cast<char>(run);
        // At 4 bpp a run byte's two nibbles alternate, so the index is put in both nibbles to
        // repeat one colour.
        data += static_cast<char>(layout.bpp == 4 ? index << 4 | index : index);
        x += run;
      }
      // The 0,0 pair ends each encoded row; the 0,1 pair after the loop ends the picture.
      data += std::string("\0\0", 2);
      continue;
    }
    std::string bytes(rowBytes, '\0');
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t p = line[x];
      if (layout.bpp <= 8) {
        const int32_t bit = x * layout.bpp;
        // Indices are packed from the high bits down. Example: at 4 bpp, x = 1 starts at bit 4 and
        // shifts by 8 - 4 - 4 = 0, so it lands in the low nibble of byte 0.
        bytes[bit / 8] = static_cast<char>(bytes[bit / 8] | ((p & ((1u << layout.bpp) - 1)) << (8 - layout.bpp - bit % 8)));
      } else {
        const uint32_t v = layout.bitFields ? packMasked(p, layout.masks) : p;
        // Wider pixels are stored as bpp/8 bytes, least significant first.
        for (int i = 0; i < layout.bpp / 8; ++i) bytes[x * (layout.bpp / 8) + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
      }
    }
    data += bytes;
  }
  if (layout.rle) data += std::string("\0\1", 2);  // end of the picture
  const uint32_t dataBytes = static_cast<uint32_t>(data.size());
  // Compression code 3 is bit fields, 2 is RLE4 (4 bpp), 1 is RLE8 (other RLE depths) and 0 is
  // uncompressed.
  const uint32_t compression = layout.bitFields ? 3 : layout.rle ? (layout.bpp == 4 ? 2 : 1) : 0;

  std::string s = "BM";
  put32(s, offset + dataBytes);
  put32(s, 0);
  put32(s, offset);
  put32(s, headerSize);
  put32(s, static_cast<uint32_t>(w));
  // The signed height is written as given, so its sign keeps telling readers the row order.
  put32(s, static_cast<uint32_t>(layout.height));
  put16(s, 1);
  put16(s, static_cast<uint32_t>(layout.bpp));
  put32(s, compression);
  put32(s, dataBytes);
  // The horizontal and vertical resolution fields are in pixels per metre.
  put32(s, 2835);
  put32(s, 2835);
  put32(s, static_cast<uint32_t>(layout.palette.size()));
  put32(s, 0);
  if (layout.bitFields) {
    for (int i = 0; i < (withAlphaMask ? 4 : 3); ++i) put32(s, layout.masks[i]);
  }
  // Each palette entry's top byte is cleared, because that byte is the reserved fourth byte of a
  // BMP colour entry.
  for (uint32_t c : layout.palette) put32(s, c & 0x00FFFFFFu);
  return s + data;
}
