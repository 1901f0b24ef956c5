#pragma once
// What the process does not wait for as it ends.

// `busy` is asked as the program ends (sys_end, sys_fail, after the exit
// hook): while it holds, the process ends at once with its status, without
// the destructors of static objects that exit() runs. A later call replaces
// the function; nullptr removes it.
void sys_set_background_busy(bool (*busy)());

using TBackgroundBusy = bool (*)();
// The function given last, or nullptr (for tests).
TBackgroundBusy sys_background_busy();
