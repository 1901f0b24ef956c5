// The program: a UTF-8 locale for SDL, the platform's fault handlers and
// game folder, start-up, and the frame loop for the rest of the process's
// life.

#include "platform/files.h"
#include "platform/system.h"
#include "platform/utf8_locale.h"
#include "shell/frame_loop.h"
#include "shell/startup.h"

int main() {
  // Sound: SDL's X11 message box draws in the environment's locale and ends
  // its text at the first umlaut in the C locale; before SDL and any thread.
  sys_use_utf8_locale_for_sdl();
  // Sound: a closed standard output (a pager that quit) must not end the game
  // at its next log line, before an autosave.
  sys_ignore_broken_pipe();
  sys_install_fault_handlers();
  io_use_executable_folder();
  runGuarded([] {
    startGame();
    for (;;) runFrame();
  });
  return 0;
}
