#pragma once
// A stack of its own for the signal handlers of one thread, so that the fault
// handlers (installed with SA_ONSTACK) still run when the thread's own stack
// has overflowed.

#include <cstddef>

// Gives the calling thread a signal stack while the object lives, unless the
// thread has one already (the sanitizers give every thread theirs): that one
// is kept untouched, and the object does nothing. The destructor disables and
// frees the stack it gave, and must run on the same thread.
class TSignalStack {
public:
  TSignalStack();
  ~TSignalStack();
  TSignalStack(const TSignalStack&) = delete;
  TSignalStack& operator=(const TSignalStack&) = delete;

private:
  void* memory_ = nullptr;
  size_t size_ = 0;
};
