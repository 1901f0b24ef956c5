/*
 * Converts layout coordinates to display coordinates for the HUD's hit tests by subtracting
 * gScreenOffsetX from x only, with y used as given. Each mouse variant reads the input position
 * and hands it to the matching point variant, so both kinds of test agree on where the edges are.
 * The file also wraps the system clock, plays effects at the current effects volume and requests a
 * fade by storing its three targets before calling startFade.
 */
#include "hud/gui_support.h"

#include "hud/gui.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "state/fade.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/settings.h"

// Example with gScreenOffsetX 0 and x 210, width 74: mx 211 to 283 count as inside, while 210 and
// 284 do not. With an offset of 100 the same rectangle runs from 110 to 184 on screen.
bool mouseInside(int32_t x, int32_t y, int32_t width, int32_t height) {
  const int32_t mx = inp_mouse_x();
  const int32_t my = inp_mouse_y();
  const int32_t left = x - gScreenOffsetX;
  return left < mx && mx < left + width && y < my && my < y + height;
}

bool mouseInside(const TRect& rect) { return mouseInside(rect.X, rect.Y, rect.Width, rect.Height); }

// The same rectangle of x 210, width 74 at offset 0 accepts mx from 210 to 284, both ends
// included, so it is one pixel wider on each side than mouseInside.
bool pointOnRect(const TRect& rect, int32_t mx, int32_t my) {
  const int32_t left = rect.X - gScreenOffsetX;
  return left <= mx && mx <= left + rect.Width && rect.Y <= my && my <= rect.Y + rect.Height;
}

bool mouseInsideOrOnEdge(const TRect& rect) { return pointOnRect(rect, inp_mouse_x(), inp_mouse_y()); }

// Takes two corners rather than a width; both x bounds are shifted by gScreenOffsetX and every
// comparison is strict.
bool pointInArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t mx, int32_t my) {
  return x1 - gScreenOffsetX < mx && mx < x2 - gScreenOffsetX && y1 < my && my < y2;
}

bool mouseInArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return pointInArea(x1, y1, x2, y2, inp_mouse_x(), inp_mouse_y());
}

// These steps run inside a frame, which holds the clock at its time.
int32_t hudClockMs() { return sys_clock_ms(); }

// The effects volume is read on every call, so a change in the settings applies to the next effect
// played.
void playEffect(const Sound& sound) { gSounds->playSoundOnChannel(sound, gSettings->audioVolumeEffects); }

// All three fade targets are stored before startFade runs, and its result is passed back
// unchanged.
int32_t requestFade(int32_t id, int32_t kind, int32_t colour) {
  gFadeTargetId = id;
  gFadeTargetKind = kind;
  gFadeColor = colour;
  return startFade();
}
