// Fonts: the input loaded at the game's text size and at one from its
// length, then text measured and drawn; the width is the sum of the
// advances.

#include <string>

#include "fuzz_support.h"
#include "fuzz_target.h"
#include "platform/font.h"
#include "platform/gfx.h"

namespace {

void useFont(int fontSize, int style) {
  const Font font = gfx_load_image_font("fuzz::font", fontSize, style);
  if (!font) return;
  gfx_set_image_font(font);
  const std::string text = "Hallo Welt! \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F 0123 \xE2\x82\xAC\xEF\xBF\xBD";
  int sum = 0;
  for (const std::string piece : {"Hallo", " Welt! ", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", " 0123 ", "\xE2\x82\xAC\xEF\xBF\xBD"})
    sum += gfx_text_width(piece);
  fuzz_check(gfx_text_width(text) == sum, "width is the sum of the advances");
  gfx_draw_text(text, 5, 5);
  gfx_draw_text(text, -3000, 30);
  gfx_flip(0);
  gfx_set_image_font(nullptr);
}

}  // namespace

FUZZ_TARGET(font) {
  fuzz_headless();
  fuzz_put("font", std::string(reinterpret_cast<const char*>(data), size));
  useFont(23, 4);
  useFont(1 + static_cast<int>(size % 48), 0);
  return 0;
}
