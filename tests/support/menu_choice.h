#pragma once
// A choice made in the menu, as its next update sees it: the button of that
// choice was pressed and released long enough ago for its action to fire.

#include "frontend/menu.h"
#include "frontend/menu_layout.h"
#include "platform/clock.h"
#include "shell/game.h"
#include "state/game_globals.h"

inline void menuPressedLongAgo(int32_t screen, int32_t slot) {
  gGameState = kStateMenu;
  gMenuScreen = screen;
  gGame->myMenu->buttonPressed = slot;
  gGame->myMenu->timerButtonPressed = sys_clock_ms() - kActionDelayMs - 1;
}

// Start on the difficulty screen with the normal row chosen: a new game.
inline void menuChoosesNewGame() {
  gGame->myMenu->checkpoint = kAreaNormal;
  menuPressedLongAgo(kMenuDifficulty, kButtonStart);
}

// Play on the main menu: continues when the current profile has a save
// file, else opens the difficulty screen.
inline void menuChoosesPlay() { menuPressedLongAgo(kMenuMain, kButtonPlay); }
