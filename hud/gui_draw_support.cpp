/*
 * Draws HUD pictures and text at layout positions, turning layout x into screen x by subtracting
 * gScreenOffsetX. It also sets the two text colours and draws the caption bar, a black label with
 * centred text, which appears only while blackLabelActive is 1.
 */
#include "hud/gui_draw_support.h"

#include "hud/gui.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "state/game_globals.h"

namespace {
constexpr int32_t kCaptionX = 140;
constexpr int32_t kCaptionY = 100;
constexpr int32_t kCaptionCentreX = 640;
constexpr int32_t kCaptionTextY = 105;
}  // namespace

void drawAtLayout(const Image& image, int32_t x, int32_t y, int32_t frame) {
  gfx_draw_image(image, static_cast<float>(x - gScreenOffsetX), static_cast<float>(y), frame);
}

void drawTextAtLayout(const std::string& text, int32_t x, int32_t y) {
  gfx_draw_text(text, static_cast<float>(x - gScreenOffsetX), static_cast<float>(y));
}

void setWhite() { gfx_set_color(255, 255, 255); }
void setBlack() { gfx_set_color(0, 0, 0); }

void drawCaptionBar(const TGui& gui, const std::string& text) {
  drawAtLayout(gui.blackLabel, kCaptionX, kCaptionY);
  // The text is centred on layout x 640. A 200-pixel-wide caption starts at 640 - 100 = 540, five
  // pixels below the label's top, before the screen offset is taken off.
  drawTextAtLayout(text, kCaptionCentreX - gfx_text_width(text) / 2, kCaptionTextY);
}

void drawCaption(const TGui& gui) {
  if (gui.blackLabelActive == 1) drawCaptionBar(gui, gui.textToDisplay);
}
