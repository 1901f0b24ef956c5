#pragma once
// What the HUD's files share: the hit tests against the mouse, the clock of
// the steps that are given no frame time, playing an effect and requesting a
// fade.

#include <cstdint>

#include "platform/audio.h"

class TRect;

// Strictly inside the layout rectangle (x, y, width, height): the mouse x is
// compared with x - gScreenOffsetX, an edge is outside.
bool mouseInside(int32_t x, int32_t y, int32_t width, int32_t height);
bool mouseInside(const TRect& rect);
// The same with the edges inside.
bool mouseInsideOrOnEdge(const TRect& rect);
// Strictly inside the layout area (x1, y1)-(x2, y2).
bool mouseInArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Whether the display point (mx, my) lies strictly inside that area.
bool pointInArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t mx, int32_t my);
// Whether the display point (mx, my) lies on the layout rectangle, edges included.
bool pointOnRect(const TRect& rect, int32_t mx, int32_t my);

// The frame's clock (ms) for the HUD's steps that are given no frame time:
// set-up, refilling or emptying a gauge, and the captions and effects that
// a press or the puzzle script starts.
int32_t hudClockMs();

// An effect on a new channel at the effects level.
void playEffect(const Sound& sound);
// A fade to location or minigame `id` (gFadeTargetKind `kind`) in grey level
// `colour`. 1 when it started.
int32_t requestFade(int32_t id, int32_t kind, int32_t colour);
