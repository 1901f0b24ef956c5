// Writes the profile list and a save file for tools/screenshots.sh: a new
// game's model standing in the given location (never a hidden-object one, as
// in the game's own saves), with every location and minigame open and the
// given items in the inventory. Usage:
//   glimmerhold_savegame <player> <location> [item ...]
// The per-user folder is the game's own (XDG_DATA_HOME or HOME); while a game
// runs on it nothing is written.

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/profile_names.h"
#include "logic/game_ids.h"
#include "logic/game_logic.h"
#include "logic/game_save.h"
#include "logic/hint_table.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/text.h"
#include "state/settings.h"

namespace {
constexpr int32_t kTimeCrystalLocation = 36;  // the one location of type 3
constexpr int kUsageStatus = 2;
constexpr size_t kMaxIdDigits = 9;  // fits an int32_t

// A whole decimal number from 0 to count - 1, or -1 when the text is none.
int32_t idArgument(std::string_view text, int32_t count) {
  const bool digits = !text.empty() && text.size() <= kMaxIdDigits &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int32_t id = digits ? txt_to_int(text) : -1;
  return id < count ? id : -1;
}

// The game never saves a hidden-object location as the one on screen: its
// saves there name the location it was entered from. Continued, such a save
// would load the location without choosing the objects to find, so an empty
// list would count as cleared and the reward would show at once.
bool isHiddenObjectLocation(int32_t id) {
  return std::any_of(kHiddenObjectRewards.begin(), kHiddenObjectRewards.end(),
                     [id](const THiddenObjectRewards& rewards) { return rewards.location == id; });
}

int refuse(const std::string& what, const char* argument) {
  std::fprintf(stderr, "glimmerhold_savegame: %s, not \"%s\"\n", what.c_str(), argument);
  return kUsageStatus;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <player> <location> [item ...]\n", argv[0]);
    return kUsageStatus;
  }
  // Everything is checked before anything is written: the name as the name
  // entry makes it, the ids within the model's arrays.
  const std::string player = argv[1];
  if (!isProfileName(player))
    return refuse("the player name must be 1 to 10 of the letters a-z, A-Z and blanks", argv[1]);
  const int32_t locationId = idArgument(argv[2], kNumberOfLocations);
  if (locationId < 0)
    return refuse("the location must be a whole number from 0 to " + txt_from_int(kNumberOfLocations - 1), argv[2]);
  if (isHiddenObjectLocation(locationId))
    return refuse("the location must not be a hidden-object location (save the one it is entered from and go in)",
                  argv[2]);
  std::vector<int32_t> items;
  for (int i = 3; i < argc; ++i) {
    items.push_back(idArgument(argv[i], kNumberOfInventoryItems));
    if (items.back() < 0)
      return refuse("an item must be a whole number from 0 to " + txt_from_int(kNumberOfInventoryItems - 1), argv[i]);
  }

  TSettings settings;
  settings.initSettings();
  io_create_dir(settings.saveDataFolder, 1);
  // A running game holds the folder's lock and would overwrite these files
  // with its own (and they would change its profile list under it).
  if (io_lock_folder(settings.saveDataFolder) == FolderLock::kHeldElsewhere) {
    std::fprintf(stderr, "glimmerhold_savegame: a game is running on %s, nothing written\n",
                 settings.saveDataFolder.c_str());
    return 1;
  }
  if (!io_replace_file_atomically(settings.profilesFilePath(), player + "\r\n")) {
    std::fprintf(stderr, "cannot write %s\n", settings.profilesFilePath().c_str());
    return 1;
  }

  registerLogicClasses();
  TGameLogic model;
  model.createNewGame();
  model.currentSceneID = locationId;
  model.currentSceneType = model.currentSceneID == kTimeCrystalLocation ? 3 : 0;
  model.previousScene = model.currentSceneID;
  for (TLogicScene& location : model.logicScene) location.sceneOpen = 1;
  for (TLogicScene& minigame : model.logicMinigame) minigame.sceneOpen = 1;
  for (TLogicHotspot& hotspot : model.logicHotspot) hotspot.isActive = 1;
  for (const int32_t item : items) model.InvetoryObject[item].taken = 1;

  std::string error;
  if (!saveGameLogicFile(model, settings.saveFilePath(player), &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", settings.saveFilePath(player).c_str());
  return 0;
}
