#pragma once
// A message box for the errors that end the program, so that a player who
// sees no standard error still learns why the window went away.

#include <string>

// Shows a modal error box with the title and the text and returns when the
// player closes it. Does nothing (returns at once) without a desktop, with
// the headless backend or with SDL's dummy video driver (tests).
void sys_show_error_box(const std::string& title, const std::string& text);
