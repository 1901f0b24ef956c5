#pragma once
// The four kinds of value a level-file field holds, from the field's text.

#include <cstdint>
#include <string_view>

// The platform's integer rule ("$10" is 16, no digits give 0).
int32_t levelInteger(std::string_view text);
// A decimal real read one byte per character, as single precision; no number
// gives 0.0.
float levelReal(std::string_view text);
// A real whose empty text (a missing field) gives 1.0.
float levelScale(std::string_view text);
// "null" gives -1; any other text is an integer (so a missing field gives 0).
int32_t levelIntegerOrNull(std::string_view text);
// A real truncated toward zero ("2.9" is 2, "$10" is 0).
int32_t levelTruncatedReal(std::string_view text);
