// The hidden object that each hidden-object location must put on its list,
// by the number of completed visits (level-file order of its objects).
#include "logic/rules/rule_table.h"

namespace rules {

const std::vector<MustFindRow>& mustFindTable() {
  constexpr int32_t _ = kNoMark;
  static const std::vector<MustFindRow> table = {
      // location                          visits 0, 1, 2, 3
      {kLocationCarHiddenObjects,          {28,  0,  _,  _}},
      {kLocationGardenshedHiddenObjects,   { 8,  1,  0,  _}},
      {kLocationKitchenHiddenObjects,      { 1,  0,  2,  _}},
      {kLocationBedroom1HiddenObjects,     {21,  0,  1,  _}},
      {kLocationBoatshedHiddenObjects,     { 1,  2,  0,  _}},
      {kLocationGreenhouseHiddenObjects,   { 0,  6,  1,  _}},
      {kLocationHutHiddenObjects,          { 0, 36,  _,  _}},
      {kLocationBoatHiddenObjects,         { 0,  1,  _,  _}},
      {kLocationBedroom2HiddenObjects,     { 0, 12, 13,  1}},
      {kLocationChapelHiddenObjects,       { 0,  1,  _,  _}},
      {kLocationCatacombsHiddenObjects,    { 0,  _,  _,  _}},
      {kLocationCaveHiddenObjects,         { 0,  _,  _,  _}},
  };
  return table;
}

}  // namespace rules
