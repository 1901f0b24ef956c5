// NOT BUILT YET: the minigame HUD, the in-game menu and the exit
// confirmation come with their own piece; until then they do nothing.
#include "hud/gui.h"

int32_t TGui::checkInputMinigame() { return 0; }
int32_t TGui::pressInGameMenu() { return 0; }
int32_t TGui::pressExitConfirmation() { return 0; }
