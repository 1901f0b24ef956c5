#include "platform/media/pipeline.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {
constexpr unsigned kMaxHelpers = 7;
}  // namespace

void media_pipeline(size_t count, const std::function<void(size_t)>& produce,
                    const std::function<void(size_t)>& consume) {
  std::mutex mutex;
  std::condition_variable producedMore;
  size_t produced = 0;
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (;;) {
      const size_t i = next.fetch_add(1);
      if (i >= count) return;
      {
        std::unique_lock<std::mutex> lock(mutex);
        producedMore.wait(lock, [&] { return produced > i; });
      }
      consume(i);
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t helpers = std::min<size_t>({count > 0 ? count - 1 : 0, cores - 1, kMaxHelpers});
  std::vector<std::thread> threads;
  for (size_t h = 0; h < helpers; ++h) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer helpers; the calling thread does the rest
    }
  }
  std::exception_ptr failure;
  for (size_t i = 0; i < count && !failure; ++i) {
    try {
      produce(i);
    } catch (...) {
      failure = std::current_exception();
    }
    {
      const std::lock_guard<std::mutex> lock(mutex);
      produced = failure ? count : i + 1;
    }
    producedMore.notify_all();
  }
  work();
  for (std::thread& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}
