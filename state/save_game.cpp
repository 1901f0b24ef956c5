#include "state/save_game.h"

#include <string>

#include "logic/game_save.h"
#include "platform/log.h"
#include "state/game_globals.h"
#include "state/profile.h"
#include "state/settings.h"

bool saveCurrentGame() {
  gAutoSaveTicks = 0;
  if (!gSettings || !gProfile || !gGameLogic) return false;
  const std::string path = gSettings->saveFilePath(gProfile->playerName);
  if (path.empty()) {
    io_print("game not saved: the player name cannot be part of a file name");
    return false;
  }
  // Sound: a model the loader would refuse (a minigame entered with no
  // location before it saves as location -1) never replaces the save there.
  if (const std::string problem = checkGameLogic(*gGameLogic); !problem.empty()) {
    io_print("game not saved: " + path + ": the game would not load again: " + problem);
    return false;
  }
  if (!gSettings->readyToWrite()) {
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
