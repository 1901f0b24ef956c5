// The five profile slots and the list file "profiles.txt" in the per-user
// folder: reading, adding and deleting a profile.
#include <string>
#include <vector>

#include "frontend/menu.h"
#include "frontend/profile_names.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/gfx.h"
#include "state/game_globals.h"
#include "state/profile.h"
#include "state/settings.h"

namespace {
constexpr const char* kListNotWrittenText = "Die Profilliste konnte nicht gespeichert werden.";

std::string listPath() { return gSettings->profilesFilePath(); }

// The list file's bytes, noted as the last read of it; false when it cannot
// be read (also when it is larger than its cap, which sets `tooLarge`).
bool readListBytes(std::string& bytes, bool& tooLarge) {
  // Sound: a list over its cap reads as one that cannot be read (and so is
  // never replaced), instead of being held whole in memory.
  if (!io_read_whole_file(listPath(), bytes, kProfileListMaxFileBytes, &tooLarge)) return false;
  gSettings->noteProfileListBytes(bytes);
  return true;
}

// A list that is there but cannot be read is never replaced; the log says
// so, and the player is told.
void refuseUnreadableList(bool tooLarge) {
  io_print(std::string("profiles.txt cannot be read, so it is not replaced") + (tooLarge ? " (file too large)" : ""));
  sys_show_error_box(gAppTitle, kListNotWrittenText);
}

// The list file's valid names, or false when it cannot be read.
bool readListFile(ProfileListRead& read) {
  std::string bytes;
  bool tooLarge = false;
  if (!readListBytes(bytes, tooLarge)) {
    if (tooLarge) io_print("profiles.txt cannot be read (file too large)");
    return false;
  }
  read = readProfileList(bytes);
  for (const int line : read.skippedLines)
    io_print("profiles.txt: line " + std::to_string(line) + " is no profile name, skipped");
  return true;
}

// Sound: the list is replaced as a whole, so a crash or a full disk never
// leaves it empty or half-written (every profile would be lost with it).
// `ready`: what readyToWrite gave.
bool writeListFile(const std::string& text, bool ready) {
  std::string error = "the per-user folder cannot be written";
  if (ready && io_replace_file_atomically(listPath(), text, &error)) {
    gSettings->noteProfileListBytes(text);
    return true;
  }
  io_print("profiles.txt not written: " + error);
  sys_show_error_box(gAppTitle, kListNotWrittenText);
  return false;
}

// The list file's text without the line of the name in `slot` (the slots
// hold the list's first names in file order); a list gone since it was read
// is written anew from the names left. False, with the player told, when the
// list is there but cannot be read or no longer holds the name there.
bool listWithoutSlot(int32_t slot, const std::string& name, const std::vector<std::string>& left,
                     std::string& text) {
  std::string bytes;
  bool tooLarge = false;
  if (!readListBytes(bytes, tooLarge)) {
    if (io_file_type(listPath()) != kFileTypeNone) {
      refuseUnreadableList(tooLarge);
      return false;
    }
    text = profileListText(left);
    return true;
  }
  const ProfileListRead read = readProfileList(bytes);
  if (static_cast<size_t>(slot) >= read.names.size() || read.names[slot] != name) {
    io_print("profiles.txt no longer lists " + name + " there, so it is not replaced");
    sys_show_error_box(gAppTitle, kListNotWrittenText);
    return false;
  }
  // Sound: only the deleted name's line goes; every other line keeps its
  // bytes and its place, the lines the menu skipped and the names after the
  // fifth too (a list written from the slots lost them for good).
  text = profileListWithout(bytes, static_cast<size_t>(slot));
  return true;
}

std::vector<std::string> usedNames(const std::array<TMenuProfile, kProfileSlots>& slots) {
  std::vector<std::string> names;
  for (const TMenuProfile& slot : slots)
    if (slot.isUsed == 1) names.push_back(slot.name);
  return names;
}
}  // namespace

void TMenu::initProfiles() {
  for (TMenuProfile& slot : menuProfile) slot = TMenuProfile{};
  if (io_file_type(listPath()) != kFileTypeFile) {
    io_print("profiles file does not exists");
    noProfile = 1;
    gMenuScreen = kMenuNameEntry;
    return;
  }
  io_print("profiles file exists");
  noProfile = 0;
  loadProfiles();
}

int32_t TMenu::loadProfiles() {
  numberOfProfiles = 0;
  ProfileListRead read;
  if (!readListFile(read)) return 0;
  for (const std::string& name : read.names) {
    if (numberOfProfiles >= kProfileSlots) break;
    io_print(name);
    TMenuProfile& slot = menuProfile[numberOfProfiles];
    slot.name = name;
    slot.isUsed = 1;
    io_print("profil: " + std::to_string(numberOfProfiles) + " ; " + name);
    numberOfProfiles += 1;
  }
  if (menuProfile[0].isUsed == 1) {
    gProfile->playerName = menuProfile[0].name;
    clearProfileSelected();
    profileSelected = 0;
    menuProfile[0].isSelected = 1;
  }
  io_print("profilul current: " + gProfile->playerName);
  return 0;
}

int32_t TMenu::refreshMenuProfiles() {
  for (TMenuProfile& slot : menuProfile) slot = TMenuProfile{};
  return loadProfiles();
}

int32_t TMenu::clearProfileSelected() {
  numberOfProfiles = 0;
  for (TMenuProfile& slot : menuProfile) {
    if (slot.isUsed == 1) numberOfProfiles += 1;
    slot.isSelected = 0;
  }
  profileSelected = kNothing;
  return 0;
}

ProfileWrite TMenu::writeProfile(const std::string& name) {
  // Sound: a folder deleted since start-up is made again, with the list the
  // game last had, before the list is read, so the name joins that list.
  const bool ready = gSettings->readyToWrite();
  std::string bytes;
  bool tooLarge = false;
  if (!readListBytes(bytes, tooLarge) && io_file_type(listPath()) != kFileTypeNone) {
    // Sound: a list that is there but cannot be read is never replaced: the
    // new name alone would take the place of every profile in it.
    refuseUnreadableList(tooLarge);
    return ProfileWrite::kListUnreadable;
  }
  // The name is appended, so every line there keeps its bytes. Sound: a last
  // line without its CR LF gets what it lacks first, so the new name is not
  // joined to it.
  if (!bytes.empty() && bytes.back() == '\r') bytes += '\n';
  if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
  return writeListFile(bytes + name + "\r\n", ready) ? ProfileWrite::kWritten : ProfileWrite::kNotWritten;
}

int32_t TMenu::deleteProfile(int32_t slot) {
  if (slot < 0 || slot >= kProfileSlots || menuProfile[slot].isUsed != 1) return 0;
  const std::string name = menuProfile[slot].name;

  std::array<TMenuProfile, kProfileSlots> left = menuProfile;
  left[slot] = TMenuProfile{};
  for (int32_t j = slot + 1; j < kProfileSlots && left[j].isUsed == 1; ++j) {
    left[j - 1] = TMenuProfile{left[j].name, 1, 0};
    left[j] = TMenuProfile{};
  }
  // Sound: the list is rewritten first and the save deleted only after
  // that worked, so a failed rewrite loses nothing; each step logs what
  // really happened.
  const std::vector<std::string> names = usedNames(left);
  // Sound: as for a new name, a folder deleted since start-up is made again
  // with the list first, so only this name's line leaves that list.
  const bool ready = gSettings->readyToWrite();
  std::string text;
  if (!listWithoutSlot(slot, name, names, text) || !writeListFile(text, ready)) {
    io_print("profile not deleted: " + name);
    return 0;
  }
  for (const std::string& written : names) io_print("am scris " + written);
  menuProfile = left;
  io_print("del profile: " + name);

  // Sound: two profiles whose names differ only in case share one save
  // file; it goes only with the last of them.
  bool shared = false;
  for (const std::string& other : names) shared = shared || sameProfileName(other, name);
  const std::string save = gSettings->saveFilePath(name);
  if (shared) {
    io_print("save file kept for another profile: " + save);
  } else if (save.empty() || io_file_type(save) != kFileTypeFile) {
    io_print("no save file: " + save);
  } else if (io_delete_file(save) == 1) {
    io_print("del file: " + save);
  } else {
    io_print("save file not deleted: " + save);
  }

  profileSelected = kNothing;
  clearProfileSelected();
  // Sound: a deleted current profile would go on playing and saving under a
  // name that is no longer listed; the first profile left takes over, or,
  // with none left, the name entry opens at the next Play.
  bool stillListed = false;
  for (const std::string& other : names) stillListed = stillListed || other == gProfile->playerName;
  if (!stillListed) gProfile->playerName = menuProfile[0].isUsed == 1 ? menuProfile[0].name : std::string();
  return 0;
}
