#pragma once
// Reading the generated game folder's own lists: the manifest (every file with
// its size and CRC-32) and the list of picture addresses the game asks for.

#include <cstdint>
#include <string>
#include <vector>

struct ManifestLine {
  int64_t size;
  uint32_t crc;
  std::string file;  // relative to the game folder
};

struct PictureLine {
  std::string address;
  int width;
  int height;
  int frames;  // 0: one picture; else a strip of cells of width x height
};

std::string game_dir();
std::vector<ManifestLine> read_manifest();
std::vector<PictureLine> read_picture_list();
// Reads a file of the game folder whole; empty when it cannot be read.
std::string read_game_file(const std::string& file);
