#include "shell/game_data_check.h"

#include "archive/zip_archive_check.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/message_box.h"
#include "platform/system.h"

namespace {
constexpr const char* kPictureArchive = "graphics.zip";
constexpr const char* kFolderNotReadText = "Der Spielordner konnte nicht gelesen werden: ";
constexpr const char* kPicturesNotLoadedText = "Die Bilder konnten nicht geladen werden: ";
constexpr int kNoGameDataStatus = 1;
}  // namespace

std::string missingGameDataText() {
  const std::string folder = io_game_folder();
  if (io_read_dir(folder) != 1) return kFolderNotReadText + folder;
  if (!zip_archive_opens(kPictureArchive)) return kPicturesNotLoadedText + folder + "/" + kPictureArchive;
  return {};
}

void requireGameData() {
  const std::string text = missingGameDataText();
  if (text.empty()) return;
  sys_show_error_box(gAppTitle, text);
  sys_fail(text, kNoGameDataStatus);
}
