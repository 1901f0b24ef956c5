#include "platform/media/pipeline.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/core/signal_stack.h"

namespace {
constexpr unsigned kMaxHelpers = 7;

// The cores this process may run on (a container or taskset may allow fewer
// than the machine has).
unsigned usableCores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return static_cast<unsigned>(CPU_COUNT(&allowed));
  return std::thread::hardware_concurrency();
}
}  // namespace

void media_pipeline(size_t count, const std::function<void(size_t)>& produce,
                    const std::function<void(size_t)>& consume) {
  // One flag per item, so that producing an item wakes only the helper
  // waiting for it: waking every helper for every item cost more than the
  // work when the items were already in memory.
  const std::unique_ptr<std::atomic<int>[]> produced(new std::atomic<int>[count]());
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (;;) {
      const size_t i = next.fetch_add(1);
      if (i >= count) return;
      produced[i].wait(0);
      consume(i);
    }
  };
  const auto release = [&](size_t i) {
    produced[i].store(1);
    produced[i].notify_one();
  };
  const unsigned cores = std::max(1u, usableCores());
  const size_t helpers = std::min<size_t>({count > 0 ? count - 1 : 0, cores - 1, kMaxHelpers});
  std::vector<std::thread> threads;
  for (size_t h = 0; h < helpers; ++h) {
    try {
      threads.emplace_back([&work] {
        const TSignalStack stack;
        work();
      });
    } catch (const std::system_error&) {
      break;  // fewer helpers; the calling thread does the rest
    }
  }
  std::exception_ptr failure;
  for (size_t i = 0; i < count; ++i) {
    if (!failure) {
      try {
        produce(i);
      } catch (...) {
        failure = std::current_exception();
      }
    }
    release(i);
  }
  work();
  for (std::thread& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}
