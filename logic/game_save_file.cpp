// Save files on disk.
#include "logic/game_save.h"
#include "platform/files.h"

bool saveGameLogicFile(const TGameLogic& model, const std::string& path, std::string* error) {
  std::string text;
  try {
    text = gameLogicToSaveText(model);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  return io_replace_file_atomically(path, text, error);
}

TGameLoadResult loadGameLogicFile(const std::string& path) {
  // Only a regular file is a save; a folder of that name is not.
  if (io_file_type(path) != 1) return {nullptr, "no save file"};
  std::string bytes;
  if (!io_read_whole_file(path, bytes)) return {nullptr, "cannot be read"};
  return gameLogicFromSaveBytes(bytes);
}
