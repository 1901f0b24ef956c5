/*
 * Files the rows of every rule table under their location, once, so a lookup is one array access.
 * Each index is a function-local static built on first use by calling the table functions in the
 * listed order and appending row pointers in table order. Locations outside 0 to
 * kNumberOfLocations - 1 get a shared empty vector.
 */
#include "logic/rules/registry.h"

#include <array>

#include "logic/game_ids.h"

namespace rules {

namespace {

using RuleTable = const std::vector<Rule>& (*)();

// Every table of item-use rows, one per area file.
constexpr std::array<RuleTable, 6> kItemTables = {
    gateGroundFloorItemRules,
    upperFloorItemRules,
    groundsItemRules,
    boatHutItemRules,
    chapelCatacombsItemRules,
    cavesItemRules,
};

// Every table of empty-hand rows. The rows of one location keep their order.
constexpr std::array<RuleTable, 2> kEmptyHandTables = {
    emptyHandRuleTable,
    codeLockRuleTable,
};

// One vector of row pointers per location id.
template <typename Row>
using ByLocation = std::array<std::vector<const Row*>, kNumberOfLocations>;

template <typename Row>
void addRows(ByLocation<Row>& index, const std::vector<Row>& table) {
  // at() throws std::out_of_range while building if a row names a location outside the array.
  for (const Row& row : table) index.at(row.location).push_back(&row);
}

template <std::size_t N>
ByLocation<Rule> indexTables(const std::array<RuleTable, N>& tables) {
  ByLocation<Rule> index;
  // The pointers stay valid because each table function returns its own static vector.
  for (RuleTable table : tables) addRows(index, table());
  return index;
}

// Namespace-scope, so the reference returned for a bad location outlives the call.
const std::vector<const Rule*> kNoRules;
const std::vector<const EntryRule*> kNoEntryRules;

bool isLocation(int32_t location) { return location >= 0 && location < kNumberOfLocations; }

}  // namespace

const std::vector<const Rule*>& itemRules(int32_t location) {
  // Where one location has rows in two files, the order of kItemTables decides which rows come
  // first.
  static const ByLocation<Rule> index = indexTables(kItemTables);
  return isLocation(location) ? index[location] : kNoRules;
}

const std::vector<const Rule*>& emptyHandRules(int32_t location) {
  static const ByLocation<Rule> index = indexTables(kEmptyHandTables);
  return isLocation(location) ? index[location] : kNoRules;
}

const std::vector<const EntryRule*>& entryRules(int32_t location) {
  static const ByLocation<EntryRule> index = [] {
    ByLocation<EntryRule> rows;
    addRows(rows, entryRuleTable());
    return rows;
  }();
  return isLocation(location) ? index[location] : kNoEntryRules;
}

// Only compares ids, so an out-of-range location simply finds no row.
const MustFindRow* mustFindRow(int32_t location) {
  for (const MustFindRow& row : mustFindTable())
    if (row.location == location) return &row;
  return nullptr;
}

}  // namespace rules
