#pragma once
// TGui, the in-game interface: inventory bar, map, journal, gauges,
// captions, message boxes, in-game menu and cursor.
//
// NOT BUILT YET: the methods the game controller calls exist and do nothing;
// the HUD piece of the game fills them (model and pictures, clicks, minigame
// HUD, gauges and messages, drawing).

#include <cstdint>

#include "platform/image.h"

class TScene;

class TGui {
public:
  int32_t init();          // NOT BUILT YET
  int32_t loadGraphics();  // NOT BUILT YET
  // 0 the hint gauge of a new game, 1 the skip gauge when a minigame opens.
  int32_t resetCrystal(int32_t crystal);  // NOT BUILT YET
  // Clicks in a location, tested against its objects and hotspots.
  int32_t checkInput(TScene& scene);                        // NOT BUILT YET
  int32_t checkInputMinigame();                             // NOT BUILT YET
  int32_t update(float t, int32_t mouseX, int32_t mouseY);  // NOT BUILT YET
  // Draws the HUD for the overlay `mode` (gGuiMode) over a location of
  // `sceneType`, or over a minigame (kSceneTypeMinigame).
  int32_t draw(int32_t mode, int32_t sceneType);  // NOT BUILT YET
  int32_t showTutorial(int32_t page);             // NOT BUILT YET
  // The message box of inventory item `itemId`.
  int32_t showMsgBox(int32_t itemId);  // NOT BUILT YET

  Image imageCursor;    // plain cursor; the controller draws it while flagNav is kCursorPlain
  int32_t flagNav = 0;  // cursor shape of this frame: kCursorPlain, or 0 to 6 the HUD's shapes
};

// flagNav: the plain cursor, drawn by the game controller.
inline constexpr int32_t kCursorPlain = -1;
