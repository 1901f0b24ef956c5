// JPEG pictures through libjpeg (grey, YCbCr, RGB, CMYK and YCCK), with a
// source manager on the picture source and an error manager that longjmps
// back to readJpeg instead of exiting.

#include <cstdio>  // jpeglib.h needs FILE and size_t first

#include <jpeglib.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <memory>
#include <new>

#include "platform/image.h"
#include "platform/media/picture_decode.h"

static_assert(std::endian::native == std::endian::little, "pixels are stored as B, G, R, A bytes");

namespace {

constexpr int32_t kChunk = 64 * 1024;
// Sound: libjpeg works through every scan of a progressive file before the
// first row comes out, and a scan costs time in proportion to the frame even
// when it is empty; a small file of a thousand empty scans took seconds. A
// real progressive picture has about ten scans (libjpeg's own script), so
// one with more than this is taken as damaged.
constexpr int kMaxScans = 32;

struct Source {
  jpeg_source_mgr mgr{};
  PictureSource* source = nullptr;
  JOCTET buffer[kChunk];
};

struct Errors {
  jpeg_error_mgr mgr{};
  std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<Errors*>(cinfo->err)->jump, 1); }
void onMessage(j_common_ptr) {}

// Called by libjpeg while it reads the scans.
void onProgress(j_common_ptr cinfo) {
  if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
    onError(cinfo);
}
void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillBuffer(j_decompress_ptr cinfo) {
  auto* src = reinterpret_cast<Source*>(cinfo->src);
  const int32_t got = src->source->read(src->buffer, kChunk);
  // A picture that ends early (or a failing stream) is broken.
  if (got <= 0) onError(reinterpret_cast<j_common_ptr>(cinfo));
  src->mgr.next_input_byte = src->buffer;
  src->mgr.bytes_in_buffer = static_cast<size_t>(got);
  return TRUE;
}

void skipData(j_decompress_ptr cinfo, long count) {
  auto* src = reinterpret_cast<Source*>(cinfo->src);
  while (count > 0) {
    if (src->mgr.bytes_in_buffer == 0) fillBuffer(cinfo);
    const size_t n = std::min(static_cast<size_t>(count), src->mgr.bytes_in_buffer);
    src->mgr.next_input_byte += n;
    src->mgr.bytes_in_buffer -= n;
    count -= static_cast<long>(n);
  }
}

// Turns a row of CMYK samples, four bytes a pixel as libjpeg gives them, into
// opaque pixels in place, as ImageMagick turns them into sRGB without a
// colour profile: with each ink 255 - its sample, red is (255 - C)(255 - K)
// / 255, rounded down, that is sample C times sample K / 255; green and blue
// alike.
// Sound: the samples are taken as inverted (Adobe's convention, 255 is no
// ink) whether or not the file has Adobe's marker, as ImageMagick,
// GraphicsMagick and Pillow read them, so a file whose marker a tool stripped
// still shows its colours.
void inksToPixels(uint32_t* row, JDIMENSION width) {
  for (JDIMENSION x = 0; x < width; ++x) {
    const auto* sample = reinterpret_cast<const uint8_t*>(row + x);
    const uint32_t c = sample[0], m = sample[1], y = sample[2], k = sample[3];
    row[x] = 0xFF000000u | (c * k / 255) << 16 | (m * k / 255) << 8 | (y * k / 255);
  }
}

// Every local of this frame is trivially destructible, so libjpeg may leave it
// by longjmp. The pixel buffer belongs to the caller and is sized here; a CMYK
// row is four bytes a pixel too, so it is decoded into its pixels' place.
bool readJpeg(jpeg_decompress_struct& cinfo, Errors& errors, DecodedPicture& out) {
  if (setjmp(errors.jump)) return false;
  jpeg_read_header(&cinfo, TRUE);
  if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > kMaxImageSide ||
      cinfo.image_height > kMaxImageSide)
    return false;
  // libjpeg turns YCCK into CMYK itself.
  const bool inks = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  if (!inks && cinfo.jpeg_color_space != JCS_GRAYSCALE && cinfo.jpeg_color_space != JCS_YCbCr &&
      cinfo.jpeg_color_space != JCS_RGB)
    return false;
  cinfo.out_color_space = inks ? JCS_CMYK : JCS_EXT_BGRA;
  jpeg_start_decompress(&cinfo);
  const JDIMENSION width = cinfo.output_width;
  const JDIMENSION height = cinfo.output_height;
  out.width = static_cast<int32_t>(width);
  out.height = static_cast<int32_t>(height);
  out.pixels.resize(static_cast<size_t>(width) * height);
  while (cinfo.output_scanline < height) {
    uint32_t* pixels = out.pixels.data() + static_cast<size_t>(cinfo.output_scanline) * width;
    JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels);
    if (jpeg_read_scanlines(&cinfo, &row, 1) == 1 && inks) inksToPixels(pixels, width);
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

}  // namespace

bool decode_jpeg(PictureSource& source, DecodedPicture& out) {
  out = DecodedPicture{};
  auto src = std::make_unique<Source>();
  src->source = &source;
  src->mgr.init_source = initSource;
  src->mgr.fill_input_buffer = fillBuffer;
  src->mgr.skip_input_data = skipData;
  src->mgr.resync_to_restart = jpeg_resync_to_restart;
  src->mgr.term_source = termSource;

  Errors errors;
  jpeg_decompress_struct cinfo{};
  cinfo.err = jpeg_std_error(&errors.mgr);
  errors.mgr.error_exit = onError;
  errors.mgr.output_message = onMessage;
  jpeg_create_decompress(&cinfo);
  cinfo.src = &src->mgr;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = onProgress;
  cinfo.progress = &progress;
  bool ok = false;
  try {
    ok = readJpeg(cinfo, errors, out);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  jpeg_destroy_decompress(&cinfo);
  if (!ok) out = DecodedPicture{};
  return ok;
}
