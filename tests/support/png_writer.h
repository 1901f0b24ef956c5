#pragma once
// Picture fixtures: PNG files (tools/encoders). Pixels as 0xAARRGGBB, row by
// row from the top-left corner.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/encoders/encoders.h"

inline std::string make_png_bytes(int32_t width, int32_t height, PngFormat format,
                                  const std::vector<uint32_t>& pixels) {
  return encode_png(width, height, format, pixels);
}
// Every pixel the same colour.
inline std::string make_png_solid(int32_t width, int32_t height, PngFormat format, uint32_t argb) {
  return encode_png(width, height, format,
                    std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height), argb));
}
