#pragma once
// The contents of a new game, as tables.

#include <array>
#include <cstdint>
#include <vector>

#include "logic/game_ids.h"

// Locations open from the start; all others start closed.
extern const std::array<int32_t, 53> kOpenLocations;

struct TMinigameStart {
  int32_t id;
  int32_t sceneOpen;
  int32_t sceneMayBePlayed;
};
extern const std::array<TMinigameStart, kNumberOfMinigames> kMinigameStart;

// Quest objects not yet placed (isAlive 0); all others start alive.
extern const std::array<int32_t, 35> kQuestObjectsNotPlaced;

struct TItemName {
  int32_t id;
  const char* name;
};
extern const std::array<TItemName, kNumberOfInventoryItems> kItemNames;

struct TStartFlag {
  int32_t flag;
  int32_t value;
};
// Flags that do not start at 0.
extern const std::array<TStartFlag, 8> kStartFlags;

struct TJournalPageStart {
  int32_t id;
  int32_t taken;
  int32_t pageNumber;
  int32_t posX;
  int32_t posY;
  int32_t character;
};
extern const std::array<TJournalPageStart, kNumberOfJournalPages> kJournalPageStart;

struct TObjectiveText {
  int32_t id;
  int32_t numberOfLines;
  int32_t repeats;  // objective whose lines come first, -1 none
  std::vector<const char*> lines;  // the lines after the repeated ones
};
extern const std::array<TObjectiveText, kNumberOfObjectives> kObjectiveTexts;
constexpr int32_t kActiveObjectiveAtStart = 0;

// Hotspots that start inactive; all others start active.
extern const std::array<int32_t, 4> kInactiveHotspots;
