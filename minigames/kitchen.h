#pragma once
// Minigame 3, the kitchen.
//
// NOT BUILT YET: its hooks and common fields exist and do nothing; the
// minigame's own piece of the game fills them.

#include <cstdint>

#include "minigames/minigame.h"
#include "platform/image.h"

class TMiniGameKitchen {
public:
  static constexpr int32_t kId = kMinigameKitchen;

  int32_t reset() { return 0; }  // NOT BUILT YET
  int32_t checkHand() { return isRing; }  // NOT BUILT YET
  int32_t init() { return 0; }  // NOT BUILT YET
  int32_t loadGraphics() { return 0; }  // NOT BUILT YET
  int32_t unloadGraphics() { return 0; }  // NOT BUILT YET
  int32_t checkInput(int32_t, int32_t, int32_t) { return 0; }  // NOT BUILT YET
  int32_t update() { return 0; }  // NOT BUILT YET
  int32_t render() { return 0; }  // NOT BUILT YET
  int32_t renderCursor() { return 0; }  // NOT BUILT YET

  Image imageBackground;
  int32_t isRing = 0;  // the item flag
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

static_assert(Minigame<TMiniGameKitchen>);
