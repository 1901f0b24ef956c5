#pragma once
// How start-up ends when the game cannot be played.

#include <string>

// Shows the text in a message box (none without a display), writes it to
// standard error and ends the program with status 1.
[[noreturn]] void refuseStart(const std::string& text);
