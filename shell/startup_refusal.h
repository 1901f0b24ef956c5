#pragma once
// How start-up ends when the game cannot be played.

#include <string>

// Writes the text to standard error, shows it in a message box (none without
// a display) and ends the program with status 1.
[[noreturn]] void refuseStart(const std::string& text);
