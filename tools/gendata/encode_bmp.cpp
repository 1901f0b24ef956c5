/*
 * Writes the canvas as an uncompressed 24-bit BMP: a 54-byte header (14 for the file, 40 for the
 * info block), then rows from bottom to top in blue, green, red order, with alpha dropped.
 */
#include "encoders.h"

std::string encode_bmp(const Canvas& canvas) {
  // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16.
  const uint32_t rowBytes = (static_cast<uint32_t>(canvas.width()) * 3 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(canvas.height());
  std::string out;
  out += "BM";
  put32(out, 54 + imageBytes);
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, static_cast<uint32_t>(canvas.width()));
  put32(out, static_cast<uint32_t>(canvas.height()));
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);  // no compression
  put32(out, imageBytes);
  put32(out, 2835);
  put32(out, 2835);
  put32(out, 0);
  put32(out, 0);
  for (int y = canvas.height() - 1; y >= 0; --y) {
    const size_t start = out.size();
    for (int x = 0; x < canvas.width(); ++x) {
      const uint32_t c = canvas.at(x, y);
      out.push_back(static_cast<char>(c & 0xff));
      out.push_back(static_cast<char>((c >> 8) & 0xff));
      out.push_back(static_cast<char>((c >> 16) & 0xff));
    }
    out.append(rowBytes - (out.size() - start), '\0');
  }
  return out;
}
