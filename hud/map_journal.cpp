// NOT BUILT YET: the map and journal overlays come with their own piece;
// until then their presses do nothing.
#include "hud/gui.h"

int32_t TGui::openJournal() { return 0; }
int32_t TGui::pressMap() { return 0; }
int32_t TGui::pressJournal() { return 0; }
int32_t TGui::updateMapHover(int32_t, int32_t) { return 0; }
