/*
 * Builds the texts shown to the player when game data is missing or unreadable, and the start-up
 * check that uses them. missingGameDataText tests the folder before the archive, so a folder that
 * cannot be listed is reported without the archive being tried. requireGameData ends start-up
 * through refuseStart whenever a text comes back.
 */
#include "shell/game_data_check.h"

#include "archive/zip_archive_check.h"
#include "platform/files.h"
#include "scene/level.h"
#include "shell/startup_refusal.h"

namespace {
constexpr const char* kPictureArchive = "graphics.zip";
constexpr const char* kFolderNotReadText = "Der Spielordner konnte nicht gelesen werden: ";
constexpr const char* kPicturesNotLoadedText = "Die Bilder konnten nicht geladen werden: ";
constexpr const char* kLocationNotLoadedText = "Der Ort konnte nicht geladen werden: ";
}  // namespace

std::string picturesNotLoadedText() { return kPicturesNotLoadedText + io_game_folder() + "/" + kPictureArchive; }

std::string locationNotLoadedText(int32_t id) { return kLocationNotLoadedText + levelFileOnDisk(id); }

std::string missingGameDataText() {
  const std::string folder = io_game_folder();
  if (io_read_dir(folder) != 1) return kFolderNotReadText + folder;
  if (!zip_archive_opens(kPictureArchive)) return picturesNotLoadedText();
  // The empty text is what requireGameData takes as success.
  return {};
}

void requireGameData() {
  const std::string text = missingGameDataText();
  if (!text.empty()) refuseStart(text);
}
