// Presses with an empty hand on the special areas of the locations. The code
// lock of the outside chest has its own table (code_lock.cpp).
#include "logic/rules/rule_table.h"

namespace rules {

// Returns the rows for empty-hand presses, one per special area. Most rows test a flag that their
// own effects then change, so each fires once: flag 37 goes from 0 to 1, and flag 17 steps from 1
// to 2 to 3 over two presses on two areas of the second floor. The two boatshed rows overlap in x
// from 753 to 941 but need flag 47 at 0 and at 1, so at most one of them fires on a press.
const std::vector<Rule>& emptyHandRuleTable() {
  // A function-local static, built on the first call. Later calls return the same vector, so the
  // reference stays valid for the whole run. Inside an area(350, 396, 380, 466), x is checked
  // against the layout minus the screen offset, with the edges left out: with an offset of 0, x
  // runs from 351 to 395 and y from 381 to 465.
  static const std::vector<Rule> table = {
      // location, held, area x; y, conditions, effects in order, ending
      {kLocationRoadCar, kEmptyHand, area(350, 396, 380, 466),
       {sceneOpen(kLocationRoadFusebox) == 0, flag(18) == 1},
       {setFlag(11, 1), setSceneOpen(kLocationRoadFusebox, 1), hintDone(11), sound(soundOpenFusebox), flushMouse()},
       kContinue},
      {kLocationGardenshedExtension, kEmptyHand, area(427, 587, 152, 375),
       {flag(15) == 0, flag(18) == 1},
       {sound(soundOpenFusebox), setFlag(15, 1)},
       kEndWithoutFlush},
      {kLocationDiningRoomPast, kEmptyHand, area(345, 380, 132, 212),
       {flag(37) == 0},
       {setFlag(37, 1), setAlive(26, 1), setHotspot(28, 0)},
       kEndWithFlush},
      {kLocationRoadFusebox, kEmptyHand, area(640, 725, 180, 360),
       {flag(12) == 0},
       {onlyIf({flag(14) == 1},
               {setFlag(12, 1), sound(soundGrab), updateTheHintSystem(14), showMsgBox(14), give(14),
                guiMode(kMessageBoxView)}),
        flushMouse()},
       kContinue},
      {kLocationSecondFloor, kEmptyHand, area(464, 494, 182, 216),
       {flag(17) == 1},
       {setFlag(17, 2), hintDone(18)},
       kEndWithFlush},
      {kLocationSecondFloor, kEmptyHand, area(487, 797, 472, 572),
       {flag(17) == 2},
       {setFlag(17, 3), setAlive(12, 1), sound(soundUseNewspaper)},
       kEndWithFlush},
      {kLocationBeachStairs, kEmptyHand, area(1008, 1164, 379, 545),
       {flag(56) == 1, flag(59) == 1},
       {setFlag(56, 0), setFlag(60, 1), setHotspot(18, 0), setHotspot(19, 0), setSceneOpen(kLocationBeach, 1),
        setSceneOpen(kLocationCaveEntrance, 1), setSceneOpen(kLocationBoatshed, 1), hintDone(40)},
       kEndWithoutFlush},
      {kLocationBoatshed, kEmptyHand, area(640, 941, 354, 573),
       {flag(47) == 0},
       {caption("Ich muss jetzt nirgendwohin segeln.")},
       kEndWithoutFlush},
      {kLocationBoatshed, kEmptyHand, area(753, 941, 354, 573),
       {flag(47) == 1, anyOfFlags(48, 51) == 0},
       {caption("Ich muss den Motor reparieren, dann kann ich ihn anlassen.")},
       kEndWithoutFlush},
      {kLocationBoatEngine, kEmptyHand, kAnywhere,
       {flag(47) == 1, flag(93) == 0},
       {setSceneOpen(kLocationBedroom2HiddenObjects, 1), setSceneOpen(kLocationKitchenHiddenObjects, 1),
        setSceneOpen(kLocationBedroom1HiddenObjects, 1), setSceneOpen(kLocationBoatshedHiddenObjects, 1),
        setSceneOpen(kLocationGreenhouseHiddenObjects, 1), hintDone(96), setFlag(93, 1)},
       kContinue},
      {kLocationInsideHut, kEmptyHand, area(645, 844, 535, 603),
       {flag(68) == 0},
       {setFlag(68, 1), setAlive(49, 1), setHotspot(27, 0), sound(soundOpenTrapDoor)},
       kEndWithFlush},
  };
  // The fusebox row flushes the press whenever flag 12 is still 0, but takes item 14 only when
  // flag 14 is 1. The boat-engine row fires on any empty-hand press there until flag 93 is set,
  // opening the five hidden-object scenes once.
  return table;
}

}  // namespace rules
