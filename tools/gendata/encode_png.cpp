/*
 * Writes a canvas as an 8-bit PNG through libpng, with no interlacing and compression level 1.
 * Output goes straight into a string through a write callback, and each row is packed into a
 * reused buffer holding 1 to 4 bytes per pixel as the kind asks, with grey taken from the red
 * byte. libpng errors arrive by longjmp at the setjmp point, which frees the write structures and
 * throws.
 */
#include <png.h>

#include <stdexcept>

#include "encoders.h"

namespace {

// libpng's write callback: the io pointer is the output string given to png_set_write_fn.
void append(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Nothing is buffered outside the string, so flushing has nothing to do.
void no_flush(png_structp) {}

int channels_of(PngKind kind) {
  switch (kind) {
    case PngKind::Grey: return 1;
    case PngKind::GreyAlpha: return 2;
    case PngKind::Rgb: return 3;
    case PngKind::Rgba: return 4;
  }
  // Reached only for a value outside the four kinds; such a value is treated as RGBA.
  return 4;
}

int colour_type_of(PngKind kind) {
  switch (kind) {
    case PngKind::Grey: return PNG_COLOR_TYPE_GRAY;
    case PngKind::GreyAlpha: return PNG_COLOR_TYPE_GRAY_ALPHA;
    case PngKind::Rgb: return PNG_COLOR_TYPE_RGB;
    case PngKind::Rgba: return PNG_COLOR_TYPE_RGBA;
  }
  return PNG_COLOR_TYPE_RGBA;
}

}  // namespace

std::string encode_png(const Canvas& canvas, PngKind kind) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("libpng: out of memory");
  }
  const int channels = channels_of(kind);
  std::vector<png_byte> row(static_cast<size_t>(canvas.width()) * channels);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng: write failed");
  }
  png_set_write_fn(png, &out, append, no_flush);
  // Flat placeholder pictures: the fastest level still packs them small.
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, canvas.width(), canvas.height(), 8, colour_type_of(kind), PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < canvas.height(); ++y) {
    png_byte* p = row.data();
    for (int x = 0; x < canvas.width(); ++x) {
      const uint32_t c = canvas.at(x, y);
      const auto a = static_cast<png_byte>(c >> 24);
      const auto r = static_cast<png_byte>(c >> 16);
      const auto g = static_cast<png_byte>(c >> 8);
      const auto b = static_cast<png_byte>(c);
      switch (kind) {
        case PngKind::Grey: *p++ = r; break;
        case PngKind::GreyAlpha: *p++ = r; *p++ = a; break;
        case PngKind::Rgb: *p++ = r; *p++ = g; *p++ = b; break;
        case PngKind::Rgba: *p++ = r; *p++ = g; *p++ = b; *p++ = a; break;
      }
    }
    png_write_row(png, row.data());
  }
  // Finishes the stream after the last row; with a null info no further chunks are added before
  // the end.
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}
