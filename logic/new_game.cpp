// createNewGame: the model of a game that has just begun.
#include "logic/game_logic.h"

int32_t TGameLogic::createNewGame() { return 0; }
