// Globals::saveGame and Globals::loadGame: the save file of the current
// profile.
#include "logic/game_save.h"
#include "platform/log.h"
#include "shell/globals.h"
#include "shell/state/game_globals.h"
#include "shell/state/profile.h"
#include "shell/state/settings.h"

bool Globals::saveGame() {
  gAutoSaveTicks = 0;
  if (!gSettings || !gProfile || !gGameLogic) return false;
  const std::string path = gSettings->saveFilePath(gProfile->playerName);
  if (!gSettings->canWrite()) {
    io_print("game not saved: " + path + ": the per-user folder cannot be written");
    return false;
  }
  std::string error;
  if (!saveGameLogicFile(*gGameLogic, path, &error)) {
    io_print("game not saved: " + path + ": " + error);
    return false;
  }
  return true;
}

bool Globals::loadGame() {
  gAutoSaveTicks = 0;
  if (!gSettings || !gProfile) return false;
  const std::string path = gSettings->saveFilePath(gProfile->playerName);
  // A save that is missing, damaged or foreign never replaces the model in
  // memory, and the file stays as it is.
  TGameLoadResult result = loadGameLogicFile(path);
  if (!result.model) {
    io_print("save file not loaded: " + path + ": " + result.reason);
    return false;
  }
  gGameLogic = std::move(result.model);
  return true;
}
