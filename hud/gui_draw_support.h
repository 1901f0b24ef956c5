#pragma once
// What the HUD's drawing files share: pictures and text placed at layout
// positions (drawn at x - gScreenOffsetX), the two text colours and the
// caption bar.

#include <cstdint>
#include <string>

#include "platform/image.h"

class TGui;

void drawAtLayout(const Image& image, int32_t x, int32_t y, int32_t frame = 0);
void drawTextAtLayout(const std::string& text, int32_t x, int32_t y);
void setWhite();
void setBlack();
// The caption bar with `text` centred on x 640.
void drawCaptionBar(const TGui& gui, const std::string& text);
// The caption bar with the caption's text, while the caption is active.
void drawCaption(const TGui& gui);
