#pragma once
// The frame schedule of the display: each frame is due one period after the
// one before; a frame more than one period late starts a new schedule at once
// instead of catching up with a burst of frames.

#include <chrono>
#include <cstdint>

class FramePacer {
public:
  using Clock = std::chrono::steady_clock;

  // The schedule starts at `now` (the display has just opened).
  void start(Clock::time_point now) { deadline_ = now; }

  // Called when a frame is ready at `now`: how long to wait until it is due
  // at `hertz` frames per second (zero when it is due or late).
  Clock::duration waitFor(Clock::time_point now, int32_t hertz) {
    const Clock::duration period = periodOf(hertz);
    deadline_ += period;
    if (now > deadline_ + period) {
      deadline_ = now;
      return Clock::duration::zero();
    }
    return deadline_ > now ? deadline_ - now : Clock::duration::zero();
  }

  static Clock::duration periodOf(int32_t hertz) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hertz));
  }

private:
  Clock::time_point deadline_{};
};
