#pragma once
// Which rows belong to a location: its item rows, empty-hand rows and entry
// rows, in table order. Built once from the tables listed in registry.cpp.

#include <cstdint>
#include <vector>

#include "logic/rules/rule.h"

namespace rules {

const std::vector<const Rule*>& itemRules(int32_t location);
const std::vector<const Rule*>& emptyHandRules(int32_t location);
const std::vector<const EntryRule*>& entryRules(int32_t location);
// The must-find row of a hidden-object location; nullptr for the others.
const MustFindRow* mustFindRow(int32_t location);

// The tables, one function per file.
const std::vector<Rule>& emptyHandRuleTable();    // empty_hand.cpp
const std::vector<Rule>& codeLockRuleTable();     // code_lock.cpp
const std::vector<Rule>& gateGroundFloorItemRules();  // items_gate_ground_floor.cpp
const std::vector<Rule>& upperFloorItemRules();       // items_upper_floor.cpp
const std::vector<Rule>& groundsItemRules();          // items_grounds.cpp
const std::vector<Rule>& boatHutItemRules();          // items_boat_hut.cpp
const std::vector<Rule>& chapelCatacombsItemRules();  // items_chapel_catacombs.cpp
const std::vector<Rule>& cavesItemRules();            // items_caves.cpp
const std::vector<EntryRule>& entryRuleTable();   // entry_rules.cpp
const std::vector<MustFindRow>& mustFindTable();  // must_find.cpp
// The quest-object pass, by object id: before and after the pick-up.
const std::vector<QuestObjectRule>& questRulesBeforePickUp();  // quest_objects.cpp
const std::vector<QuestObjectRule>& questRulesAfterPickUp();   // quest_objects.cpp
// The maze opening once every piece of its map is found.
const Rule& mazeOpensRule();  // maze_maps.cpp

}  // namespace rules
