#pragma once
// A message box for the errors that end the program, so that a player who
// sees no standard error still learns why the window went away.

#include <functional>
#include <string>

// Shows a modal error box with the title and the text and returns when the
// player closes it. Once the display is open the box is the game window's
// child (it stays above the window). Does nothing (returns at once) without a desktop, with
// the headless backend or with SDL's dummy video driver (tests). Where
// start-up found no UTF-8 locale (platform/utf8_locale.h) the box shows the
// title and the text in ASCII (txt_to_ascii).
void sys_show_error_box(const std::string& title, const std::string& text);

// Ends the program with `status` for an error that ends it: writes `text` on
// standard error first (a launcher or a terminal has it while the box
// waits), then shows the error box, then ends without writing it again.
[[noreturn]] void sys_fail_with_error_box(const std::string& title, const std::string& text, int status);

// Tests: `hook` is called with the title, the text and whether the box is
// given the game's open window as its parent, each time a box is asked for,
// before it is shown (or not). An empty function removes it.
using ErrorBoxHook = std::function<void(const std::string& title, const std::string& text, bool onWindow)>;
void sys_set_error_box_hook(ErrorBoxHook hook);
