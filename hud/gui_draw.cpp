// NOT BUILT YET: the HUD drawing (draw and the bar, list and cursor drawing)
// comes with its own piece; until then the HUD draws nothing.
#include "hud/gui.h"

int32_t TGui::draw(int32_t, int32_t) { return 0; }
int32_t TGui::drawGui_base(int32_t, int32_t) { return 0; }
int32_t TGui::drawGui_objectsName() { return 0; }
int32_t TGui::drawGui_cursor(int32_t, int32_t) { return 0; }
