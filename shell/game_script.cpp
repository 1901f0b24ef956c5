// The parts of TGame that hand over to the puzzle rules (logic/rules/).
#include <algorithm>
#include <vector>

#include "frontend/story.h"
#include "hud/gui.h"
#include "logic/game_logic.h"
#include "logic/rules/script.h"
#include "platform/input.h"
#include "scene/scene.h"
#include "state/fade.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "shell/script_effects.h"

namespace {

// The location's quest objects in level-file order, as the rules see them.
std::vector<rules::QuestObjectView> questObjects(const TScene& scene) {
  const auto count = std::min<std::size_t>(std::max(scene.numberOfQO, 0), scene.qo.size());
  std::vector<rules::QuestObjectView> views;
  views.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const TQuestObject& o = scene.qo[i];
    views.push_back({o.Id, o.InvetoryID, o.PosX, o.PosY, o.imgWidth, o.imgHeight});
  }
  return views;
}

}  // namespace

int32_t TGame::checkMazeMaps() {
  ScriptEffects effects(*this);
  rules::Interpreter interpreter(*gGameLogic, effects);
  rules::checkMazeMaps(interpreter);
  return 0;
}

// Sound: where the rules open one overlay and at once cover it with another
// (a crystal with an item: its dialogue under the item's box; the first
// return to the dining room: the tutorial page under the dialogue), the
// covered one is kept and opens when the other closes, instead of never.
void TGame::rememberHiddenOverlay(const ScriptEffects& effects) {
  const THiddenOverlay hidden = effects.hiddenOverlay();
  if (hidden.dialogue != TStory::kNoDialogue || hidden.tutorial != -1) hiddenOverlay = hidden;
}

void TGame::showHiddenOverlay() {
  if (gGuiMode != kGuiModeNone) return;
  if (hiddenOverlay.dialogue != TStory::kNoDialogue) {
    if (gStory->startDialogue(hiddenOverlay.dialogue) == 1) gGuiMode = kGuiModeDialog;
  } else if (hiddenOverlay.tutorial != -1) {
    myGui->showTutorial(hiddenOverlay.tutorial);
  }
  hiddenOverlay = {};
}

int32_t TGame::prepareScene(int32_t id, int32_t visits) {
  ScriptEffects effects(*this);
  rules::enterLocation(*gGameLogic, effects, id, visits);
  rememberHiddenOverlay(effects);
  finishSceneCalled = 0;
  return 0;
}

int32_t TGame::checkClickInScene() {
  if (gFadeState == kFadeCovering) return 0;
  const int32_t type = myScene->sceneType;
  if (inp_mouse_down(kMouseLeft) == 0 || gGuiMode != 0 ||
      (type != kSceneTypeAdventure && type != kSceneTypeAdventureBack))
    return 0;
  ScriptEffects effects(*this);
  const rules::Press press{inp_mouse_x(), inp_mouse_y(), gScreenOffsetX, gHeldItem};
  rules::answerPress(*gGameLogic, effects, press, myScene->sceneID, questObjects(*myScene));
  rememberHiddenOverlay(effects);
  return 0;
}
