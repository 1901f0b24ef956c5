/*
 * Implements rgbNear for the media tests: the blue, green and red bytes of two 0xAARRGGBB pixels
 * must each differ by at most the tolerance, or the failure names both pixels in hex.
 */
#include "media_fixture.h"

#include <cstdlib>

#include "platform/text.h"

namespace {
std::string hex(uint32_t v) {
  static const char* digits = "0123456789ABCDEF";
  std::string s = "0x";
  for (int shift = 28; shift >= 0; shift -= 4) s += digits[(v >> shift) & 0xF];
  return s;
}
}  // namespace

::testing::AssertionResult rgbNear(uint32_t actual, uint32_t expected, int tolerance) {
  // Shifts 0, 8 and 16 reach blue, green and red; alpha, at shift 24, is never compared.
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance)
      return ::testing::AssertionFailure() << "pixel " << hex(actual) << " is not within " << tolerance << " of "
                                           << hex(expected);
  }
  return ::testing::AssertionSuccess();
}
