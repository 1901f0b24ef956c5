#include "platform/gfx.h"
#include "platform/log.h"
#include "platform/system.h"
#include "shell/globals.h"

void Globals::closeTheGame() {
  io_print("saving...");
  // Only a save that was written is reported as saved.
  if (saveGame()) io_print("game saved");
  gfx_close_display();
  sys_end();
}
