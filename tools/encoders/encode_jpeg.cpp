/*
 * Compresses pixels to JPEG in memory with libjpeg. Each public function describes its job as a
 * Form and passes a row-filling callback to compress. compress configures the compressor with a
 * memory destination, colour spaces, quality and optional progression. It then asks the callback
 * for every scanline, writing into one reused row buffer. encode_jpeg takes packed ARGB words and
 * writes one grey or three RGB samples per pixel at the caller's quality. encode_jpeg_samples
 * takes interleaved raw samples of 1 to 4 components at quality 100, and lets the caller choose
 * the stored colour space and the Adobe marker.
 */
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <cstdlib>
#include <jpeglib.h>

#include <functional>
#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "tools/encoders/encoders.h"
#include "tools/encoders/pixels.h"

namespace {

// Describes one compression job: the samples per pixel, the colour space the input is declared as,
// the overriding stored space and marker, and the quality and progression flags.
struct Form {
  int components;
  J_COLOR_SPACE given;
  J_COLOR_SPACE stored;  // JCS_UNKNOWN: libjpeg's default for `given`
  bool adobeMarker;      // where stored is set
  int quality;
  bool progressive;
};

// The rows `fill` gives, `components` samples a pixel, compressed to memory.
std::string compress(int32_t width, int32_t height, const Form& form, const std::function<void(int32_t, JSAMPLE*)>& fill) {
  // One scanline of samples, refilled by `fill` for every row and so sized to width times
  // components.
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * static_cast<size_t>(form.components));
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);  // the sizes are checked, so libjpeg never fails here
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer itself and reports its size after jpeg_finish_compress.
  // That is why it is copied out and released with std::free afterwards.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = form.components;
  cinfo.in_color_space = form.given;
  // jpeg_set_defaults picks its defaults from in_color_space, so that field must be set first.
  // Every override has to come after this call.
  jpeg_set_defaults(&cinfo);
  // Only CMYK or undeclared input gets an explicit stored space. Grey and RGB input keep the space
  // libjpeg chose by default.
  if (form.given == JCS_CMYK || form.given == JCS_UNKNOWN) {
    jpeg_set_colorspace(&cinfo, form.stored);
    // This is assigned after jpeg_set_colorspace because that call sets write_Adobe_marker itself.
    cinfo.write_Adobe_marker = form.adobeMarker ? TRUE : FALSE;
  }
  // The TRUE argument limits quantisation values to what baseline decoders accept.
  jpeg_set_quality(&cinfo, form.quality, TRUE);
  if (form.progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  for (int32_t y = 0; y < height; ++y) {
    fill(y, row.data());
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return out;
}

}  // namespace

std::string encode_jpeg(int32_t width, int32_t height, const std::vector<uint32_t>& pixels, int quality, bool grey,
                        bool progressive) {
  check_pixel_count("jpeg writer", width, height, pixels);
  // The stored space of JCS_UNKNOWN is never applied here, because the given space is always grey
  // or RGB.
  const Form form{grey ? 1 : 3, grey ? JCS_GRAYSCALE : JCS_RGB, JCS_UNKNOWN, false, quality, progressive};
  return compress(width, height, form, [&](int32_t y, JSAMPLE* p) {
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t c = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      *p++ = channel_of(c, 16);
      if (!grey) {
        *p++ = channel_of(c, 8);
        *p++ = channel_of(c, 0);
      }
    }
  });
}

std::string encode_jpeg_samples(int32_t width, int32_t height, int components, const std::vector<uint8_t>& samples,
                                int stored, bool adobeMarker, bool progressive) {
  const size_t rowSamples = static_cast<size_t>(width) * static_cast<size_t>(components);
  // A count that is not exactly width × components × height is rejected, which keeps every row
  // copy below within `samples`.
  if (width <= 0 || height <= 0 || components < 1 || components > 4 ||
      samples.size() != rowSamples * static_cast<size_t>(height))
    throw std::invalid_argument("jpeg writer: samples do not fit the size");
  // Four components are declared as CMYK input; fewer are declared as unknown. Either way `stored`
  // becomes the file's colour space.
  const Form form{components, components == 4 ? JCS_CMYK : JCS_UNKNOWN, static_cast<J_COLOR_SPACE>(stored),
                  adobeMarker, 100, progressive};
  return compress(width, height, form, [&](int32_t y, JSAMPLE* p) {
    // Row y starts y × rowSamples samples into the interleaved input.
    const auto from = samples.begin() + static_cast<std::ptrdiff_t>(rowSamples * static_cast<size_t>(y));
    std::copy(from, from + static_cast<std::ptrdiff_t>(rowSamples), p);
  });
}
