#pragma once
// Minigame 5, the fuse box: eight buttons under eight bulbs, pressed in one
// fixed order. A right press keeps its button down and lights its bulb; a
// wrong press puts everything back. Solved by the eighth right press.

#include <cstdint>
#include <vector>

#include "minigames/minigame.h"
#include "platform/image.h"

inline constexpr int32_t kFuseboxButtons = 8;

class TMiniGameFusebox {
public:
  static constexpr int32_t kId = kMinigameFusebox;

  // Every button up, every bulb dark, the order from its start, not finished.
  int32_t reset();
  int32_t init();
  int32_t loadGraphics();
  int32_t unloadGraphics();
  // Button i pressed: the next of the order moves it on (the eighth solves),
  // any other button resets.
  int32_t checkButtons(int32_t i);
  // Order A; a press on the button row presses one button with a click.
  int32_t checkInput(int32_t x, int32_t y);
  int32_t update();
  // The buttons that are down and the lit bulbs over the background.
  int32_t render();
  int32_t renderCursor();

  Image imageBackground;
  std::vector<Image> imageButton;     // button i drawn pressed
  std::vector<Image> imageBec;        // bulb i drawn lit
  std::vector<int32_t> buttonPressed;  // flags
  std::vector<int32_t> becAprins;      // flags
  int32_t buttonsStatus = 0;          // right presses of the order so far
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

static_assert(Minigame<TMiniGameFusebox>);
