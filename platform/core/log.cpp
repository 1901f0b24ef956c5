/*
 * Prints each line to stdout ending in CRLF, flushed at once, and hands the text without its
 * ending to the capture function when one is set.
 */
#include "platform/log.h"

#include <cstdio>

namespace {
std::function<void(const std::string&)>& capture() {
  static std::function<void(const std::string&)> fn;
  return fn;
}
}  // namespace

void io_print(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fwrite("\r\n", 1, 2, stdout);
  std::fflush(stdout);
  if (capture()) capture()(std::string(text));
}

void io_set_print_capture(std::function<void(const std::string&)> fn) { capture() = std::move(fn); }
