#pragma once
// The placeholder font: a TrueType file whose letters are drawn smaller than
// the pixel size the game asks for.

#include <string>

// The font file with its em enlarged (head.unitsPerEm, and the checksums
// that cover it), so that at a size of N pixels its letters are as large as
// the original's at N * percent / 100 pixels. Throws std::runtime_error when
// the bytes are no TrueType or OpenType file with a font header.
std::string font_with_smaller_letters(const std::string& font, int percent);
