#pragma once
// The user settings, the per-user folder and the paths of the files in it.
//
// The settings file "settings.txt" holds three lines, each a decimal integer
// and CR LF: full screen, music level, effects level.

#include <cstdint>
#include <optional>
#include <string>

// What the player is told when the settings they confirmed were not written.
inline constexpr const char* kSettingsNotSavedText = "Die Einstellungen konnten nicht gespeichert werden.";
// The most bytes of the settings file read; a larger file is read from its
// first bytes.
inline constexpr int32_t kSettingsMaxFileBytes = 64 * 1024;

class TSettings {
public:
  // Sets saveDataFolder: the user's application-data folder, then
  // "TesmarGames" and "Glimmerhold". When no such folder can be found the
  // game runs without writing (canWrite() false) and never falls back to the
  // root of the file system.
  void initSettings();
  // Full screen 1, music 8, effects 6.
  void defaultSettings();
  // Replaces the settings file as a whole; false (and the old file kept)
  // when it cannot be written. The settings in memory stay as they are.
  bool saveSettings();
  // Reads the three lines of the settings file: each line ends at LF, every
  // CR is dropped, and the text-to-integer rule gives the number (0 for a
  // line without digits or a missing line). Lines after the third are
  // ignored. Of a file larger than kSettingsMaxFileBytes only that many
  // first bytes are read, with a log line. False when the file cannot be
  // read.
  bool loadSettingsFromFile();
  // Start-up: finds or creates the per-user folder, takes its lock
  // (platform/folder_lock.h), then finds or creates the settings file and
  // puts the three settings into memory. False, with nothing written and
  // nothing deleted, when another running program holds the folder's lock.
  // Without a folder that can be made there is no lock and no writing, and
  // true is returned.
  bool loadSettings();
  // Before each write into the per-user folder: makes the folder again when
  // it has gone since start-up, takes the lock again on the folder now at
  // the path and writes back the settings file and the profile list as the
  // game last read or wrote them (a file it never had is not made). False
  // when nothing may be written there: without a folder at start-up
  // (canWrite() false), or, with a log line, when the folder cannot be made
  // or another running program holds its lock.
  bool readyToWrite();
  // The profile list's bytes as just read from or written to its file.
  void noteProfileListBytes(const std::string& bytes) { profileListBytes_ = bytes; }

  // The folder's files.
  std::string settingsFilePath() const;
  // The profile list "profiles.txt".
  std::string profilesFilePath() const;
  // "save" + player name + ".bmo" in the per-user folder; empty when the
  // name holds a separator, ":" or a control character.
  std::string saveFilePath(const std::string& playerName) const;
  // False when the per-user folder could not be found or created: settings
  // then live in memory only and nothing is written there.
  bool canWrite() const { return canWrite_; }

  int32_t videoFullscreen = 0;     // 1 full screen, anything else a window
  int32_t audioVolumeMusic = 0;    // level; a channel gets level / 10
  int32_t audioVolumeEffects = 0;  // level, same scale
  std::string saveDataFolder;      // without a trailing separator

private:
  // Says once per run that nothing can be written.
  void reportNoWriting(const std::string& why);
  // Takes the folder's lock; false when another running program holds it. A
  // folder that cannot be locked at all is written without the lock.
  bool lockFolder();
  // Writes the files of the folder made again by readyToWrite.
  void writeBackFiles();

  bool canWrite_ = true;
  bool noWritingReported_ = false;
  // The files' bytes as last read or written; none before the first. Of a
  // settings file over its cap, the bytes read (its first
  // kSettingsMaxFileBytes), which writeBackFiles writes back.
  std::optional<std::string> settingsBytes_;
  std::optional<std::string> profileListBytes_;
};
