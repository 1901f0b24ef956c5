// gendata --out DIR --font FILE [--music-seconds N]
// Writes the placeholder game folder into DIR.

#include <exception>
#include <iostream>
#include <string>

#include "game_folder.h"

int main(int argc, char** argv) {
  FolderOptions options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--out") {
      options.out = argv[i + 1];
    } else if (key == "--font") {
      options.font = argv[i + 1];
    } else if (key == "--music-seconds") {
      options.musicSeconds = std::stoi(argv[i + 1]);
    } else {
      std::cerr << "gendata: unknown option " << key << "\n";
      return 2;
    }
  }
  if (options.out.empty() || options.font.empty() || options.musicSeconds < 1) {
    std::cerr << "usage: gendata --out DIR --font FILE [--music-seconds N]\n";
    return 2;
  }
  try {
    write_game_folder(options);
  } catch (const std::exception& e) {
    std::cerr << "gendata: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
