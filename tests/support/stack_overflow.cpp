#include "support/stack_overflow.h"

#include <cstddef>

namespace {
volatile bool gDeeper = true;  // always true; the compiler cannot know

__attribute__((noinline)) size_t descend(size_t depth) {
  volatile char frame[4096];
  frame[0] = static_cast<char>(depth);
  const size_t below = gDeeper ? descend(depth + 1) : 0;
  return below + static_cast<size_t>(frame[0]);  // the frame is used after the call
}
}  // namespace

void overflow_the_stack() {
  for (;;) descend(0);
}
