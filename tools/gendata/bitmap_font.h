#pragma once
// A 5x7 bitmap font for the labels written on placeholder pictures: digits,
// letters (lower case drawn as upper case) and the punctuation of file names.

#include <cstdint>

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = 6;  // glyph plus one column of space

// Row r (0 = top) of the glyph of `c` as 5 bits, the leftmost column in bit 4.
// Characters without a glyph give an empty box outline.
uint8_t glyph_row(char c, int r);
