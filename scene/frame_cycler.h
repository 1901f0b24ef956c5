#pragma once
// The frame counter shared by every animated scene object: it steps one frame
// whenever more than the frame time has passed since its last step, wraps to
// frame 0 one frame before the count (the last frame of a strip is never
// shown) and may then rest for a while on frame 0.

#include <cstdint>

// The rest after a cycle: pauseElapsed is 0.0 while running and 1.0 while
// resting; pauseLastElapsed is the frame time the rest began.
struct TCyclerRest {
  float& pauseElapsed;
  float& pauseLastElapsed;
  double pauseInterval;
};

// One update at frame time t. `rest` is null for counters that never rest.
// Returns 1 when this update ended a cycle, else 0. A count below 2 keeps the
// frame at 0, every step ending a cycle.
int32_t cycleFrames(float t, int32_t& frame, int32_t numberOfFrames, int32_t frameTime, float& totalTimeElapsed,
                    const TCyclerRest* rest);
