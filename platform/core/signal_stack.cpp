/*
 * Registers an mmap'd signal stack for a thread that has none, and keeps its address only once
 * sigaltstack takes it, so the destructor frees only a stack it installed.
 */
#include "platform/core/signal_stack.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace {
constexpr size_t kMinBytes = 64 * 1024;
}  // namespace

TSignalStack::TSignalStack() {
  stack_t old{};
  // A failed query or a stack already in place leaves memory_ null and the object inert.
  if (sigaltstack(nullptr, &old) != 0 || !(old.ss_flags & SS_DISABLE)) return;
  const long wanted = sysconf(_SC_SIGSTKSZ);
  const size_t size = std::max(kMinBytes, wanted > 0 ? static_cast<size_t>(wanted) : 0);
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return;  // the thread goes on without one
  stack_t stack{};
  stack.ss_sp = memory;
  stack.ss_size = size;
  if (sigaltstack(&stack, nullptr) != 0) {
    munmap(memory, size);
    return;
  }
  memory_ = memory;
  size_ = size;
}

TSignalStack::~TSignalStack() {
  if (!memory_) return;
  stack_t off{};
  off.ss_flags = SS_DISABLE;
  // If disabling fails, the stack may still be in use, so its memory stays mapped.
  if (sigaltstack(&off, nullptr) == 0) munmap(memory_, size_);
}
