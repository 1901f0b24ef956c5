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
};

ClockState& state() {
  static ClockState s;
  return s;
}
}  // namespace

int32_t sys_clock_ms() {
  ClockState& s = state();
  if (s.virtualTime) return s.virtualMs;
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - s.start).count();
  // Past 2^31 ms (24 days) the value saturates instead of turning negative.
  const int64_t ms = s.offset + elapsed;
  return ms > INT32_MAX ? INT32_MAX : static_cast<int32_t>(ms);
}

void sys_clock_use_virtual(bool on) { state().virtualTime = on; }
void sys_clock_set_ms(int32_t ms) { state().virtualMs = ms; }
void sys_clock_advance_ms(int32_t ms) { state().virtualMs += ms; }
bool sys_clock_is_virtual() { return state().virtualTime; }
