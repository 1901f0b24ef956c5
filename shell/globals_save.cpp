// Globals::saveGame and Globals::loadGame: the save file of the current
// profile.
#include "logic/game_save.h"
#include "platform/log.h"
#include "shell/globals.h"
#include "state/game_globals.h"
#include "state/profile.h"
#include "state/save_game.h"
#include "state/settings.h"

bool Globals::saveGame() { return saveCurrentGame(); }

bool Globals::loadGame() {
  // The count resets even when nothing is read, so a failed load also restarts the autosave count.
  gAutoSaveTicks = 0;
  std::shared_ptr<TGameLogic> model = readSaveGame("save file not loaded");
  if (!model) return false;
  // The model is replaced only after a complete, checked read; on null the current one stays.
  gGameLogic = std::move(model);
  return true;
}

std::shared_ptr<TGameLogic> Globals::readSaveGame(const std::string& refusal) {
  // Without settings or a profile, as before nou, there is no path, so nothing is logged.
  if (!gSettings || !gProfile) return nullptr;
  const std::string path = gSettings->saveFilePath(gProfile->playerName);
  if (path.empty()) {
    io_print(refusal + ": the player name cannot be part of a file name");
    return nullptr;
  }
  TGameLoadResult result = loadGameLogicFile(path);
  if (!result.model) io_print(refusal + ": " + path + ": " + result.reason);
  return std::move(result.model);
}
