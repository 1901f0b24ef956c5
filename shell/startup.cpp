#include "shell/startup.h"

#include <string>

#include "archive/stream_factories.h"
#include "logic/game_logic.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/random.h"
#include "state/display_mode.h"
#include "shell/game.h"
#include "shell/game_data_check.h"
#include "shell/globals.h"
#include "shell/startup_refusal.h"
#include "state/game_globals.h"
#include "state/settings.h"

namespace {
constexpr const char* kTitle = "Glimmerhold";
constexpr int kDriverFlags = 2;
constexpr const char* kAlreadyRunningText =
    "Glimmerhold läuft bereits. Ein zweites Spiel kann nicht gestartet werden.";
constexpr int64_t kSeedStates = 2147483646;  // 1 ... 2^31 - 2
}  // namespace

void startComponents() {
  static bool started = false;
  if (started) return;
  started = true;
  gfx_start_drivers();     // the platform's drawing drivers
  snd_init();              // its audio drivers
  registerLogicClasses();  // the Globals component: saved classes
  archive_init();          // the TGame component: archive stream factories
}

int32_t startupSeed(int32_t clockMs) {
  // Sound: Park-Miller stays at 0 for ever and misbehaves below 0: fold the value
  // into the valid states.
  int64_t seed = static_cast<int64_t>(clockMs) % kSeedStates;
  if (seed < 0) seed += kSeedStates;
  return static_cast<int32_t>(seed == 0 ? kSeedStates : seed);
}

void startGame() {
  startComponents();
  gAppTitle = kTitle;
  // Sound: without its game folder or picture archive every screen stays
  // black: the player is told what is missing and where, and the game ends.
  requireGameData();
  math_set_seed(startupSeed(sys_clock_ms()));  // before the first frame
  gGlobalsMain = std::make_shared<Globals>();
  gGlobalsMain->nou();
  // Sound: a second copy on the per-user folder of a running one would
  // overwrite its saves and profile list: it opens no game and says why.
  if (!gSettings->loadSettings()) refuseStart(kAlreadyRunningText);
  gGame = std::make_shared<TGame>();
  gfx_set_graphics_driver(gfx_d3d9_2d_driver(), kDriverFlags);
  // Sound: the display's set-up keeps this thread waiting for the window
  // system while other cores are idle: the menu's pictures, font and sounds
  // are read and decoded on them meanwhile. initTheMenu still loads them in
  // its order, with the same results and debug lines.
  TGame::preloadTheMenu();
  if (!openStartupDisplay(gSettings->videoFullscreen))
    refuseStart("No display could be opened, neither full screen nor a window.");
  gGame->initTheMenu();
}
