// The hint walkthrough and the rewards of cleared hidden-object locations.
#include <algorithm>

#include "logic/game_logic.h"
#include "logic/hint_table.h"

// Every row starts not done at (-1, -1). Each kHintTable entry then fills in its own row's label,
// item, location and position, and rows the table does not name keep those defaults. hintSystemId
// is reset to 0.
int32_t TGameLogic::newHintSystem() {
  hintSystemId = 0;
  numberOfLogicHints = kNumberOfHintRows;
  logicHint = std::vector<THintSystem>(kNumberOfHintRows);
  for (THintSystem& hint : logicHint) {
    hint.status = 0;
    hint.screenPosX = -1;
    hint.screenPosY = -1;
  }
  for (const THintRow& row : kHintTable) {
    THintSystem& hint = logicHint[row.row];
    hint.sceneLocationName = row.label;
    hint.objectId = row.item;
    hint.sceneLocationId = row.loc;
    hint.screenPosX = row.x;
    hint.screenPosY = row.y;
  }
  return 0;
}

// Only items listed in kHintItemsPickedUp mark hints done. Picking one up sets status 1 on every
// row whose objectId matches, so one item can close several rows.
int32_t TGameLogic::updateTheHintSystem(int32_t itemId) {
  if (std::find(kHintItemsPickedUp.begin(), kHintItemsPickedUp.end(), itemId) ==
      kHintItemsPickedUp.end()) {
    return 0;
  }
  for (THintSystem& hint : logicHint) {
    if (hint.objectId == itemId) hint.status = 1;
  }
  return 0;
}

int32_t TGameLogic::finishScene(int32_t id) {
  // This is cleared first, so a location with no rewards, or one already past its last reward,
  // hands back no item. With visits 2 and sceneVisited 0, reward[0] is given and sceneVisited
  // becomes 1. At sceneVisited 2 no reward is given, and the location closes only if
  // closesOnEveryClearing is set.
  returnObjectId = kNoItem;
  auto rewards = std::find_if(kHiddenObjectRewards.begin(), kHiddenObjectRewards.end(),
                              [id](const THiddenObjectRewards& r) { return r.location == id; });
  if (rewards == kHiddenObjectRewards.end()) return 0;
  TLogicScene& scene = logicScene.at(id);
  if (scene.sceneVisited >= 0 && scene.sceneVisited < rewards->visits) {
    const TReward& reward = rewards->reward[scene.sceneVisited];
    returnObjectId = reward.item;
    scene.sceneVisited += 1;
    scene.sceneOpen = 0;
    logicHint.at(reward.hintRow).status = 1;
  } else if (rewards->closesOnEveryClearing) {
    scene.sceneOpen = 0;
  }
  return 0;
}
