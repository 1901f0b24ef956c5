#pragma once
// Picture fixtures: JPEG files (tools/encoders). Pixels as in png_writer.h:
// 0xAARRGGBB, row by row; alpha is dropped, grey takes red.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/encoders/encoders.h"

// A baseline JPEG (RGB, or grey when `grey`), quality 0..100; with
// `progressive`, libjpeg's usual progressive scans (ten for colour). JPEG is
// lossy: compare decoded colours with a tolerance.
inline std::string make_jpeg_bytes(int32_t width, int32_t height, const std::vector<uint32_t>& pixels,
                                   int quality = 95, bool grey = false, bool progressive = false) {
  return encode_jpeg(width, height, pixels, quality, grey, progressive);
}
