#pragma once
// Media-internal access to the drawing state (platform/gfx.h).

// Back to the start state: white, alpha 1, blend 3, rotation 0, scale 1.
void draw_state_reset();
