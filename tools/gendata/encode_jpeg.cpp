/*
 * Compresses a canvas with libjpeg into a memory buffer, as 3-channel RGB or, for grey, 1 channel
 * taken from red. Rows are fed one scanline at a time from the top, and each sample is raised to
 * at least kDarkestSample.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

#include "encoders.h"

namespace {

// Masked loads take pure black as transparent, and the codec's rounding turns
// the darkest ink next to a bright fill into black: no sample is darker than this.
constexpr uint32_t kDarkestSample = 40;

// Example: a channel of 8 (the ink tone) becomes 40; 200 stays 200.
JSAMPLE sample(uint32_t channel) { return static_cast<JSAMPLE>(std::max(channel & 0xff, kDarkestSample)); }

}  // namespace

std::string encode_jpeg(const Canvas& canvas, JpegKind kind, int quality) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates buffer and sets size as compression finishes; the bytes are copied into the
  // string and the buffer is released with free.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  const int channels = kind == JpegKind::Grey ? 1 : 3;
  cinfo.image_width = static_cast<JDIMENSION>(canvas.width());
  cinfo.image_height = static_cast<JDIMENSION>(canvas.height());
  cinfo.input_components = channels;
  cinfo.in_color_space = kind == JpegKind::Grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  // Quality must come after the defaults, which would reset it; TRUE keeps the quantisation values
  // within baseline limits.
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(canvas.width()) * channels);
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = static_cast<int>(cinfo.next_scanline);
    JSAMPLE* p = row.data();
    for (int x = 0; x < canvas.width(); ++x) {
      const uint32_t c = canvas.at(x, y);
      *p++ = sample(c >> 16);
      if (channels == 3) {
        *p++ = sample(c >> 8);
        *p++ = sample(c);
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  free(buffer);
  return out;
}
