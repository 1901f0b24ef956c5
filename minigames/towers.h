#pragma once
// Minigame 8, the towers: four rings carried one at a time between three
// towers. A ring rests on a tower's floor or on a ring with a smaller id (a
// larger id is a smaller ring); solved when the right tower holds 0, 1, 2, 3
// from the bottom.

#include <cstdint>
#include <vector>

#include "minigames/minigame.h"
#include "platform/image.h"

inline constexpr int32_t kTowerCount = 3;
inline constexpr int32_t kTowerRings = 4;  // rings in the game, and positions of a tower
inline constexpr int32_t kNoRing = -1;

// One tower: ring ids from the lowest position (0) up, -1 an empty position.
class TTower {
public:
  std::vector<int32_t> slot;
  // slot becomes four empty positions.
  int32_t createTower();
};

class TMiniGameTowers {
public:
  static constexpr int32_t kId = kMinigameTowers;

  // All four rings on the left tower, the hand empty.
  int32_t reset();
  int32_t init();
  int32_t loadGraphics();
  int32_t unloadGraphics();
  // Lifts the top ring of the pressed tower, or sets the carried one down.
  int32_t checkInput(int32_t x, int32_t y);
  // Sets isFinished once the right tower holds the rings in order.
  int32_t update();
  int32_t render();
  // The back arrow, or else the carried ring.
  int32_t renderCursor();

  Image imageBackground;
  std::vector<Image> imageRing;  // index = ring id
  std::vector<TTower> tower;     // 0 left, 1 middle, 2 right
  int32_t pieceInHand = 0;       // carried ring id, -1 none
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

static_assert(Minigame<TMiniGameTowers>);
