// The game as a player meets it right after choosing a new game in the menu:
// the loading picture, the intro, the tutorial and play.

#include "frontend/menu.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/utf8_locale.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "state/game_globals.h"

namespace {
constexpr int32_t kPendingNewGame = 1;
}  // namespace

int main() {
  sys_use_utf8_locale_for_sdl();  // as the game does, before SDL and any thread
  sys_install_fault_handlers();
  io_use_executable_folder();
  runGuarded([] {
    startGame();
    gGameState = kStateMenu;
    // As the menu leaves its screens when a new game is chosen: a new user's
    // name entry, drawn in the set-up frame, would make its own font current
    // for the intro.
    gMenuScreen = kMenuMain;
    gGame->mustShowLoadingScreen = kPendingNewGame;
    for (;;) runFrame();
  });
  return 0;
}
