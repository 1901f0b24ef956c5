/*
 * Locates the game folder and reads its MANIFEST and PICTURES tables. Both are tab-separated and
 * have comment lines starting with #. Rows with the wrong field count are dropped.
 */
#include "game_folder_files.h"

#include <fstream>
#include <sstream>

#include "platform/text.h"

namespace {

// The lines of a tab-separated file, comment lines (#) left out.
std::vector<std::vector<std::string>> table_lines(const std::string& file) {
  std::vector<std::vector<std::string>> lines;
  // An unreadable file reads as empty, so the table comes back empty.
  std::istringstream in(read_game_file(file));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    std::vector<std::string> fields;
    std::istringstream cells(line);
    // Each tab ends a field, so two tabs in a row give an empty field, but a trailing tab adds
    // none.
    for (std::string cell; std::getline(cells, cell, '\t');) {
      fields.push_back(cell);
    }
    lines.push_back(fields);
  }
  return lines;
}

// Takes only lowercase hex digits and checks none of them, so "1f" gives 31.
uint32_t from_hex(const std::string& digits) {
  uint32_t value = 0;
  for (char c : digits) {
    value = value * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
  }
  return value;
}

}  // namespace

// The folder comes from the GLIMMER_GAME_DIR macro.
std::string game_dir() { return GLIMMER_GAME_DIR; }

std::string read_game_file(const std::string& file) {
  std::ifstream in(game_dir() + "/" + file, std::ios::binary);
  std::ostringstream bytes;
  // When the file did not open, nothing is copied and the result is empty.
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<ManifestLine> read_manifest() {
  std::vector<ManifestLine> manifest;
  for (const auto& f : table_lines("MANIFEST")) {
    // Manifest rows are size, hex CRC-32 and path. Rows with another field count are skipped.
    if (f.size() == 3) {
      manifest.push_back({txt_to_int(f[0]), from_hex(f[1]), f[2]});
    }
  }
  return manifest;
}

std::vector<PictureLine> read_picture_list() {
  std::vector<PictureLine> pictures;
  for (const auto& f : table_lines("PICTURES")) {
    if (f.size() == 4) {
      pictures.push_back({f[0], txt_to_int(f[1]), txt_to_int(f[2]), txt_to_int(f[3])});
    }
  }
  return pictures;
}
