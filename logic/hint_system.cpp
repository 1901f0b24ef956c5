#include "logic/game_logic.h"

int32_t TGameLogic::newHintSystem() { return 0; }
int32_t TGameLogic::updateTheHintSystem(int32_t) { return 0; }
int32_t TGameLogic::finishScene(int32_t) { return 0; }
