#pragma once
// The thirteen minigames: ids, picture folders, backgrounds, needed items and
// the shape of their calls. Id 4 has no minigame.

#include <array>
#include <cstdint>

#include "logic/game_ids.h"

inline constexpr int32_t kMinigameFrontDoor = 0;
inline constexpr int32_t kMinigameOfficeShelfs = 1;
inline constexpr int32_t kMinigameGate = 2;
inline constexpr int32_t kMinigameKitchen = 3;
inline constexpr int32_t kMinigameFusebox = 5;
inline constexpr int32_t kMinigameBeach = 6;
inline constexpr int32_t kMinigameCodex = 7;
inline constexpr int32_t kMinigameTowers = 8;
inline constexpr int32_t kMinigamePuzzle = 9;
inline constexpr int32_t kMinigameSeasons = 10;
inline constexpr int32_t kMinigameMatch = 11;
inline constexpr int32_t kMinigameSeif = 12;
inline constexpr int32_t kMinigameLab = 13;

// checkInput(x, y) or checkInput(x, y, heldItem).
enum class TInputArgs { Position, PositionAndHeldItem };
// update(), update(t) or update(t, hold).
enum class TUpdateArgs { NoArgs, Time, TimeAndHold };
// checkHand: none; asked by the shell, which then takes the needed item out of
// the inventory (and, for one minigame, also off the cursor); present but
// never asked.
enum class TCheckHand { Absent, TakesItem, TakesItemAndEmptiesCursor, NeverAsked };
// The order of the steps that handle a press before the minigame's own
// handling (minigames/minigame_common.h).
enum class TPrologueOrder { A, B, C, D, E };

struct TMinigameRow {
  int32_t id;
  const char* className;
  int32_t folder;                // pictures: graphics/levels/minigames/<folder>/
  const char* background;        // under graphics/levels/
  std::array<int32_t, 4> items;  // needed inventory items, the rest kNoItem
  TInputArgs input;
  TCheckHand checkHand;
  TPrologueOrder order;
  TUpdateArgs update;
  int32_t backArrowTop;  // the back arrow shows for backArrowTop < y < 662
};

namespace minigame_table_detail {
using enum TInputArgs;
using enum TUpdateArgs;
using enum TCheckHand;
using enum TPrologueOrder;
constexpr std::array<int32_t, 4> none = {kNoItem, kNoItem, kNoItem, kNoItem};
constexpr std::array<int32_t, 4> item(int32_t id) { return {id, kNoItem, kNoItem, kNoItem}; }

// clang-format off
inline constexpr std::array<TMinigameRow, 13> kRows = {{
  // id   class                 folder background     items             checkInput           checkHand             order update  arrow top
  {0,  "TMiniGameFrontDoor",    2,  "minigame1.jpg",  none,             Position,            Absent,                    A, TimeAndHold, 593},
  {1,  "TMiniGameOfficeShelfs", 1,  "minigame2.jpg",  item(9),          PositionAndHeldItem, TakesItemAndEmptiesCursor, E, NoArgs,      593},
  {2,  "TMiniGameGate",         0,  "minigame0.jpg",  item(8),          PositionAndHeldItem, TakesItem,                 C, NoArgs,      593},
  {3,  "TMiniGameKitchen",      3,  "minigame3.jpg",  item(46),         PositionAndHeldItem, TakesItem,                 D, NoArgs,      593},
  {5,  "TMiniGameFusebox",      5,  "minigame5.jpg",  none,             Position,            Absent,                    A, NoArgs,      593},
  {6,  "TMiniGameBeach",        6,  "minigame6.jpg",  item(84),         PositionAndHeldItem, TakesItem,                 C, NoArgs,      593},
  {7,  "TMiniGameCodex",        7,  "minigame7.jpg",  item(36),         PositionAndHeldItem, TakesItem,                 D, NoArgs,      627},
  {8,  "TMiniGameTowers",       8,  "minigame8.jpg",  none,             Position,            Absent,                    B, NoArgs,      593},
  {9,  "TMiniGamePuzzle",       9,  "minigame9.jpg",  none,             Position,            Absent,                    B, Time,        593},
  {10, "TMiniGameSeasons",      10, "minigame10.jpg", item(79),         PositionAndHeldItem, TakesItem,                 E, NoArgs,      593},
  {11, "TMiniGameMatch2",       11, "minigame11.jpg", item(83),         PositionAndHeldItem, TakesItem,                 E, Time,        593},
  {12, "TMiniGameSeif",         12, "minigame12.jpg", none,             Position,            Absent,                    B, NoArgs,      593},
  {13, "TMiniGameLab",          13, "minigame13.jpg", {90, 91, 92, 93}, PositionAndHeldItem, NeverAsked,                E, Time,        593},
}};
// clang-format on
}  // namespace minigame_table_detail

// In id order.
inline constexpr const std::array<TMinigameRow, 13>& kMinigames = minigame_table_detail::kRows;

// The row of minigame `id`; nullptr for 4 and every id outside the table.
constexpr const TMinigameRow* minigameRow(int32_t id) {
  for (const TMinigameRow& row : kMinigames)
    if (row.id == id) return &row;
  return nullptr;
}

