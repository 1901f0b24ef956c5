// The display's frame schedule, on made-up times.

#include <gtest/gtest.h>

#include "platform/media/frame_pacer.h"

namespace {
using Clock = FramePacer::Clock;
using std::chrono::microseconds;

const Clock::duration kPeriod60 = FramePacer::periodOf(60);

Clock::duration waitAt(FramePacer& pacer, Clock::time_point now) { return pacer.waitFor(now, 60); }

TEST(FramePacer, FramesAreDueEverySixtiethOfASecondFromTheOpening) {
  const Clock::time_point open{};
  FramePacer pacer;
  pacer.start(open);
  // Ready at once: the whole period is waited; ready half-way: the rest.
  EXPECT_EQ(waitAt(pacer, open), kPeriod60);
  EXPECT_EQ(waitAt(pacer, open + kPeriod60 + microseconds(8000)), kPeriod60 - Clock::duration(microseconds(8000)));
  // Six frames that each take no time are due at 3..8 periods.
  for (int i = 3; i <= 8; ++i) {
    const Clock::time_point due = open + kPeriod60 * (i - 1);
    EXPECT_EQ(waitAt(pacer, due), kPeriod60) << i;
  }
}

TEST(FramePacer, ALateFrameWaitsNothingAndAVeryLateOneStartsANewSchedule) {
  const Clock::time_point open{};
  FramePacer pacer;
  pacer.start(open);
  // Late by less than a period: no wait, the schedule keeps its place.
  EXPECT_EQ(waitAt(pacer, open + kPeriod60 + microseconds(5000)), Clock::duration::zero());
  EXPECT_EQ(waitAt(pacer, open + kPeriod60 + microseconds(5000)), kPeriod60 - Clock::duration(microseconds(5000)));
  // Late by more than a period: no burst to catch up, the next frame is a
  // whole period after this one.
  const Clock::time_point stalled = open + kPeriod60 * 10;
  EXPECT_EQ(waitAt(pacer, stalled), Clock::duration::zero());
  EXPECT_EQ(waitAt(pacer, stalled), kPeriod60);
}

TEST(FramePacer, TheRateComesFromTheDisplay) {
  FramePacer pacer;
  pacer.start(Clock::time_point{});
  EXPECT_EQ(std::chrono::duration_cast<microseconds>(pacer.waitFor(Clock::time_point{}, 30)), microseconds(33333));
  EXPECT_EQ(std::chrono::duration_cast<microseconds>(kPeriod60), microseconds(16666));
}
}  // namespace
