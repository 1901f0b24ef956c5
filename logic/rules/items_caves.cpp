// Held items used in the caves: the two tunnels, the drawers' lamps and the
// three crystals of the machine room.
#include "logic/rules/rule_table.h"

namespace rules {

namespace {
constexpr Area kPistonWheel = area(655, 825, 450, 542);
constexpr Area kTorchHolder = area(222, 286, 351, 439);
constexpr Area kLampSockets = area(450, 781, 0, 251);
constexpr Area kCrystalSockets = area(422, 924, 164, 541);
}  // namespace

const std::vector<Rule>& cavesItemRules() {
  static const std::vector<Rule> table = {
      // location, held item, area x; y, conditions, effects in order, ending, release, branch
      // Piston and wheel in any order; then the torch (flag 94 drops to 0).
      {kLocationCaveTunnel1, item(89), kPistonWheel, {},
       {useUp(89), setFlag(95, 1), released(), sound(soundUseObject)}},
      {kLocationCaveTunnel1, item(87), kPistonWheel, {},
       {useUp(87), setFlag(96, 1), released(), sound(soundUseObject)}},
      {kLocationCaveTunnel1, item(88), kTorchHolder, {flag(94) == 0},
       {useUp(88), setFlag(97, 1), released(), setAlive(68, 1), hintDone(165), sound(soundUseObject),
        setHotspot(43, 0), setHotspot(44, 0)}},
      {kLocationCaveTunnel1, kAnyItem, kAnywhere, {flags(95, 96) == 1},
       {setFlag(94, 0), setHotspot(45, 0), setHotspot(46, 0), setHotspot(47, 0), setHotspot(43, 1),
        setSceneOpen(kLocationCaveTunnel2, 1), hintDone(157)}},

      {kLocationCaveTunnel2, item(95), area(219, 304, 265, 413), {},
       {useUp(95), setFlag(108, 1), setSceneOpen(kLocationMachineRoom, 1), hintDone(171), released(),
        sound(soundWin)}},

      {kLocationDrawers, item(85), kLampSockets, {}, {useUp(85), setFlag(98, 1), released(), sound(soundUseObject)}},
      {kLocationDrawers, item(86), kLampSockets, {}, {useUp(86), setFlag(99, 1), released(), sound(soundUseObject)}},
      // Sound: the completion runs again on every later press with an item
      // here; only the first run (flag 100 still 0) revives objects 69 and
      // 70, so what was taken from the drawers never comes back.
      {kLocationDrawers, kAnyItem, kAnywhere, {flags(98, 99) == 1},
       {onlyIf({flag(100) == 0}, {setAlive(69, 1), setAlive(70, 1)}), setFlag(100, 1), setHotspot(48, 0),
        setHotspot(49, 0), hintDone(167), spoofAt(633, 409)}},

      // Three crystals in any order; the third starts the final dialogue.
      {kLocationMachineRoom, item(38), kCrystalSockets, {},
       {useUp(38), setFlag(103, 1), released(), sound(soundInsertRuby)}},
      {kLocationMachineRoom, item(94), kCrystalSockets, {},
       {useUp(94), setFlag(104, 1), released(), sound(soundInsertRuby)}},
      {kLocationMachineRoom, item(81), kCrystalSockets, {},
       {useUp(81), setFlag(105, 1), released(), sound(soundInsertRuby)}},
      {kLocationMachineRoom, kAnyItem, kCrystalSockets, {flags(103, 105) == 1},
       {setFlag(106, 1), setFlag(107, 1), dialogue(28)}},
  };
  return table;
}

}  // namespace rules
