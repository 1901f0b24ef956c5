#pragma once
// Leaving the program, and what happens to errors nobody caught.

#include <functional>
#include <string>

// Ends the program with exit code 0: flushes the log and calls the exit hook.
[[noreturn]] void sys_end();

// Ends the program with the given status after writing `message` (if not
// empty) and a line end to standard error. Used for uncaught exceptions (255).
[[noreturn]] void sys_fail(const std::string& message, int status);

// Writes `message` and a line end to standard error and flushes it.
void sys_print_error(const std::string& message);

// Tests replace the process exit: the hook is called with the status and
// must not return (it throws, typically). An empty function restores exit().
void sys_set_exit_hook(std::function<void(int)> hook);

// Installs handlers for SIGSEGV, SIGBUS, SIGFPE and SIGILL that name the
// signal on standard error and end with a non-zero status (128 + signal),
// stack overflows included: they run on a signal stack, which the calling
// thread is given for its lifetime (see platform/core/signal_stack.h).
void sys_install_fault_handlers();

// Ignores SIGPIPE for the process: a write to a pipe whose reader has gone
// (standard output into a pager that quit) then fails instead of ending the
// program. Start-up calls it before the first log line.
void sys_ignore_broken_pipe();

// Released-object collection: objects are freed at their last release, so
// there is nothing to collect.
inline void gc_collect() {}
