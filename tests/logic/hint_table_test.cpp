/*
 * Checks the static hint data for internal consistency: kHintTable with kNumberOfHintRows rows,
 * kHintItemsPickedUp and kHiddenObjectRewards. It also tests the two TGameLogic methods that mark
 * hint rows done: updateTheHintSystem when an item is picked up, and finishScene when a location
 * is cleared. Each row has a kind in by. The pick-up list must match the kHintByItem rows exactly,
 * and the reward table must match the kHintByReward rows exactly. A new game copies every row into
 * logicHint with status 0, and doneRows reports which rows were marked afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "logic/game_logic.h"
#include "logic/hint_table.h"

namespace {

TGameLogic newGame() {
  TGameLogic g;
  g.createNewGame();
  return g;
}

// Returns the indexes of logicHint rows whose status is non-zero, in ascending order.
std::vector<int32_t> doneRows(const TGameLogic& g) {
  std::vector<int32_t> rows;
  for (int32_t i = 0; i < static_cast<int32_t>(g.logicHint.size()); ++i) {
    if (g.logicHint[i].status) rows.push_back(i);
  }
  return rows;
}

}  // namespace

// Each row's number equals its index, and the kind counts sum to 29+60+65+6+12 = 172 rows.
TEST(HintTable, RowsInOrderWithCountsByKind) {
  std::map<char, int> byKind;
  for (int32_t i = 0; i < kNumberOfHintRows; ++i) {
    EXPECT_EQ(kHintTable[i].row, i);
    ++byKind[kHintTable[i].by];
  }
  EXPECT_EQ(byKind, (std::map<char, int>{{'R', 29}, {'I', 60}, {'S', 65}, {'E', 6}, {'M', 12}}));
}

// An item id may appear in at most one row, and a negative item means none. Item and reward rows
// must name an item, and the ids 12, 62, 70 and 95 appear in no row.
TEST(HintTable, EveryItemOccursInAtMostOneRow) {
  std::map<int32_t, int> uses;
  for (const THintRow& row : kHintTable) {
    if (row.item >= 0) ++uses[row.item];
    if (row.by == kHintByItem || row.by == kHintByReward) {
      EXPECT_GE(row.item, 0) << row.row;
    }
  }
  for (const auto& [item, count] : uses) EXPECT_EQ(count, 1) << item;
  for (int32_t item : {12, 62, 70, 95}) EXPECT_EQ(uses.count(item), 0u) << item;
}

// Comparing the sizes as well catches duplicates in the list, which building the set would hide.
TEST(HintTable, PickUpListIsExactlyTheItemsOfTheIRows) {
  std::set<int32_t> iItems;
  for (const THintRow& row : kHintTable) {
    if (row.by == kHintByItem) iItems.insert(row.item);
  }
  const std::set<int32_t> listed(kHintItemsPickedUp.begin(), kHintItemsPickedUp.end());
  EXPECT_EQ(listed.size(), kHintItemsPickedUp.size());
  EXPECT_EQ(listed, iItems);
}

// Each location contributes one reward for each of its first visits visits, and the 29 distinct
// (row, item) pairs must be exactly the reward rows.
TEST(HintTable, RewardTableIsExactlyTheRRows) {
  std::set<std::pair<int32_t, int32_t>> rRows, rewards;
  for (const THintRow& row : kHintTable) {
    if (row.by == kHintByReward) rRows.insert({row.row, row.item});
  }
  for (const THiddenObjectRewards& location : kHiddenObjectRewards) {
    for (int32_t v = 0; v < location.visits; ++v) {
      rewards.insert({location.reward[v].hintRow, location.reward[v].item});
    }
  }
  EXPECT_EQ(rewards.size(), 29u);
  EXPECT_EQ(rewards, rRows);
}

TEST(HintTable, NewHintSystemCopiesEveryRow) {
  const TGameLogic g = newGame();
  for (const THintRow& row : kHintTable) {
    const THintSystem& h = g.logicHint[row.row];
    EXPECT_EQ(h.status, 0);
    EXPECT_EQ(h.objectId, row.item);
    EXPECT_EQ(h.sceneLocationId, row.loc);
    EXPECT_EQ(h.sceneLocationName, row.label);
    EXPECT_EQ(h.screenPosX, row.x);
    EXPECT_EQ(h.screenPosY, row.y);
  }
  EXPECT_EQ(g.logicHint[143].sceneLocationId, 41);
  EXPECT_EQ(g.logicHint[56].sceneLocationName, "Gardensheed Extension");
}

TEST(HintTable, FirstHintOfANewGameIsRowZero) {
  const TGameLogic g = newGame();
  const auto first = std::find_if(g.logicHint.begin(), g.logicHint.end(),
                                  [](const THintSystem& h) { return h.status == 0; });
  EXPECT_EQ(first - g.logicHint.begin(), 0);
  EXPECT_EQ(first->sceneLocationId, 1);
  EXPECT_EQ(first->objectId, 0);
}

// Item 8 marks only row 2, a repeated pick-up changes nothing, and item 14 adds row 13.
TEST(UpdateTheHintSystem, MarksOnlyTheIRowOfTheItem) {
  TGameLogic g = newGame();
  g.updateTheHintSystem(8);
  EXPECT_EQ(doneRows(g), std::vector<int32_t>{2});
  g.updateTheHintSystem(8);
  EXPECT_EQ(doneRows(g), std::vector<int32_t>{2});
  g.updateTheHintSystem(14);
  EXPECT_EQ(doneRows(g), (std::vector<int32_t>{2, 13}));
}

// None of these ids has an item row, and for each of them the whole model stays equal, not only
// logicHint.
TEST(UpdateTheHintSystem, IdsWithoutAnIRowChangeNothing) {
  for (int32_t item : {0, 67, 12, -1, 96, 35}) {
    TGameLogic g = newGame();
    const TGameLogic before = g;
    g.updateTheHintSystem(item);
    EXPECT_TRUE(g == before) << item;
  }
}

// After all listed items are picked up, exactly the item rows are marked done, with no reward or
// other row.
TEST(UpdateTheHintSystem, EveryPickUpItemMarksItsRow) {
  TGameLogic g = newGame();
  for (int32_t item : kHintItemsPickedUp) g.updateTheHintSystem(item);
  for (const THintRow& row : kHintTable) EXPECT_EQ(g.logicHint[row.row].status, row.by == kHintByItem) << row.row;
}

struct FinishCase {
  int32_t location;
  int32_t clearings;            // finishScene calls, all but the last beforehand
  int32_t openBeforeLast;       // sceneOpen set before the last call
  // The test sets returnObjectId to 55 first, so an expected -1 shows that finishScene itself
  // wrote -1 on a clearing with no reward.
  int32_t expectReturn;
  int32_t expectVisited;
  int32_t expectOpen;
};

// Location 2 rewards item 0 and then item 35, and from its third clearing returns -1 and leaves
// sceneOpen as it was. sceneVisited stops at the number of rewarded visits; for example, location
// 5 still shows 3 after four clearings, while location 67 counts no visit at all.
TEST(FinishScene, CaseTable) {
  const FinishCase cases[] = {
      {2, 1, 1, 0, 1, 0},
      {2, 2, 1, 35, 2, 0},
      {2, 3, 1, -1, 2, 1},    // third clearing: nothing changes
      {5, 3, 1, 89, 3, 0},
      {5, 4, 1, -1, 3, 0},    // fourth clearing: still closes
      {78, 1, 1, 87, 1, 0},
      {78, 2, 1, -1, 1, 0},   // second clearing: still closes
      {75, 1, 1, 83, 1, 0},
      {75, 2, 1, -1, 1, 1},   // second clearing: only returnObjectId
      {21, 4, 1, -1, 3, 1},
      {67, 1, 1, -1, 0, 1},   // not a rewarded location
  };
  for (const FinishCase& c : cases) {
    TGameLogic g = newGame();
    g.returnObjectId = 55;
    for (int32_t i = 0; i + 1 < c.clearings; ++i) g.finishScene(c.location);
    g.logicScene[c.location].sceneOpen = c.openBeforeLast;
    g.finishScene(c.location);
    EXPECT_EQ(g.returnObjectId, c.expectReturn) << c.location << " x" << c.clearings;
    EXPECT_EQ(g.logicScene[c.location].sceneVisited, c.expectVisited) << c.location << " x" << c.clearings;
    EXPECT_EQ(g.logicScene[c.location].sceneOpen, c.expectOpen) << c.location << " x" << c.clearings;
  }
}

// Four clearings of location 65 give items 49, 50, 51 and 86 in that order, each marking one
// reward row. finishScene only sets returnObjectId and leaves the item not taken.
TEST(FinishScene, LocationSixtyFiveFourTimes) {
  TGameLogic g = newGame();
  std::vector<int32_t> items;
  for (int i = 0; i < 4; ++i) {
    g.finishScene(65);
    items.push_back(g.returnObjectId);
  }
  EXPECT_EQ(items, (std::vector<int32_t>{49, 50, 51, 86}));
  EXPECT_EQ(doneRows(g), (std::vector<int32_t>{36, 94, 100, 163}));
  EXPECT_EQ(g.InvetoryObject[49].taken, 0);  // the caller puts it into the inventory
}
