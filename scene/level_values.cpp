#include "scene/level_values.h"

#include <limits>

#include "platform/text.h"

namespace {
double realOf(std::string_view text) { return txt_to_double(txt_to_latin1(text)); }
}  // namespace

int32_t levelInteger(std::string_view text) { return txt_to_int(text); }

float levelReal(std::string_view text) {
  // Beyond the single-precision range the conversion is undefined: such a
  // value becomes the largest real of its sign.
  constexpr double kLargest = std::numeric_limits<float>::max();
  const double value = realOf(text);
  if (value > kLargest) return std::numeric_limits<float>::max();
  if (value < -kLargest) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

float levelScale(std::string_view text) { return text.empty() ? 1.0f : levelReal(text); }

int32_t levelIntegerOrNull(std::string_view text) { return text == "null" ? -1 : txt_to_int(text); }

int32_t levelTruncatedReal(std::string_view text) { return trunc_to_int(realOf(text)); }
