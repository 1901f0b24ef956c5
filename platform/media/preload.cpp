#include "platform/media/preload.h"

#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/core/background_work.h"
#include "platform/core/signal_stack.h"
#include "platform/stream.h"

namespace {

// The background thread and the helpers it starts yield to the game thread
// (and to the window system's work for it) when they compete for a core.
constexpr int kBackgroundNice = 10;

bool preloadRunning();

struct Preloader {
  Preloader() { sys_set_background_busy(preloadRunning); }

  std::mutex mutex;
  std::condition_variable done;
  std::deque<std::function<void()>> jobs;
  bool running = false;
  std::thread thread;

  // An ending process asks no more once the preloader is gone.
  ~Preloader() {
    sys_set_background_busy(nullptr);
    if (thread.joinable()) thread.join();
  }

  // The background thread: the jobs in order until none is left.
  void run() {
    const TSignalStack stack;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);  // this thread only
    io_streams_background_begin();
    std::unique_lock<std::mutex> lock(mutex);
    while (!jobs.empty()) {
      std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      // Sound: a job that throws (a read that runs out of memory) is
      // dropped with whatever it made; the loads then do its work on the
      // game thread and report as they would without the preload.
      try {
        job();
      } catch (...) {
      }
      lock.lock();
    }
    running = false;
    io_streams_background_end();
    done.notify_all();
  }
};

Preloader& preloader() {
  static Preloader p;
  return p;
}

// Whether a job is running or waiting: the process that ends meanwhile does
// not wait for it.
bool preloadRunning() {
  Preloader& p = preloader();
  const std::lock_guard<std::mutex> lock(p.mutex);
  return p.running;
}

}  // namespace

void media_preload(std::function<void()> job) {
  Preloader& p = preloader();
  std::unique_lock<std::mutex> lock(p.mutex);
  p.jobs.push_back(std::move(job));
  if (p.running) return;
  if (p.thread.joinable()) p.thread.join();  // it has left its loop
  try {
    p.thread = std::thread([&p] { p.run(); });
    p.running = true;
  } catch (const std::system_error&) {
    p.jobs.clear();
  }
}

void media_preload_wait() {
  Preloader& p = preloader();
  std::unique_lock<std::mutex> lock(p.mutex);
  p.done.wait(lock, [&p] { return !p.running; });
}
