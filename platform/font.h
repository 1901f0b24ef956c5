#pragma once
// Fonts and text.
//
// `Font` is a counted shared reference; nullptr is "no font". A font renders
// 8-bit coverage glyphs (used as alpha, tinted by the current colour) on
// demand and keeps them. Advances are whole pixels without kerning; a
// character the font lacks draws nothing and advances 0. gfx_text_width is
// the sum of the same advances that drawing uses.
//
// Text is UTF-8; every code point is one glyph.

#include <cstdint>
#include <memory>
#include <string>

class TImageFont;
using Font = std::shared_ptr<TImageFont>;

// A font rendered by FreeType from a stream address (the whole entry is read
// into memory) at `size` pixels. style: bit 4 = linear sampling of the glyph
// pictures (smooth); other bits are ignored. nullptr when the entry cannot be
// read or is no font the library knows; the address is logged once per run,
// and noted when the file is there but cannot be used, a font that does not
// open at this size included (platform/damaged_reads.h).
Font gfx_load_image_font(const std::string& address, int size, int style);
// Starts reading the font file in the background: the next load of the
// address takes its bytes instead of reading the file again (as
// gfx_preload_images).
void gfx_preload_font(const std::string& address);

// A font with fixed metrics for layout tests, independent of any font file:
// ascender round(size * 0.75); code points below 32 are missing; space
// advances size / 4; every other code point c advances size / 2 + c % 3 and
// draws an opaque box one pixel narrower than its advance, from the top
// (y + size / 4) down to the baseline.
Font gfx_stub_font(int size);

// The current font for gfx_draw_text and gfx_text_width; nullptr allowed.
void gfx_set_image_font(const Font& font);
const Font& gfx_image_font();

// Draws the text with its top-left at (x, y) (the baseline lies at
// y + the font's ascender) in the current font, colour, alpha and blend.
// Rotation and scale are not applied. No font: draws nothing.
void gfx_draw_text(const std::string& text, float x, float y);
// Width in pixels in the current font; 0 without a font.
int gfx_text_width(const std::string& text);

// The font's identity in the draw log ("<address>@<size>") and its metrics.
std::string gfx_font_name(const Font& font);
int gfx_font_size(const Font& font);
int gfx_font_ascender(const Font& font);
