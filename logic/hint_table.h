#pragma once
// The hint walkthrough of a new game and the rewards of the hidden-object
// locations.

#include <array>
#include <cstdint>

#include "logic/game_ids.h"

// What marks a hint row done.
constexpr char kHintByReward = 'R';    // finishScene
constexpr char kHintByItem = 'I';      // updateTheHintSystem
constexpr char kHintByScript = 'S';    // a rule of the puzzle script
constexpr char kHintByEntry = 'E';     // a location entry rule
constexpr char kHintByMinigame = 'M';  // a minigame completion rule

struct THintRow {
  int32_t row;
  int32_t item;  // objectId, -1 none
  int32_t loc;   // sceneLocationId
  const char* label;  // sceneLocationName
  int32_t x;
  int32_t y;
  char by;
};

extern const std::array<THintRow, kNumberOfHintRows> kHintTable;

// The items whose pick-up marks their hint row done.
extern const std::array<int32_t, 60> kHintItemsPickedUp;

// One rewarded clearing of a hidden-object location.
struct TReward {
  int32_t item;
  int32_t hintRow;
};

struct THiddenObjectRewards {
  int32_t location;
  int32_t visits;  // number of rewarded clearings
  std::array<TReward, 4> reward;  // by sceneVisited at the clearing
  bool closesOnEveryClearing;     // sceneOpen 0 also after the last reward
};

extern const std::array<THiddenObjectRewards, 12> kHiddenObjectRewards;
