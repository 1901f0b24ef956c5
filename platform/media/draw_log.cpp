// The draw log: the calls since the last flip and those of the last frame.

#include "platform/media/draw_log.h"

#include <utility>

#include "platform/gfx.h"

namespace {
// pending gathers calls since the last flip and frame holds those of the last flipped frame; on
// gates recording.
struct DrawLog {
  bool on = false;
  std::vector<DrawCall> pending;
  std::vector<DrawCall> frame;
};

DrawLog& log() {
  static DrawLog l;
  return l;
}
}  // namespace

bool draw_log_on() { return log().on; }

void draw_log_add(DrawCall call) {
  if (log().on) log().pending.push_back(std::move(call));
}

// The clear follows the move because a moved-from vector is only guaranteed valid, not empty.
void draw_log_end_frame() {
  DrawLog& l = log();
  l.frame = std::move(l.pending);
  l.pending.clear();
}

void draw_log_reset() {
  log().pending.clear();
  log().frame.clear();
}

// A snapshot of the current drawing state; callers fill the size, picture and drawn fields for
// their kind.
DrawCall draw_log_call(DrawKind kind, float x, float y) {
  const GfxState& s = gfx_state();
  DrawCall c;
  c.kind = kind;
  c.x = x;
  c.y = y;
  c.r = s.r;
  c.g = s.g;
  c.b = s.b;
  c.alpha = s.alpha;
  c.alpha8 = gfx_alpha8();
  c.blend = s.blend;
  c.rotation = s.rotation;
  c.scaleX = s.scaleX;
  c.scaleY = s.scaleY;
  return c;
}

// Turning logging off also empties both lists; turning it on keeps whatever is there.
void gfx_draw_log_enable(bool on) {
  log().on = on;
  if (!on) draw_log_reset();
}

const std::vector<DrawCall>& headless_pending_draws() { return log().pending; }
const std::vector<DrawCall>& headless_frame_draws() { return log().frame; }
