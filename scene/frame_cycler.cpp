#include "scene/frame_cycler.h"

int32_t cycleFrames(float t, int32_t& frame, int32_t numberOfFrames, int32_t frameTime, float& totalTimeElapsed,
                    const TCyclerRest* rest) {
  if (!(static_cast<double>(t) > static_cast<double>(totalTimeElapsed) + frameTime)) return 0;
  int32_t cycleEnded = 0;
  if (rest && rest->pauseElapsed != 0.0f) {
    if (static_cast<double>(t) > static_cast<double>(rest->pauseLastElapsed) + rest->pauseInterval) {
      rest->pauseElapsed = 0.0f;
    }
  } else {
    // Sound: ">=" rather than "==": a count below 2 (or a frame pushed past the
    // count) would otherwise grow without end and index past the frames.
    const int64_t lastFrame = static_cast<int64_t>(numberOfFrames) - 1;
    if (frame < lastFrame) ++frame;
    if (frame >= lastFrame) {
      frame = 0;
      cycleEnded = 1;
      if (rest) {
        rest->pauseElapsed = 1.0f;
        rest->pauseLastElapsed = t;
      }
    }
  }
  totalTimeElapsed = t;
  return cycleEnded;
}
