#pragma once
// Minigame 10, the seasons: twelve runes in two side columns and four groups
// of three places around a cross. Once the cross (item 79) is set into the
// board the runes move one at a time; solved when every group holds its own
// three runes, in any order.

#include <cstdint>
#include <vector>

#include "minigames/minigame.h"
#include "platform/image.h"

// A place on a minigame board: its top-left corner in the layout.
class TSlot {
public:
  int32_t posX = 0;
  int32_t posY = 0;
};

inline constexpr int32_t kSeasonsRunes = 12;
inline constexpr int32_t kSeasonsPlaces = 24;
inline constexpr int32_t kNoRune = -1;

class TMiniGameSeasons {
public:
  static constexpr int32_t kId = kMinigameSeasons;

  // Places laid out, runes on their start places, the hand empty; the cross stays.
  int32_t reset();
  // isCross: 1 once the cross has been set in.
  int32_t checkHand();
  int32_t init();
  int32_t loadGraphics();
  int32_t unloadGraphics();
  // Order E with item 79; lifts, puts down or exchanges runes, then the
  // back area leaves whatever the hand held.
  int32_t checkInput(int32_t x, int32_t y, int32_t heldItem);
  // Sets isFinished once every rune is recorded in its group.
  int32_t update();
  // The board; the lifted rune at the mouse, under the HUD.
  int32_t render();
  int32_t renderCursor();

  Image imageBackground;
  std::vector<Image> imageRune;  // index = rune
  Image imageCross;
  std::vector<TSlot> slot;    // the 24 places
  std::vector<int32_t> rune;  // the place each rune is recorded at
  int32_t runeUp = 0;         // the lifted rune, -1 none
  int32_t isCross = 0;
  int32_t slotWidth = 0;
  int32_t slotHeight = 0;
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

static_assert(Minigame<TMiniGameSeasons>);
