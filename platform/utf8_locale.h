#pragma once
// The locale SDL's X11 parts take from the environment. Its message box (in
// the process it forks) and its keyboard set-up (for the input method) call
// setlocale(LC_ALL, "") and work in that locale's character set; the box
// draws the game's UTF-8 texts only up to the first character that set lacks.
// The program itself never leaves the C locale.

enum class Utf8Locale {
  FromEnvironment,  // the environment's locale is UTF-8: nothing changed
  SetCUtf8,         // LC_ALL=C.UTF-8 was put into the environment
  AsciiText,        // no UTF-8 locale to be had: box texts are written in ASCII
};

// Start-up, first thing: before SDL starts and before any thread, as the
// environment is not safe to change later. Where setlocale(LC_ALL, "") gives
// no UTF-8 character set (or fails), and C.UTF-8 gives one, sets
// LC_ALL=C.UTF-8 in the environment; the program's own locale is "C" again
// afterwards. Returns the choice, which sys_show_error_box follows.
Utf8Locale sys_use_utf8_locale_for_sdl();

// Whether the choice made at start-up writes box texts in ASCII (false
// before it is made).
bool sys_box_text_in_ascii();
