#include "scene/level_values.h"

#include "platform/text.h"

namespace {
double realOf(std::string_view text) { return txt_to_double(txt_to_latin1(text)); }
}  // namespace

int32_t levelInteger(std::string_view text) { return txt_to_int(text); }

float levelReal(std::string_view text) { return static_cast<float>(realOf(text)); }

float levelScale(std::string_view text) { return text.empty() ? 1.0f : levelReal(text); }

int32_t levelIntegerOrNull(std::string_view text) { return text == "null" ? -1 : txt_to_int(text); }

int32_t levelTruncatedReal(std::string_view text) { return trunc_to_int(realOf(text)); }
