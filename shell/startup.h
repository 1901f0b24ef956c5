#pragma once
// Program start-up, in its order.

#include <cstdint>

// Starts every component once (a second call does nothing): audio, then the
// game's components, which register their saved classes and stream
// factories before the first picture or save is read.
void startComponents();

// The random generator's seed from a clock value: reduced into
// 1 ... 2^31 - 2, the generator's valid states (values already in that range
// stay as they are).
int32_t startupSeed(int32_t clockMs);

// Start-up steps after the components: the title, the check of the game
// folder (without its picture archive the program ends with status 1,
// shell/game_data_check.h), the seed, Globals and its shared objects, the
// settings (when another running copy holds the per-user folder the program
// ends with status 1, having written nothing there), gGame, the driver, the
// menu's files read and decoded in the background (TGame::preloadTheMenu), the
// display (the mode of the settings, else 1024x768 full screen, else the
// 1280x768 window; when none opens the program ends with status 1), the
// focused window and the menu (when its font or a picture of its archive is
// damaged the program ends with status 1). Each ending shows its reason in a
// message box (shell/startup_refusal.h).
void startGame();
