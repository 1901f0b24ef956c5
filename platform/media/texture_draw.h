#pragma once
// Drawing one frame of a picture with the renderer (shared by pictures and
// glyphs).

#include "platform/image.h"

struct TextureDraw {
  float x = 0, y = 0;              // where the handle goes
  float handleX = 0, handleY = 0;
  float rotation = 0, scaleX = 1, scaleY = 1;
  int32_t r = 255, g = 255, b = 255, alpha8 = 255, blend = 3;
};

// Draws frame `frame` of the picture; false when nothing could be drawn (no
// display, no texture, empty size).
bool media_draw_frame(TImage& image, int32_t frame, const TextureDraw& how);
