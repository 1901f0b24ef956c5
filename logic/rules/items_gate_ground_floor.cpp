// Held items used at the front gate, the front door and on the ground floor.
#include "logic/rules/rule_table.h"

namespace rules {

// Returns the item-use rows for the front gate, front door, road fuse box, garden shed extension,
// right corridor, chessboard, dining room and library. Some rows lean on others: the front door's
// item 2 row needs the flag 0 that the item 1 row sets, clears it again and opens minigame 0,
// whose completion rule opens the main hall; item 14 at the shed extension needs flag 15 and opens
// minigame 5, the fuse box.
const std::vector<Rule>& gateGroundFloorItemRules() {
  // Built on the first call only; the registry keeps pointers to these rows, so the vector must
  // stay as it is for the whole run. In the fuse box pair the first row sets flag 13 and continues
  // with the pliers still held, so on that same press the second row's flag(13) == 1 already
  // holds; the second row carries kElseOfPrevious in its last column.
  static const std::vector<Rule> table = {
      // location, held item, area x; y, conditions, effects in order, ending, release, branch
      {kLocationFrontDoor, item(1), area(695, 780, 382, 429), {},
       {setFlag(0, 1), useUp(1), setHotspot(3, 0), setHotspot(36, 1), hintDone(6), sound(soundInsertObject)}},
      {kLocationFrontDoor, item(2), area(695, 780, 382, 429), {flag(0) == 1},
       {setFlag(0, 0), setFlag(1, 1), setMinigameOpen(0, 1), setHotspot(36, 0), hintDone(7), useUp(2),
        spoofAt(603, 190)}},

      {kLocationFrontGate, item(0), area(380, 457, 425, 485), {},
       {setFlag(2, 1), setAlive(7, 1), useUp(0), setHotspot(0, 0), hintDone(1), sound(soundBricks)}},

      // The pliers take two presses: the first cuts one wire and goes back.
      {kLocationRoadFusebox, item(13), area(641, 756, 377, 491), {flag(13) == 0},
       {setFlag(13, 1), sound(soundCutWires)}, kContinue, kKeepsHeld},
      {kLocationRoadFusebox, item(13), area(641, 756, 377, 491), {flag(13) == 1},
       {setFlag(14, 1), sound(soundCutWires), useUp(13), setHotspot(20, 0), hintDone(12), spoofAt(680, 272)},
       kContinue, kReleases, kElseOfPrevious},

      {kLocationGardenshedExtension, item(14), area(502, 557, 207, 301), {flag(15) == 1},
       {useUp(14), setFlag(16, 1), setHotspot(6, 0), setMinigameOpen(5, 1), sound(soundUseFuse)}},
      {kLocationGardenshedExtension, item(23), area(249, 446, 404, 502), {},
       {useUp(23), setFlag(29, 1), setAlive(20, 1), setHotspot(35, 0), hintDone(69), sound(soundInsertObject)}},
      {kLocationGardenshedExtension, item(44), area(921, 1025, 367, 450), {},
       {useUp(44), setAlive(40, 1), setFlag(54, 1), setHotspot(15, 0), hintDone(33), sound(soundInsertObject)}},

      {kLocationRightCorridor, item(12), area(349, 476, 120, 270), {},
       {setSceneOpen(kLocationBackyard, 1), sound(soundDoorUnlocked), useUp(12), hintDone(24), setHotspot(4, 0)}},

      {kLocationChessboard, item(32), area(449, 848, 170, 464), {},
       {useUp(32), setFlag(41, 1), setAlive(34, 1), setHotspot(42, 0), hintDone(79), sound(soundInsertObject)}},

      {kLocationDiningRoomPresent, item(33), area(955, 1043, 391, 496), {},
       {useUp(33), setFlag(42, 1), setAlive(35, 1), setHotspot(10, 0), hintDone(81), sound(soundCabinetOpen)}},

      {kLocationLibraryCork, item(34), area(493, 563, 278, 320), {},
       {useUp(34), setFlag(43, 1), hintDone(83), sound(soundTakeCork)}},

      {kLocationLibraryGlassCase, item(82), area(450, 790, 165, 497), {},
       {useUp(82), setFlag(92, 1), setAlive(67, 1), setHotspot(58, 0), sound(soundCutGlass)}},
  };
  // A function-local static, so the returned reference stays valid after the call.
  return table;
}

}  // namespace rules
