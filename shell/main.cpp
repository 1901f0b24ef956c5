// The program: the platform's fault handlers and game folder, start-up, and
// the frame loop for the rest of the process's life.

#include "platform/files.h"
#include "platform/system.h"
#include "shell/frame_loop.h"
#include "shell/startup.h"

int main() {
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
