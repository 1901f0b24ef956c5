#pragma once
// BMP fixtures for the decoder tests (no shared writer exists for BMP).

#include <cstdint>
#include <string>
#include <vector>

struct BmpLayout {
  int32_t width = 1;
  int32_t height = 1;  // stored height; negative = top-down rows
  int32_t bpp = 24;    // 1, 4, 8 (palette), 24, 32 (plain), 16/32 with masks
  bool bitFields = false;
  uint32_t masks[4] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0};  // r, g, b, a
  std::vector<uint32_t> palette;  // 0x00RRGGBB, for 1/4/8 bits
  // Pixels 0xAARRGGBB row by row from the top; for palette formats the
  // palette index in the low byte.
  std::vector<uint32_t> pixels;
};

std::string make_bmp(const BmpLayout& layout);
