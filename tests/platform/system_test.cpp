/*
 * Tests process-level services: the exit path, fatal messages, fault handlers, a standard output
 * whose reader has gone, log lines, exception texts and the clock. SystemTest replaces the exit
 * hook with one that throws ExitRequested, so sys_end and sys_fail can be observed without ending
 * the test process. Fault handling is checked in death tests that run in a child process. The
 * clock tests switch between virtual and real time and leave it real.
 */
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/log.h"
#include "platform/system.h"
#include "support/stack_overflow.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Carries the status the code under test tried to exit with.
struct ExitRequested {
  int status;
};

class SystemTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Throwing from the hook unwinds back into the test instead of ending the process.
    sys_set_exit_hook([](int status) { throw ExitRequested{status}; });
  }
  // An empty hook is passed so later tests exit normally.
  void TearDown() override { sys_set_exit_hook({}); }
};

// Reaching FAIL means sys_end returned instead of going through the hook.
TEST_F(SystemTest, EndGoesThroughTheExitHookWithStatusZero) {
  try {
    sys_end();
  } catch (const ExitRequested& e) {
    EXPECT_EQ(e.status, 0);
    return;
  }
  FAIL() << "sys_end returned";
}

// sys_fail must write its text plus "\n" to standard error, then exit through the hook with the
// status it was given.
TEST_F(SystemTest, FailWritesTheMessageToStandardError) {
  testing::internal::CaptureStderr();
  int status = -1;
  try {
    sys_fail("Stream is not writeable", 255);
  } catch (const ExitRequested& e) {
    status = e.status;
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Stream is not writeable\n");
  EXPECT_EQ(status, 255);
}

// The threadsafe style re-runs the test binary for each child, so the handlers are installed only
// there. The expected exit code is 128 plus the signal number, and the message must appear on
// standard error.
TEST(SystemDeathTest, FaultsEndWithANonZeroStatusAndAMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        sys_install_fault_handlers();
        std::raise(SIGSEGV);
      },
      testing::ExitedWithCode(128 + SIGSEGV), "Fatal error: segmentation fault");
  EXPECT_EXIT(
      {
        sys_install_fault_handlers();
        std::raise(SIGFPE);
      },
      testing::ExitedWithCode(128 + SIGFPE), "floating-point exception");
}

// The handler runs on a stack of its own: on the overflowed one it could not.
TEST(SystemDeathTest, AStackOverflowEndsWithItsLine) {
  // overflow_the_stack faults in the child, which must still exit with 128 + SIGSEGV and the fault
  // line.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        sys_install_fault_handlers();
        overflow_the_stack();
      },
      testing::ExitedWithCode(128 + SIGSEGV), "Fatal error: segmentation fault");
}

// Standard output a pipe whose reader has gone: the log lines are dropped and
// the program goes on (without the start-up call it died of SIGPIPE, 141).
TEST(SystemDeathTest, LogLinesIntoAPipeWithoutReaderAreDropped) {
  // With the pipe's read end closed, writing to standard output would raise SIGPIPE. std::_Exit(0)
  // ends the child without flushing buffered output, and the text on unbuffered standard error
  // proves the child kept running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        sys_ignore_broken_pipe();
        int ends[2];
        if (pipe(ends) != 0) std::_Exit(2);
        close(ends[0]);
        dup2(ends[1], STDOUT_FILENO);
        io_print("autosave now normal");
        io_print("saving");
        std::fputs("still running", stderr);
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "still running");
}

// Each line goes to standard output with "\r\n" added, and "%" sequences appear literally. The
// capture gets the same lines without the ending, and once cleared it gets nothing more.
TEST(Log, LinesEndInCrLfAndTextIsNeverAFormat) {
  std::vector<std::string> captured;
  io_set_print_capture([&](const std::string& line) { captured.push_back(line); });
  testing::internal::CaptureStdout();
  io_print("saving...");
  io_print("100% %s %n f\xc3\xbcr");
  io_print("");
  const std::string out = testing::internal::GetCapturedStdout();
  io_set_print_capture({});
  io_print("not captured");
  EXPECT_EQ(out, "saving...\r\n100% %s %n f\xc3\xbcr\r\n\r\n");
  EXPECT_EQ(captured, (std::vector<std::string>{"saving...", "100% %s %n f\xc3\xbcr", ""}));
}

// ToString, error and what must all return the text the exception was built with, and a write
// exception built without text still has some.
TEST(Exceptions, CarryTheirTexts) {
  EXPECT_EQ(TRuntimeException("Invalid seek origin").ToString(), "Invalid seek origin");
  EXPECT_EQ(TRuntimeException("Stream is not writeable").error(), "Stream is not writeable");
  EXPECT_STREQ(TStreamReadException("Zip data error").what(), "Zip data error");
  const TException& base = TStreamWriteException();
  EXPECT_FALSE(base.ToString().empty());
}

// In virtual mode the clock reads the same until advanced, 1000 + 16 = 1016. Real time must not go
// backwards and must stay below 2^22 plus one hour in milliseconds.
TEST(Clock, VirtualTimeMovesOnlyWhenTold) {
  sys_clock_use_virtual(true);
  sys_clock_set_ms(1000);
  EXPECT_EQ(sys_clock_ms(), 1000);
  EXPECT_EQ(sys_clock_ms(), 1000);
  sys_clock_advance_ms(16);
  EXPECT_EQ(sys_clock_ms(), 1016);
  sys_clock_use_virtual(false);
  const int32_t a = sys_clock_ms();
  const int32_t b = sys_clock_ms();
  EXPECT_LE(a, b);
  EXPECT_GE(a, 0);
  EXPECT_LT(a, (1 << 22) + 3600 * 1000);  // offset below 2^22, and far from hours of play
}

// While the hold is alive, sys_clock_ms keeps the value it took, but advances still add up, so
// 5000 + 40 = 5040 appears once it goes out of scope.
TEST(Clock, AHoldKeepsOneValueUntilReleased) {
  sys_clock_use_virtual(true);
  sys_clock_set_ms(5000);
  {
    const TClockHold hold;
    EXPECT_EQ(hold.ms, 5000);
    sys_clock_advance_ms(40);
    EXPECT_EQ(sys_clock_ms(), 5000);
  }
  EXPECT_EQ(sys_clock_ms(), 5040);
  sys_clock_use_virtual(false);
}

}  // namespace
