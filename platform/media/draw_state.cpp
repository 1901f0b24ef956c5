// The one current drawing state.

#include <algorithm>
#include <cmath>

#include "platform/gfx.h"
#include "platform/media/draw_state.h"

std::string gAppTitle;

namespace {
GfxState& current() {
  static GfxState s;
  return s;
}

// 300 becomes 255 and -5 becomes 0.
int32_t clampChannel(int v) { return std::clamp(v, 0, 255); }
}  // namespace

void gfx_set_color(int r, int g, int b) {
  GfxState& s = current();
  s.r = clampChannel(r);
  s.g = clampChannel(g);
  s.b = clampChannel(b);
}

void gfx_set_alpha(float alpha) {
  // NaN fails both comparisons and ends up 0.
  current().alpha = alpha >= 1.0f ? 1.0f : (alpha > 0.0f ? alpha : 0.0f);
}

// Any mode other than kBlendLight becomes kBlendAlpha.
void gfx_set_blend(int mode) { current().blend = mode == kBlendLight ? kBlendLight : kBlendAlpha; }
void gfx_set_rotation(float degrees) { current().rotation = degrees; }

void gfx_set_scale(float sx, float sy) {
  current().scaleX = sx;
  current().scaleY = sy;
}

const GfxState& gfx_state() { return current(); }

// Rounds alpha times 255 to nearest: alpha 0.5 gives 127.5, which lround makes 128.
int gfx_alpha8() { return static_cast<int>(std::lround(static_cast<double>(current().alpha) * 255.0)); }

// Replaces the whole state with a default-constructed one.
void draw_state_reset() { current() = GfxState{}; }
