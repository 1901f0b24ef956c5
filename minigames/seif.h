#pragma once
// Minigame 12, the safe: twenty coins scattered on a table and twenty
// compartments in the open safe; coin i fits compartment i only. Solved when
// every coin is in place.

#include <array>
#include <cstdint>
#include <vector>

#include "minigames/minigame.h"
#include "platform/image.h"

inline constexpr int32_t kSafeCoins = 20;
inline constexpr int32_t kNoCoin = -1;

// A layout rectangle: top-left corner and size.
class TSlotSeif {
public:
  int32_t posX = 0;
  int32_t posY = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t init(int32_t x, int32_t y, int32_t w, int32_t h);
};

class TMiniGameSeif {
public:
  static constexpr int32_t kId = kMinigameSeif;

  // Every coin back on the table, none selected.
  int32_t reset();
  int32_t init();
  int32_t loadGraphics();
  int32_t unloadGraphics();
  // Selects the highest-numbered free coin under the press on the table; a
  // compartment press places the selected coin if it fits and deselects.
  int32_t checkInput(int32_t x, int32_t y);
  // isFinished: 1 while all twenty coins are placed, else 0.
  int32_t update();
  int32_t render();
  // The selected coin centred on the mouse, then the back arrow.
  int32_t renderCursor();

  Image imageBackground;
  std::vector<Image> imageCoinDown;  // coin i on the table
  std::vector<Image> imageCoinUp;    // coin i in its compartment and on the cursor
  Image imageBuzunare;               // the compartments' front, over the placed coins
  int32_t coinSelected = 0;          // -1 none
  std::vector<TSlotSeif> slot;       // the compartments
  std::vector<TSlotSeif> slotDown;   // the table places
  std::array<int32_t, kSafeCoins> coinPlaced{};  // 1 when coin i is in its compartment
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

static_assert(Minigame<TMiniGameSeif>);
