#include "state/settings.h"

#include <string>
#include <utility>

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/log.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace {
constexpr int kApplicationDataFolder = 26;
constexpr const char* kMakerFolder = "TesmarGames";
constexpr const char* kGameFolder = "Glimmerhold";
constexpr const char* kSettingsFile = "settings.txt";
constexpr const char* kProfilesFile = "profiles.txt";

// The first `count` bytes of the file; false when fewer can be read.
bool readFirstBytes(const std::string& path, int32_t count, std::string& bytes) {
  const Stream file = io_read_file(path);
  std::string first(static_cast<size_t>(count), '\0');
  int32_t done = 0;
  while (file && done < count) {
    const int32_t n = file->Read(first.data() + done, count - done);
    if (n <= 0) break;
    done += n;
  }
  io_close_stream(file);
  if (done < count) return false;
  bytes = std::move(first);
  return true;
}
}  // namespace

void TSettings::initSettings() {
  const std::string base = GetSpecialFolderPath(kApplicationDataFolder);
  saveDataFolder = base + "/" + kMakerFolder + "/" + kGameFolder;
  // A base that is no absolute folder means no home was found; writing
  // beside it could land anywhere.
  canWrite_ = !base.empty() && base.front() == '/';
}

void TSettings::defaultSettings() {
  videoFullscreen = 1;
  audioVolumeMusic = 8;
  audioVolumeEffects = 6;
}

std::string TSettings::settingsFilePath() const { return saveDataFolder + "/" + kSettingsFile; }

std::string TSettings::profilesFilePath() const { return saveDataFolder + "/" + kProfilesFile; }

std::string TSettings::saveFilePath(const std::string& playerName) const {
  // Sound: the name becomes part of a file name; one that holds a separator,
  // ":" or a control character could point outside the per-user folder or
  // at another file, so it gives no path at all.
  for (const char c : playerName)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return {};
  return saveDataFolder + "/save" + playerName + ".bmo";
}

void TSettings::reportNoWriting(const std::string& why) {
  if (noWritingReported_) return;
  noWritingReported_ = true;
  io_print("settings and saved games cannot be written: " + why);
}

bool TSettings::lockFolder() {
  switch (io_lock_folder(saveDataFolder)) {
    case FolderLock::kHeld: return true;
    case FolderLock::kHeldElsewhere:
      io_print("another running copy of the game holds " + saveDataFolder);
      return false;
    case FolderLock::kNotLockable: break;
  }
  io_print("the per-user folder cannot be locked: " + saveDataFolder);
  return true;
}

void TSettings::writeBackFiles() {
  std::string error;
  if (settingsBytes_ && !io_replace_file_atomically(settingsFilePath(), *settingsBytes_, &error))
    io_print("settings.txt not written: " + error);
  if (profileListBytes_ && !io_replace_file_atomically(profilesFilePath(), *profileListBytes_, &error))
    io_print("profiles.txt not written: " + error);
}

bool TSettings::readyToWrite() {
  if (!canWrite_) return false;
  // Sound: a folder deleted while the game runs is made again, or every save
  // of the rest of the session would fail; the old lock holds the deleted
  // folder, so it is taken again on the new one.
  const bool made = io_file_type(saveDataFolder) != kFileTypeFolder;
  if (made) {
    io_print("saveDataFolder does not exists");
    if (!io_create_dir(saveDataFolder, 1)) {
      io_print("the folder " + saveDataFolder + " cannot be created");
      return false;
    }
    io_print("saveDataFolder = " + saveDataFolder);
  }
  if (!lockFolder()) return false;
  // Sound: the new folder gets the settings and the list back as the game
  // last read or wrote them, whichever write asked, or the next start would
  // find the save alone: no profile to continue it, first-start settings.
  // The game holds neither file whole (skipped lines, names past the fifth,
  // levels not yet confirmed), so their bytes are kept, not made anew.
  if (made) writeBackFiles();
  return true;
}

bool TSettings::saveSettings() {
  // Sound: without a per-user folder nothing is written anywhere else (never
  // the root of the file system), and the failure is reported.
  if (!canWrite_) {
    reportNoWriting("no per-user folder");
    return false;
  }
  if (!readyToWrite()) return false;
  std::string bytes;
  for (const int32_t value : {videoFullscreen, audioVolumeMusic, audioVolumeEffects})
    bytes += txt_from_int(value) + "\r\n";
  // Sound: written as a whole so that a crash or a full disk never leaves a file
  // with missing lines (which would read as a silent game in a window).
  std::string error;
  if (io_replace_file_atomically(settingsFilePath(), bytes, &error)) {
    settingsBytes_ = bytes;
    return true;
  }
  // Sound: only this file failed; the folder, the list and the saves may
  // still be written, so the log names the file and why.
  io_print("settings.txt not written: " + error);
  return false;
}

bool TSettings::loadSettingsFromFile() {
  // Read whole, so that the bytes kept for readyToWrite are those parsed.
  std::string bytes;
  bool tooLarge = false;
  if (!io_read_whole_file(settingsFilePath(), bytes, kSettingsMaxFileBytes, &tooLarge)) {
    // Sound: of a file over its cap (notes added after the three lines)
    // only the first bytes are read, so a large file is never held whole;
    // the three lines come from them as always.
    if (!tooLarge || !readFirstBytes(settingsFilePath(), kSettingsMaxFileBytes, bytes)) return false;
    io_print("settings.txt: only its first " + std::to_string(kSettingsMaxFileBytes) +
             " bytes are read (file too large)");
  }
  const Stream file = io_memory_stream(bytes);
  videoFullscreen = txt_to_int(file->ReadLine());
  audioVolumeMusic = txt_to_int(file->ReadLine());
  audioVolumeEffects = txt_to_int(file->ReadLine());
  io_close_stream(file);
  settingsBytes_ = std::move(bytes);
  return true;
}

bool TSettings::loadSettings() {
  if (!canWrite_) {
    reportNoWriting("no per-user folder");
    defaultSettings();
    return true;
  }
  const bool made = io_read_dir(saveDataFolder) != 1;
  if (made) {
    io_print("saveDataFolder does not exists");
    if (!io_create_dir(saveDataFolder, 1)) {
      canWrite_ = false;
      reportNoWriting("the folder " + saveDataFolder + " cannot be created");
    }
    io_print("saveDataFolder = " + saveDataFolder);
  }
  // The lock comes before anything is written or deleted there: the
  // clean-up's leftovers may be a running copy's writes in progress.
  if (canWrite_ && !lockFolder()) return false;
  if (made) {
    defaultSettings();
    saveSettings();
    return true;
  }
  // A save or settings write killed half-way leaves its temporary file.
  io_remove_stale_temp_files(saveDataFolder);
  const Stream probe = io_read_file(settingsFilePath());
  if (!probe) {
    io_print("settings file does not exists");
    defaultSettings();
    saveSettings();
    return true;
  }
  io_close_stream(probe);
  io_print("settings file exists");
  loadSettingsFromFile();
  return true;
}
