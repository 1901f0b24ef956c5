// The background preload: jobs run in order, and a job that throws is dropped
// without taking the jobs after it (or the program) with it.

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

#include "platform/exceptions.h"
#include "platform/media/preload.h"

namespace {

TEST(MediaPreload, AJobThatThrowsIsDroppedAndTheJobsAfterItRun) {
  const std::vector<std::function<void()>> throwers = {
      [] { throw std::bad_alloc(); },
      [] { throw std::runtime_error("cut read"); },
      [] { throw TException("Stream is not readable"); },
      [] { throw 7; },
  };
  for (size_t k = 0; k < throwers.size(); ++k) {
    SCOPED_TRACE(k);
    std::vector<int> ran;  // written by the background thread, read after the wait
    media_preload([&ran] { ran.push_back(1); });
    media_preload(throwers[k]);
    media_preload([&ran] { ran.push_back(3); });
    media_preload_wait();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  }
  // The thread ended cleanly: the next job starts it again.
  bool again = false;
  media_preload([&again] { again = true; });
  media_preload_wait();
  EXPECT_TRUE(again);
}

}  // namespace
