#pragma once
// Writes the whole game folder.

#include <string>

struct FolderOptions {
  std::string out;       // the game folder
  std::string font;      // font file copied in as the game's font
  int musicSeconds = 3;  // length of each music track
};

void write_game_folder(const FolderOptions& options);
