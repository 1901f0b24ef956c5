#pragma once
// Minigame 3, the kitchen: six pieces in a ring, each standing in one of
// three positions. The top piece (item 46) is missing until it is put in. A
// press on a piece moves it to its next position; solved when all six stand
// in position 0.

#include <cstdint>
#include <vector>

#include "minigames/minigame.h"
#include "platform/image.h"

inline constexpr int32_t kKitchenPieces = 6;
inline constexpr int32_t kKitchenPositions = 3;  // frames of each piece's strip
inline constexpr int32_t kKitchenPlacedPiece = 0;  // put in with item 46

class TMiniGameKitchen {
public:
  static constexpr int32_t kId = kMinigameKitchen;

  // The pieces at 0, 2, 1, 0, 1, 2; the top piece stays in.
  int32_t reset();
  // isRing: 1 once the top piece has been put in.
  int32_t checkHand();
  int32_t init();
  int32_t loadGraphics();
  int32_t unloadGraphics();
  // Order D with item 46; a press on a piece moves it on; then, unless the
  // prologue ended the call, the solved test.
  int32_t checkInput(int32_t x, int32_t y, int32_t heldItem);
  // Nothing: the solved test runs in checkInput.
  int32_t update();
  // Each piece as the frame of its position; the top one once put in.
  int32_t render();
  int32_t renderCursor();

  Image imageBackground;
  std::vector<Image> imageRing;       // index = piece, 3 frames each
  int32_t isRing = 0;                 // the item flag
  std::vector<int32_t> ringPosition;  // index = piece, 0-2
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

static_assert(Minigame<TMiniGameKitchen>);
