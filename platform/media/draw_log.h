#pragma once
// Recording of drawing calls (platform/headless.h, "Draw log").

#include "platform/headless.h"

bool draw_log_on();
void draw_log_add(DrawCall call);
// A frame was presented: its draws become the last frame's.
void draw_log_end_frame();
void draw_log_reset();
// A call filled with the current drawing state.
DrawCall draw_log_call(DrawKind kind, float x, float y);
