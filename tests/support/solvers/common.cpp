/*
 * Shared solver helpers: waiting frame by frame for a condition, finding a press point in a box
 * outside others, and clicking. Failures go through ADD_FAILURE, so the test goes on and the
 * caller decides.
 */
#include <gtest/gtest.h>

#include "support/solvers/solvers.h"

namespace solvers {

namespace {
// Enough for the slowest timed step (about a second and a half) at one
// millisecond a frame.
constexpr int32_t kWaitFrames = 3000;
}  // namespace

// done is checked before each frame and once after the last, so at most 3000 frames pass; a
// condition true at once costs no frame.
bool waitUntil(PlayerHands& hands, const std::function<bool()>& done, const char* what) {
  for (int32_t n = 0; n < kWaitFrames; ++n) {
    if (done()) return true;
    hands.frames(1);
  }
  if (done()) return true;
  ADD_FAILURE() << "still waiting for " << what << " after " << kWaitFrames << " frames";
  return false;
}

// Tries the middle first, then scans row by row from one pixel inside the top-left edge; with no
// free point the middle is returned after the failure.
Point pointIn(const Box& box, const std::vector<Box>& avoid) {
  auto free = [&](int32_t px, int32_t py) {
    if (!box.holds(px, py)) return false;
    for (const Box& other : avoid)
      if (other.holds(px, py)) return false;
    return true;
  };
  const Point middle = {box.x + box.width / 2, box.y + box.height / 2};
  if (free(middle.x, middle.y)) return middle;
  for (int32_t py = box.y + 1; py < box.y + box.height; ++py)
    for (int32_t px = box.x + 1; px < box.x + box.width; ++px)
      if (free(px, py)) return {px, py};
  ADD_FAILURE() << "no free point in the box at (" << box.x << ", " << box.y << ")";
  return middle;
}

void click(PlayerHands& hands, Point at) { hands.click(at.x, at.y); }

}  // namespace solvers
