// Writes the profile list and a save file for tools/screenshots.sh: a new
// game's model standing in the given location, with every location and minigame open and
// the given items in the inventory. Usage:
//   glimmerhold_savegame <player> <location> [item ...]
// The per-user folder is the game's own (XDG_DATA_HOME or HOME).

#include <cstdio>
#include <string>

#include "logic/game_ids.h"
#include "logic/game_logic.h"
#include "logic/game_save.h"
#include "platform/files.h"
#include "platform/text.h"
#include "state/settings.h"

namespace {
constexpr int32_t kTimeCrystalLocation = 36;  // the one location of type 3
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <player> <location> [item ...]\n", argv[0]);
    return 2;
  }
  const std::string player = argv[1];
  TSettings settings;
  settings.initSettings();
  io_create_dir(settings.saveDataFolder, 1);
  if (!io_replace_file_atomically(settings.profilesFilePath(), player + "\r\n")) {
    std::fprintf(stderr, "cannot write %s\n", settings.profilesFilePath().c_str());
    return 1;
  }

  registerLogicClasses();
  TGameLogic model;
  model.createNewGame();
  model.currentSceneID = txt_to_int(argv[2]);
  model.currentSceneType = model.currentSceneID == kTimeCrystalLocation ? 3 : 0;
  model.previousScene = model.currentSceneID;
  for (TLogicScene& location : model.logicScene) location.sceneOpen = 1;
  for (TLogicScene& minigame : model.logicMinigame) minigame.sceneOpen = 1;
  for (TLogicHotspot& hotspot : model.logicHotspot) hotspot.isActive = 1;
  for (int i = 3; i < argc; ++i) model.InvetoryObject[txt_to_int(argv[i])].taken = 1;

  std::string error;
  if (!saveGameLogicFile(model, settings.saveFilePath(player), &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", settings.saveFilePath(player).c_str());
  return 0;
}
