#pragma once
// The frame loop, one frame at a time, and what ends the program when an
// error reaches it.

#include <functional>

// The focus test: when another window became active, pauses the music once
// (gFocusLost 1); when the game's window is active again, resumes it once.
// Nothing else pauses: effects, logic and drawing go on.
void checkFocus();

// One frame: t from the clock, held until the drawing is done (every
// sys_clock_ms() in between returns t), clear, focus test,
// gGame->updateGame(t), gGame->drawGame(t), then flip. Then, the first time
// in the run that pictures were found there but unusable
// (platform/damaged_reads.h), a message box says so (picturesNotLoadedText,
// shell/game_data_check.h).
void runFrame();

// Runs `body`; an exception that reaches here ends the program with its text
// on standard error and in a message box, and exit status 255.
void runGuarded(const std::function<void()>& body);
