/*
 * Small methods of the progress model: the open queries read the stored sceneOpen flags through
 * at(), and createObjective sizes an objective's list of lines.
 */
#include "logic/game_logic.h"

#include "platform/log.h"
#include "platform/text.h"

int32_t TLogicObjective::createObjective(int32_t lines) {
  numberOfLines = lines;
  // A negative count gives an empty list, while numberOfLines keeps the negative value.
  descriptionLine = std::vector<std::string>(static_cast<size_t>(lines < 0 ? 0 : lines));
  return 0;
}

int32_t TGameLogic::isSceneOpen(int32_t id) const { return logicScene.at(id).sceneOpen; }

// at() throws std::out_of_range for an id outside logicMinigame, before anything is logged.
int32_t TGameLogic::isMinigameOpen(int32_t id) const {
  const int32_t open = logicMinigame.at(id).sceneOpen;
  io_print("Minigame " + txt_from_int(id) + " is open: " + txt_from_int(open));
  return open;
}

int32_t TGameLogic::finishMinigame(int32_t) { return 0; }

int32_t TGameLogic::continueGame() { return 0; }
