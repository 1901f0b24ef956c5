#pragma once
// TMenu: logo screens, main menu, profiles, difficulty, options, credits and
// the loading picture.
//
// NOT BUILT YET: TGame already calls these methods, but they are empty until
// the front-end piece of the game (menu screens and profiles) fills them.
// The logo screens never end, so the game stays in gGameState 0.

#include <cstdint>

#include "platform/image.h"

class TMenu {
public:
  int32_t init();                // NOT BUILT YET
  int32_t loadGraphics();        // NOT BUILT YET
  int32_t checkInputLogo();      // NOT BUILT YET (stand-in: see menu.cpp)
  int32_t updateLogo(float t);   // NOT BUILT YET
  int32_t drawLogo();            // NOT BUILT YET
  int32_t update(float t);       // NOT BUILT YET
  int32_t checkInput();          // NOT BUILT YET (stand-in: see menu.cpp)
  int32_t draw();                // NOT BUILT YET

  int32_t menuResponse = 0;  // 1 new game chosen, 2 continue chosen
  Image imageLoadingScreen;
};
