#pragma once
// Save files of a game's model, independent of Globals.

#include <memory>
#include <string>
#include <string_view>

#include "logic/game_logic.h"
#include "logic/locations.h"

// The save-file text of the model (the whole document, built in memory).
std::string gameLogicToSaveText(const TGameLogic& model);

// Writes the model to `path` so that the file is never left half-written:
// on failure the old file stays as it was. False with `error` set on failure.
bool saveGameLogicFile(const TGameLogic& model, const std::string& path, std::string* error);

struct TGameLoadResult {
  std::shared_ptr<TGameLogic> model;  // null when the save was refused
  std::string reason;                 // why it was refused
};

// Reads and checks a save file's bytes. Only a complete model that keeps to
// every id range comes back; the row-143 location is set to 41 first.
TGameLoadResult gameLogicFromSaveBytes(std::string_view bytes);

// Reads and checks the save file at `path` (a regular file); never changes it.
TGameLoadResult loadGameLogicFile(const std::string& path);

// Moves an unreadable save out of the way before a new game of the same
// profile saves over it: it is renamed, unread, to the first free name of
// `path` + ".bad", ".bad2", ".bad3", ... (`aside` names it). A file set aside
// earlier is never replaced. True when nothing is left at `path`.
bool setAsideSaveFile(const std::string& path, std::string* aside, std::string* error);

// Empty when the model is complete and every id is in range, else the first
// problem found.
std::string checkGameLogic(const TGameLogic& model);

// The hint row whose location every load sets, and its value.
constexpr int32_t kPatchedHintRow = 143;
constexpr int32_t kPatchedHintLocation = kLocationBoat;
