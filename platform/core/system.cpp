#include "platform/system.h"

#include "platform/core/background_work.h"
#include "platform/core/signal_stack.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <unistd.h>

namespace {
std::function<void(int)>& exitHook() {
  static std::function<void(int)> hook;
  return hook;
}

std::atomic<bool (*)()> backgroundBusy{nullptr};

[[noreturn]] void leave(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  if (exitHook()) exitHook()(status);
  // Sound: work still running in the background (the menu's preload, as a
  // start is refused) is never used by an ending process. exit() would wait
  // for it in the destructors of static objects (seconds on a busy machine,
  // where it runs at low priority), destroying state it still uses.
  if (const auto busy = backgroundBusy.load(); busy && busy()) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  std::exit(status);
}

void onFault(int sig) {
  const char* name = sig == SIGSEGV ? "segmentation fault" : sig == SIGBUS ? "bus error"
                   : sig == SIGFPE  ? "floating-point exception" : "illegal instruction";
  const char prefix[] = "Fatal error: ";
  ssize_t ignored = write(STDERR_FILENO, prefix, sizeof prefix - 1);
  ignored = write(STDERR_FILENO, name, std::strlen(name));
  ignored = write(STDERR_FILENO, "\n", 1);
  (void)ignored;
  _exit(128 + sig);
}
}  // namespace

void sys_end() { leave(0); }

void sys_fail(const std::string& message, int status) {
  if (!message.empty()) sys_print_error(message);
  leave(status);
}

void sys_print_error(const std::string& message) {
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void sys_set_exit_hook(std::function<void(int)> hook) { exitHook() = std::move(hook); }

void sys_set_background_busy(bool (*busy)()) { backgroundBusy = busy; }

TBackgroundBusy sys_background_busy() { return backgroundBusy; }

void sys_ignore_broken_pipe() { std::signal(SIGPIPE, SIG_IGN); }

// Sound: a handler on the faulting thread's own stack could not run where
// that stack has overflowed, and the process would end without its line. The
// handlers run on a signal stack instead: the calling thread's lives as long
// as the thread, and the threads the platform starts give themselves one.
void sys_install_fault_handlers() {
  static thread_local const TSignalStack stack;
  struct sigaction action {};
  action.sa_handler = onFault;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_ONSTACK;
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) sigaction(sig, &action, nullptr);
}
