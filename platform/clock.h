#pragma once
// The millisecond clock. One source for every reader: the frame loop reads it
// once per frame; the few game steps that read it themselves see the same value.

#include <cstdint>

// Milliseconds, monotonic, 1 ms resolution. Counted from platform start plus
// a fixed offset below 2^22 drawn once at start, so that the value stays exact
// as a single-precision real for hours and the start-up seed still varies.
int32_t sys_clock_ms();

// Tests: switches the clock to virtual time, which moves only when told.
// While virtual, sys_clock_ms() returns exactly the value set.
void sys_clock_use_virtual(bool on);
void sys_clock_set_ms(int32_t ms);
void sys_clock_advance_ms(int32_t ms);
bool sys_clock_is_virtual();
