// The background preload: jobs run in order, and a job that throws is dropped
// without taking the jobs after it (or the program) with it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/background_work.h"
#include "platform/exceptions.h"
#include "platform/media/preload.h"
#include "platform/system.h"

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

// A start refused while the menu is preloaded: the program ends at once with
// its status, neither waiting for the job nor letting it run on.
TEST(MediaPreloadDeathTest, TheProgramEndsAtOnceWhileAJobRuns) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* what;
    void (*end)();
    int status;
  } cases[] = {{"sys_fail", [] { sys_fail("No display could be opened", 1); }, 1}, {"sys_end", [] { sys_end(); }, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(
        {
          std::atomic<bool> started{false};
          media_preload([&started] {
            started = true;
            std::this_thread::sleep_for(std::chrono::seconds(3));
            std::fputs("the job ran on\n", stderr);
          });
          while (!started) std::this_thread::yield();
          c.end();
        },
        testing::ExitedWithCode(c.status), testing::Not(testing::HasSubstr("the job ran on")));
  }
}

// What runs after the preloader's destructor (an exit handler registered
// before the preloader was made) finds no busy question left to ask it.
TEST(MediaPreloadDeathTest, ThePreloaderTakesItsBusyQuestionAlong) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atexit([] { std::_Exit(sys_background_busy() ? 3 : 0); });
        media_preload([] {});
        media_preload_wait();
        if (!sys_background_busy()) std::_Exit(4);  // registered while the preloader lives
        std::exit(7);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
