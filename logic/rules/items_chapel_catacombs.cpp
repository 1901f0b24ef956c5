// Held items used at the chapel and its flower bed, the cemetery gate, the
// river and in the catacombs.
#include "logic/rules/rule_table.h"

namespace rules {

namespace {
constexpr Area kFlowerBed = area(449, 771, 219, 490);
constexpr Area kSwordSlot = area(695, 810, 365, 619);
constexpr Area kSapphireDoor = area(537, 632, 432, 536);
constexpr Area kRubble = area(723, 851, 341, 449);
}  // namespace

const std::vector<Rule>& chapelCatacombsItemRules() {
  static const std::vector<Rule> table = {
      // location, held item, area x; y, conditions, effects in order, ending, release, branch
      // The flower bed in four stages, kept in flag 70: dig (the trowel is
      // kept), clear away object 51 and sow, dig again, water.
      {kLocationChapelFlowers, item(60), kFlowerBed, {flag(70) == 0},
       {released(), setFlag(70, 1), setAlive(51, 1), setHotspot(26, 0), sound(soundUseTrowel)}, kEndWithFlush},
      // While object 51 lies in the bed any item goes back and the press
      // stays for the HUD.
      {kLocationChapelFlowers, kAnyItem, kFlowerBed, {flag(70) == 1, alive(51) == 1}, {released()},
       kEndWithoutFlush},
      {kLocationChapelFlowers, item(65), kFlowerBed, {flag(70) == 1, alive(51) == 0},
       {useUp(65), released(), setFlag(70, 2)}, kEndWithFlush},
      {kLocationChapelFlowers, item(60), kFlowerBed, {flag(70) == 2},
       {useUp(60), released(), setFlag(70, 3), sound(soundUseTrowel), hintDone(116)}, kEndWithFlush},
      {kLocationChapelFlowers, item(70), kFlowerBed, {flag(70) == 3},
       {useUp(70), released(), setAlive(61, 1), sound(soundWin)}, kEndWithFlush},

      {kLocationChapel, item(53), area(844, 1070, 398, 575), {},
       {useUp(53), released(), setAlive(57, 1), setHotspot(30, 0), hintDone(118), sound(soundBucketWater)}},
      {kLocationChapel, item(63), area(287, 402, 428, 577), {},
       {useUp(63), released(), setFlag(73, 1), setHotspot(31, 0), setSceneOpen(kLocationChapelInterior, 1),
        hintDone(113)}},

      // A rose and the two halves of a sword open the gate; the gate sound
      // comes again on every later press with an item.
      {kLocationCemeteryEntrance, item(74), area(183, 289, 359, 582), {},
       {useUp(74), released(), setFlag(79, 1), hintDone(133), sound(soundUseObject)}},
      {kLocationCemeteryEntrance, item(72), kSwordSlot, {},
       {useUp(72), released(), setFlag(80, 1), hintDone(132), sound(soundUseObject)}},
      {kLocationCemeteryEntrance, item(73), kSwordSlot, {},
       {useUp(73), released(), setFlag(81, 1), hintDone(131), sound(soundUseObject)}},
      {kLocationCemeteryEntrance, kAnyItem, kAnywhere, {flags(79, 81) == 1},
       {setSceneOpen(kLocationRiver, 1), setHotspot(51, 0), setHotspot(52, 0), setHotspot(53, 0),
        sound(soundOpenGate)}},

      {kLocationRiver, item(67), area(589, 812, 372, 522), {},
       {useUp(67), released(), setFlag(82, 1), setSceneOpen(kLocationCatacombsEntrance, 1), setHotspot(54, 0),
        hintDone(137), sound(soundUseBoards)}},

      // Three sapphires in any order open the catacombs.
      {kLocationCatacombsEntrance, item(55), kSapphireDoor, {},
       {useUp(55), released(), setFlag(84, 1), sound(soundInsertRuby)}},
      {kLocationCatacombsEntrance, item(59), kSapphireDoor, {},
       {useUp(59), released(), setFlag(85, 1), sound(soundInsertRuby)}},
      {kLocationCatacombsEntrance, item(75), kSapphireDoor, {},
       {useUp(75), released(), setFlag(86, 1), sound(soundInsertRuby)}},
      {kLocationCatacombsEntrance, kAnyItem, kSapphireDoor, {flags(84, 86) == 1},
       {setSceneOpen(kLocationCatacombsHall, 1), setHotspot(55, 0), hintDone(138)}},

      // Dynamite, then the matches (used up here) blow the rubble away.
      {kLocationCatacombsHall, item(78), kRubble, {}, {useUp(78), released(), setFlag(88, 1)}},
      {kLocationCatacombsHall, item(64), kRubble, {flag(88) == 1},
       {useUp(64), released(), setFlag(88, 2), setSceneOpen(kLocationCatacombsRoom2, 1), setHotspot(56, 0),
        explosion(), hintDone(145)}},

      // The magnet fishes out a cross.
      {kLocationCatacombsSewer, item(80), area(566, 639, 294, 370), {},
       {useUp(80), setFlag(89, 0), released(), showMsgBox(79), give(79), guiMode(kMessageBoxView), hintDone(146)}},
  };
  return table;
}

}  // namespace rules
