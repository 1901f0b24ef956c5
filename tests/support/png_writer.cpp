/*
 * Encodes 0xAARRGGBB pixels into an in-memory PNG with libpng. The size is checked first. Each
 * pixel is cut into the channels of the chosen format in one packed buffer, and row pointers are
 * laid over that buffer. libpng's write callback then appends the encoded bytes to a string, which
 * is returned. Grey formats take the red byte as the grey value. make_png_solid fills a vector
 * with one colour and takes the same path.
 */
#include "support/png_writer.h"

#include <png.h>

#include <stdexcept>

namespace {

// libpng's write callback: the io pointer is the std::string given to png_set_write_fn, so each
// chunk libpng emits is appended in order.
void appendToString(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

// Rejects a zero or negative side and any pixel count other than width times height, multiplied as
// size_t; e.g. 3 by 2 needs exactly 6 pixels.
void checkSize(int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    throw std::invalid_argument("picture writer: pixel count does not match the size");
}

// Shift 24 gives alpha, 16 red, 8 green, 0 blue; e.g. 0x80FF4000 with shift 16 gives 0xFF.
uint8_t channel(uint32_t argb, int shift) { return static_cast<uint8_t>((argb >> shift) & 0xFF); }

}  // namespace

std::string make_png_bytes(int32_t width, int32_t height, PngFormat format, const std::vector<uint32_t>& pixels) {
  checkSize(width, height, pixels);
  int colorType = PNG_COLOR_TYPE_GRAY;
  int channels = 1;
  switch (format) {
    case PngFormat::grey: colorType = PNG_COLOR_TYPE_GRAY; channels = 1; break;
    case PngFormat::greyAlpha: colorType = PNG_COLOR_TYPE_GRAY_ALPHA; channels = 2; break;
    case PngFormat::rgb: colorType = PNG_COLOR_TYPE_RGB; channels = 3; break;
    case PngFormat::rgba: colorType = PNG_COLOR_TYPE_RGB_ALPHA; channels = 4; break;
  }
  std::vector<png_byte> rows(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels));
  size_t k = 0;
  for (uint32_t p : pixels) {
    const uint8_t a = channel(p, 24), r = channel(p, 16), g = channel(p, 8), b = channel(p, 0);
    switch (format) {
      case PngFormat::grey: rows[k++] = r; break;
      case PngFormat::greyAlpha: rows[k++] = r; rows[k++] = a; break;
      case PngFormat::rgb: rows[k++] = r; rows[k++] = g; rows[k++] = b; break;
      case PngFormat::rgba: rows[k++] = r; rows[k++] = g; rows[k++] = b; rows[k++] = a; break;
    }
  }
  // Row y starts width*channels bytes after row y-1; e.g. width 4 in rgba puts the rows at offsets
  // 0, 16, 32.
  std::vector<png_bytep> rowPointers(static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y)
    rowPointers[static_cast<size_t>(y)] = rows.data() + static_cast<size_t>(y) * static_cast<size_t>(width * channels);

  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("png writer: out of memory");
  }
  // libpng jumps back here on any error, so both structs are destroyed before the exception
  // leaves.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("png writer: libpng failed");
  }
  png_set_write_fn(png, &out, appendToString, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, colorType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rowPointers.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string make_png_solid(int32_t width, int32_t height, PngFormat format, uint32_t argb) {
  return make_png_bytes(width, height, format,
                        std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height), argb));
}
