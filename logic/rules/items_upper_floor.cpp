// Held items used on the upper floor, at the fireplace and at the office
// door's mechanism.
#include "logic/rules/rule_table.h"

namespace rules {

namespace {
constexpr Area kTrophyShelf = area(367, 916, 137, 307);
constexpr Area kRubySocket = area(526, 715, 267, 429);
}  // namespace

const std::vector<Rule>& upperFloorItemRules() {
  static const std::vector<Rule> table = {
      // location, held item, area x; y, conditions, effects in order, ending, release, branch
      {kLocationSecondFloor, item(15), area(487, 797, 472, 572), {},
       {useUp(15), setFlag(17, 1), hintDone(17)}},
      {kLocationSecondFloor, item(16), area(463, 815, 0, 455), {},
       {useUp(16), sound(soundDoorUnlocked), setSceneOpen(kLocationBedroom1, 1), setHotspot(7, 0), hintDone(20)}},

      {kLocationSecondFloorDoor, item(45), area(439, 519, 85, 224), {},
       {useUp(45), setSceneOpen(kLocationBedroom2Present, 1), setFlag(55, 1), setHotspot(17, 0), hintDone(35),
        sound(soundInsertObject)}},

      // The knife's second use (the other is in the greenhouse) uses it up.
      {kLocationSecondFloorPicture, item(11), area(571, 845, 101, 326), {flag(53) == 0},
       {released(), setAlive(39, 1), setFlag(53, 1), sound(soundCutPicture), onlyIf({flag(10) == 0}, {useUp(11)}),
        setHotspot(14, 0)}},

      {kLocationBedroom2Table, item(47), kRubySocket, {},
       {useUp(47), setFlag(57, 1), onlyIf({flag(57) == 1, flag(58) == 1}, {setAlive(8, 1), hintDone(48)}),
        sound(soundInsertRuby)}},
      {kLocationBedroom2Table, item(48), kRubySocket, {},
       {useUp(48), setFlag(58, 1), onlyIf({flag(57) == 1, flag(58) == 1}, {setAlive(8, 1), hintDone(48)}),
        sound(soundInsertRuby)}},

      {kLocationFireplace, item(20), kTrophyShelf, {}, {setFlag(30, 1), useUp(20), sound(soundInsertObject)}},
      {kLocationFireplace, item(21), kTrophyShelf, {}, {setFlag(31, 1), useUp(21), sound(soundInsertObject)}},
      {kLocationFireplace, item(22), kTrophyShelf, {}, {setFlag(32, 1), useUp(22), sound(soundInsertObject)}},
      {kLocationFireplace, item(24), kTrophyShelf, {}, {setFlag(33, 1), useUp(24), sound(soundInsertObject)}},
      {kLocationFireplace, item(25), kTrophyShelf, {}, {setFlag(34, 1), useUp(25), sound(soundInsertObject)}},
      // Sound: the completion runs again on every later press with an item;
      // only the first run revives object 23 (the maze piece behind the
      // fireplace), so a piece already taken never comes back.
      {kLocationFireplace, kAnyItem, kAnywhere, {flags(30, 34) == 1},
       {onlyIf({flag(35) == 0}, {setAlive(23, 1)}), setFlag(35, 1), setHotspot(24, 0), setHotspot(40, 0),
        hintDone(65), sound(soundOpenFireplace), spoofAt(650, 422)}},

      {kLocationOfficeDoorMechanism, item(4), area(268, 358, 221, 312), {},
       {setFlag(4, 1), useUp(4), sound(soundInsertObject)}},
      {kLocationOfficeDoorMechanism, item(5), area(402, 476, 408, 481), {},
       {setFlag(5, 1), useUp(5), sound(soundInsertObject)}},
      {kLocationOfficeDoorMechanism, item(6), area(589, 646, 173, 230), {},
       {setFlag(6, 1), useUp(6), sound(soundInsertObject)}},
      {kLocationOfficeDoorMechanism, item(7), area(754, 827, 303, 377), {},
       {setFlag(7, 1), useUp(7), sound(soundInsertObject)}},
      {kLocationOfficeDoorMechanism, kAnyItem, kAnywhere, {flags(4, 7) == 1},
       {setFlag(8, 1), setSceneOpen(kLocationOfficeDoorMechanism, 0), setSceneOpen(kLocationOffice, 1),
        setHotspot(37, 0), setHotspot(39, 0), hintDone(45), sound(soundGears), fadeBack()}},
  };
  return table;
}

}  // namespace rules
