/*
 * Writes pixels as an 8-bit-per-channel PNG into a string through libpng. layout_of turns the
 * requested format into a libpng colour type and a channel count. encode_png registers append as
 * the write callback so that every byte goes into `out`. It then unpacks each ARGB word into one
 * reused row buffer and writes the image row by row. A libpng error jumps back to the setjmp
 * point, which frees the structs and throws.
 */
#include <png.h>

#include <stdexcept>

#include "tools/encoders/encoders.h"
#include "tools/encoders/pixels.h"

namespace {

// The string to append to is the io pointer that png_set_write_fn registered for this png.
void append(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Nothing is buffered outside the string, so a flush has no work to do.
void no_flush(png_structp) {}

struct Layout {
  int colourType;
  int channels;
};

Layout layout_of(PngFormat format) {
  switch (format) {
    case PngFormat::grey: return {PNG_COLOR_TYPE_GRAY, 1};
    case PngFormat::greyAlpha: return {PNG_COLOR_TYPE_GRAY_ALPHA, 2};
    case PngFormat::rgb: return {PNG_COLOR_TYPE_RGB, 3};
    case PngFormat::rgba: return {PNG_COLOR_TYPE_RGBA, 4};
  }
  // Reached only by a value outside the four enumerators, which then gets RGBA.
  return {PNG_COLOR_TYPE_RGBA, 4};
}

}  // namespace

std::string encode_png(int32_t width, int32_t height, PngFormat format, const std::vector<uint32_t>& pixels,
                       int level) {
  check_pixel_count("png writer", width, height, pixels);
  const Layout layout = layout_of(format);
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("png writer: out of memory");
  }
  std::vector<png_byte> row(static_cast<size_t>(width) * static_cast<size_t>(layout.channels));
  // This must be armed before any libpng call that can fail, since libpng errors return here
  // through longjmp.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("png writer: libpng failed");
  }
  png_set_write_fn(png, &out, append, no_flush);
  // A negative level leaves libpng's default compression level in place.
  if (level >= 0) png_set_compression_level(png, level);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, layout.colourType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int32_t y = 0; y < height; ++y) {
    png_byte* p = row.data();
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t c = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      const uint8_t a = channel_of(c, 24), r = channel_of(c, 16), g = channel_of(c, 8), b = channel_of(c, 0);
      switch (format) {
        // Grey output stores the r byte alone and computes no luminance mix from g and b;
        // greyAlpha does the same plus alpha.
        case PngFormat::grey: *p++ = r; break;
        case PngFormat::greyAlpha: *p++ = r; *p++ = a; break;
        case PngFormat::rgb: *p++ = r; *p++ = g; *p++ = b; break;
        case PngFormat::rgba: *p++ = r; *p++ = g; *p++ = b; *p++ = a; break;
      }
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}
