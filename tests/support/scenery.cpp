/*
 * Builds a w by h picture from gradients plus 5-bit noise. The noise comes from a linear
 * congruential generator, so one seed always gives the same pixels.
 */
#include "scenery.h"

std::vector<uint32_t> scenery(int32_t w, int32_t h, uint32_t seed, bool withAlpha) {
  std::vector<uint32_t> p(static_cast<size_t>(w) * h);
  uint32_t noise = seed;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      noise = noise * 1103515245u + 12345u;
      const uint32_t n = (noise >> 16) & 0x1F;
      const uint32_t r = (x * 255 / w + n) & 0xFF, g = (y * 255 / h + n) & 0xFF, b = ((x + y) / 8 + n) & 0xFF;
      // Opaque where the squared distance from the centre is below w*h/5.
      const bool inside = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < w * h / 5;
      const uint32_t a = !withAlpha || inside ? 0xFFu : 0u;
      p[static_cast<size_t>(y) * w + x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  return p;
}
