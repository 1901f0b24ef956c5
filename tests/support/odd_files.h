#pragma once
// Things that stand at a file's name without being a file: a FIFO nobody
// writes to, a link to /dev/zero, a listening socket. A plain open of the
// FIFO waits until something writes to it; /dev/zero never ends.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

// A FIFO made at `path`, watched: every `seconds` (far longer than any open
// needs) the watch opens and closes its other end, so a reader or a writer
// waiting there is freed (a reader then sees an empty file) and the test
// goes on to fail. Only the FIFO made here counts: what takes its name later
// (a file, a link) is opened too but never counted as freed.
class WatchedFifo {
public:
  explicit WatchedFifo(const std::string& path, int seconds = 10);
  // Stops the watch; the FIFO stays.
  ~WatchedFifo();
  WatchedFifo(const WatchedFifo&) = delete;
  WatchedFifo& operator=(const WatchedFifo&) = delete;

  // True once the watch has freed a reader or a writer.
  bool freedAReader() const { return freed_; }
  // How many times the watch has opened its path's other end.
  int looks() const { return looks_; }

private:
  void watch(const std::string& path, int seconds, dev_t device, ino_t inode);

  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::atomic<bool> freed_{false};
  std::atomic<int> looks_{0};
  std::thread watch_;
};

// Makes each kind of non-file at a path and keeps what it needs (the FIFOs'
// watches, the sockets) until it goes.
class OddFiles {
public:
  struct Kind {
    const char* what;
    std::function<void(const std::string& path)> make;
  };
  OddFiles() = default;
  ~OddFiles();
  OddFiles(const OddFiles&) = delete;
  OddFiles& operator=(const OddFiles&) = delete;

  // A FIFO, a link to /dev/zero, a listening socket.
  std::vector<Kind> kinds();
  // True when something waited on one of the FIFOs made here until its
  // watch freed it.
  bool anyReaderHeld() const;

private:
  std::vector<std::unique_ptr<WatchedFifo>> fifos_;
  std::vector<int> sockets_;
};
