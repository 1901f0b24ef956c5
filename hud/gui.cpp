#include "hud/gui.h"

// NOT BUILT YET: every method below is an empty stand-in until the HUD is
// built.

int32_t TGui::init() { return 0; }
int32_t TGui::loadGraphics() { return 0; }
int32_t TGui::resetCrystal(int32_t) { return 0; }
int32_t TGui::checkInput(TScene&) { return 0; }
int32_t TGui::checkInputMinigame() { return 0; }
int32_t TGui::update(float, int32_t, int32_t) { return 0; }
int32_t TGui::draw(int32_t, int32_t) { return 0; }
int32_t TGui::showTutorial(int32_t) { return 0; }
int32_t TGui::showMsgBox(int32_t) { return 0; }
