#pragma once
// Writes the whole game folder.

#include <string>

struct FolderOptions {
  std::string out;       // the game folder
  std::string font;      // TrueType file the game's font is made from (its letters drawn smaller)
  int musicSeconds = 3;  // length of each music track
};

void write_game_folder(const FolderOptions& options);
