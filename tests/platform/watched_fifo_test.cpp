// The watch that frees whatever waits on a test's FIFO: it catches a real
// hold, and what takes the FIFO's name afterwards is never counted as one.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/odd_files.h"
#include "support/temp_dir.h"

namespace {

constexpr int kWatchSeconds = 1;
constexpr auto kPatience = std::chrono::seconds(60);

// Waits (in real time, bounded) until `done` holds; false when it never did.
bool waitFor(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

TEST(WatchedFifo, WhatTakesTheFifosNameIsNeverCountedAsFreed) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> replace;
  } cases[] = {
      {"a link to /dev/zero", [](const std::string& path) { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }},
      {"a regular file",
       [](const std::string& path) {
         const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
         ASSERT_GE(fd, 0);
         ::close(fd);
       }},
      {"nothing", [](const std::string&) {}},
  };
  // All at once: each watch looks twice in the same two seconds.
  std::vector<std::unique_ptr<TempDir>> dirs;
  std::vector<std::unique_ptr<WatchedFifo>> fifos;
  for (const Case& c : cases) {
    dirs.push_back(std::make_unique<TempDir>());
    const std::string path = dirs.back()->file("settings.txt");
    fifos.push_back(std::make_unique<WatchedFifo>(path, kWatchSeconds));
    std::filesystem::remove(path);
    c.replace(path);
  }
  for (size_t i = 0; i < fifos.size(); ++i) {
    const WatchedFifo& fifo = *fifos[i];
    ASSERT_TRUE(waitFor([&fifo] { return fifo.looks() >= 2; })) << cases[i].what;
    EXPECT_FALSE(fifo.freedAReader()) << cases[i].what;
  }
}

// A reader or a writer held at the FIFO is freed, and that is counted.
TEST(WatchedFifo, WhatWaitsOnTheFifoIsFreedAndCounted) {
  struct Case {
    const char* what;
    int waitingEnd, otherEnd;
  } cases[] = {{"a reader", O_RDONLY, O_WRONLY}, {"a writer", O_WRONLY, O_RDONLY}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.file("profiles.txt");
    WatchedFifo fifo(path, kWatchSeconds);
    std::atomic<bool> done{false};
    // Holds its end open until the test is done: a writer gone before the
    // watch reads looks like no writer at all.
    std::thread waiting([&path, &c, &done] {
      const int fd = ::open(path.c_str(), c.waitingEnd | O_CLOEXEC);
      while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (fd >= 0) ::close(fd);
    });
    const bool freed = waitFor([&fifo] { return fifo.freedAReader(); });
    if (!freed) {  // free it here, so that the test ends
      const int fd = ::open(path.c_str(), c.otherEnd | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
    }
    done = true;
    waiting.join();
    EXPECT_TRUE(freed);
  }
}

}  // namespace
