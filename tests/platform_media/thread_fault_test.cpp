// A stack overflow on a thread the platform starts ends the program as every
// other fault does: with its line and status 128 + SIGSEGV.

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <csignal>

#include "platform/media/pipeline.h"
#include "platform/media/preload.h"
#include "platform/system.h"
#include "support/stack_overflow.h"

namespace {

bool twoCores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  return sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) >= 2;
}

TEST(ThreadFaultDeathTest, AStackOverflowOnAPlatformThreadIsNamed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* what;
    bool helper;  // needs a second core
    void (*overflow)();
  } cases[] = {
      {"the preload thread", false,
       [] {
         media_preload(overflow_the_stack);
         media_preload_wait();
       }},
      // The calling thread stops at the second item, so that only a helper
      // takes the first.
      {"a pipeline helper", true,
       [] {
         media_pipeline(
             2,
             [](size_t i) {
               while (i == 1) pause();
             },
             [](size_t) { overflow_the_stack(); });
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.helper && !twoCores()) continue;
    EXPECT_EXIT(
        {
          sys_install_fault_handlers();
          c.overflow();
        },
        testing::ExitedWithCode(128 + SIGSEGV), "Fatal error: segmentation fault");
  }
}

}  // namespace
