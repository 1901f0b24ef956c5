#pragma once
// The millisecond clock. One source for every reader: the frame loop reads it
// once per frame and holds it (TClockHold), so the few game steps that read it
// themselves see the frame's time.

#include <cstdint>

// Milliseconds, monotonic, 1 ms resolution. Counted from platform start plus
// a fixed offset below 2^22 drawn once at start, so that the value stays exact
// as a single-precision real for hours and the start-up seed still varies.
int32_t sys_clock_ms();

// Holds the clock: sys_clock_hold() reads it once and returns that value, and
// until sys_clock_release() every sys_clock_ms() returns the same value. Time
// that passes meanwhile (virtual time set or advanced included) shows after
// the release.
int32_t sys_clock_hold();
void sys_clock_release();

// Holds the clock for a scope: a frame's update and drawing.
class TClockHold {
public:
  TClockHold() : ms(sys_clock_hold()) {}
  ~TClockHold() { sys_clock_release(); }
  TClockHold(const TClockHold&) = delete;
  TClockHold& operator=(const TClockHold&) = delete;

  const int32_t ms;  // the held time
};

// Tests: switches the clock to virtual time, which moves only when told.
// While virtual, sys_clock_ms() returns exactly the value set.
void sys_clock_use_virtual(bool on);
void sys_clock_set_ms(int32_t ms);
void sys_clock_advance_ms(int32_t ms);
bool sys_clock_is_virtual();
