#pragma once
// What a benchmark needs to replay a recorded frame with SDL calls alone:
// the renderer's texture of a picture frame and where a text's glyphs go.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image.h"

// The texture drawing uses for that frame (made on first use); nullptr
// without a display or for a frame out of range.
SDL_Texture* media_frame_texture(TImage& image, int32_t frame);

struct GlyphPlace {
  Image picture;  // the glyph's coverage picture
  int32_t x, y;   // its top-left corner on the display
};
// The glyphs gfx_draw_text(text, x, y) draws in the current font, in order.
std::vector<GlyphPlace> media_text_glyphs(const std::string& text, float x, float y);
