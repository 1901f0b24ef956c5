// PNG pictures through libpng, read from the picture source. libpng reports
// errors by longjmp back to the setjmp in readPng.

#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>

#include "platform/image.h"
#include "platform/media/picture_decode.h"

static_assert(std::endian::native == std::endian::little, "pixels are stored as B, G, R, A bytes");

namespace {

void readFromSource(png_structp png, png_bytep data, png_size_t length) {
  auto* source = static_cast<PictureSource*>(png_get_io_ptr(png));
  size_t done = 0;
  bool failed = false;
  while (done < length && !failed) {
    const auto want = static_cast<int32_t>(std::min<size_t>(length - done, 1u << 20));
    const int32_t got = source->read(data + done, want);
    if (got <= 0) failed = true;
    else done += static_cast<size_t>(got);
  }
  if (failed) png_error(png, "picture data ends early");
}

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

// Frees the reader's structures however the decode ends.
struct PngHandles {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngHandles() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Every local of this frame is trivially destructible, so libpng may leave it
// by longjmp. The pixel buffer and row table belong to the caller; they are
// sized here, between libpng calls.
bool readPng(png_structp png, png_infop info, DecodedPicture& out, std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colorType = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colorType, nullptr, nullptr, nullptr);
  if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) return false;
  out.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;

  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) return false;

  out.width = static_cast<int32_t>(width);
  out.height = static_cast<int32_t>(height);
  out.pixels.resize(static_cast<size_t>(width) * height);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = reinterpret_cast<png_bytep>(out.pixels.data() + y * width);
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

bool decode_png(PictureSource& source, DecodedPicture& out) {
  out = DecodedPicture{};
  PngHandles h;
  h.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  if (!h.png) return false;
  h.info = png_create_info_struct(h.png);
  if (!h.info) return false;
  png_set_read_fn(h.png, &source, readFromSource);
  std::vector<png_bytep> rows;
  bool ok = false;
  try {
    ok = readPng(h.png, h.info, out, rows);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) out = DecodedPicture{};
  return ok;
}
