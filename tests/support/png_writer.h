#pragma once
// Picture fixtures: PNG files written with libpng.
//
// Pixels are given as 0xAARRGGBB, row by row from the top-left corner
// (width * height values). Each format keeps what it can hold: grey formats
// take the red byte as the grey level, formats without alpha drop the alpha.

#include <cstdint>
#include <string>
#include <vector>

enum class PngFormat {
  grey,       // 8-bit grey
  greyAlpha,  // 8-bit grey + alpha
  rgb,        // 8-bit RGB
  rgba,       // 8-bit RGBA
};

std::string make_png_bytes(int32_t width, int32_t height, PngFormat format, const std::vector<uint32_t>& pixels);
// Every pixel the same colour.
std::string make_png_solid(int32_t width, int32_t height, PngFormat format, uint32_t argb);
