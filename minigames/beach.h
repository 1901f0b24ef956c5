#pragma once
// Minigame 6, the beach rings: four stone rings about one centre. Once the
// artefact (item 84) is set in, each press turns the ring under it by 15
// degrees; solved when all four stand at the same angle.

#include <cstdint>
#include <vector>

#include "minigames/minigame.h"
#include "platform/image.h"

inline constexpr int32_t kBeachRings = 4;

class TMiniGameBeach {
public:
  static constexpr int32_t kId = kMinigameBeach;

  // The rings at their start angles; the artefact stays.
  int32_t reset();
  // isArtefact: 1 once the artefact has been set in.
  int32_t checkHand();
  int32_t init();
  int32_t loadGraphics();
  int32_t unloadGraphics();
  // The distance between two points, truncated toward zero.
  static int32_t Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Order C with item 84; a press turns the ring whose band holds its distance.
  int32_t checkInput(int32_t x, int32_t y, int32_t heldItem);
  // isFinished 1 when the four angles are equal, else 0.
  int32_t update();
  // The rings turned about the centre, then the artefact over them.
  int32_t render();
  int32_t renderCursor();

  Image imageBackground;
  std::vector<Image> imageRing;  // 0 innermost to 3 outermost, centred handles
  Image imageArtefact;
  int32_t isArtefact = 0;          // the item flag
  std::vector<int32_t> ringAngle;  // degrees, multiples of 15 in 0 ... 345
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

static_assert(Minigame<TMiniGameBeach>);
