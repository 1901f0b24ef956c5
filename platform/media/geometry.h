#pragma once
// Pixel snapping shared by drawing and the overlap test.

#include <cmath>
#include <cstdint>

// floor(v + 0.5) as a pixel coordinate; false for NaN. Values far outside any
// display are pinned so that the conversion stays defined.
inline bool media_snap(double v, int32_t& out) {
  if (std::isnan(v)) return false;
  const double s = std::floor(v + 0.5);
  out = static_cast<int32_t>(s < -1.0e8 ? -1.0e8 : (s > 1.0e8 ? 1.0e8 : s));
  return true;
}
