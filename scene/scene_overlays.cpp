// The per-location overlay tables: which overlay pictures and animation slots
// each location loads, and which overlays it draws for the game's flags.
// The tables are not filled in yet: every location loads and draws nothing
// of its own.

#include "scene/scene.h"

int32_t TScene::loadSceneGraphics(int32_t) { return 0; }

int32_t TScene::drawSceneAdditional() { return 0; }

int32_t TScene::drawSceneAdditionalLast() { return 0; }
