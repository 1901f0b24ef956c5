/*
 * Keeps one process-wide clock state behind state(): a steady start point plus a random offset, an
 * optional virtual time for tests, and a held value that sys_clock_ms returns instead of reading
 * the clock while a hold lasts.
 */
#include "platform/clock.h"

#include <chrono>
#include <random>

namespace {
using Steady = std::chrono::steady_clock;

struct ClockState {
  Steady::time_point start = Steady::now();
  int64_t offset = static_cast<int64_t>(std::random_device{}() % (1u << 22));
  bool virtualTime = false;
  int32_t virtualMs = 0;
  bool held = false;
  int32_t heldMs = 0;
};

int32_t readClock(const ClockState& s) {
  // Virtual time bypasses the offset and the start point, so tests see exactly the value they set.
  if (s.virtualTime) return s.virtualMs;
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - s.start).count();
  // Sound: past 2^31 ms (24 days) the value saturates instead of turning negative.
  const int64_t ms = s.offset + elapsed;
  return ms > INT32_MAX ? INT32_MAX : static_cast<int32_t>(ms);
}

ClockState& state() {
  static ClockState s;
  return s;
}
}  // namespace

int32_t sys_clock_ms() {
  const ClockState& s = state();
  return s.held ? s.heldMs : readClock(s);
}

int32_t sys_clock_hold() {
  ClockState& s = state();
  s.heldMs = readClock(s);
  s.held = true;
  return s.heldMs;
}

// Holds do not nest: a single release ends the hold, however many holds came before it.
void sys_clock_release() { state().held = false; }

void sys_clock_use_virtual(bool on) { state().virtualTime = on; }
void sys_clock_set_ms(int32_t ms) { state().virtualMs = ms; }
void sys_clock_advance_ms(int32_t ms) { state().virtualMs += ms; }
bool sys_clock_is_virtual() { return state().virtualTime; }
