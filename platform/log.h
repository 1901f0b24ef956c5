#pragma once
// The debug log: the game's running commentary on standard output.

#include <functional>
#include <string>
#include <string_view>

// Writes one line: the UTF-8 text, then CR LF, to standard output, flushed.
// The text is data, never a format. A line that standard output does not
// take (closed, or a pipe without reader once SIGPIPE is ignored) is dropped.
void io_print(std::string_view text);

// Tests: every line is also handed to the capture (without CR LF) while one
// is installed; an empty function removes it. Standard output still gets it.
void io_set_print_capture(std::function<void(const std::string&)> capture);
