// Held items used in the backyard, the greenhouse, the maze, on the beach
// stairs, at the chest, the garden shed's mirror and the piano.
#include "logic/rules/rule_table.h"

namespace rules {

namespace {
constexpr Area kBrambles = area(635, 1092, 362, 594);
constexpr Area kCoatOfArms = area(270, 315, 400, 480);
}  // namespace

const std::vector<Rule>& groundsItemRules() {
  static const std::vector<Rule> table = {
      // location, held item, area x; y, conditions, effects in order, ending, release, branch
      {kLocationBackyard, item(31), area(750, 859, 268, 395), {},
       {setFlag(40, 1), setAlive(32, 1), hintDone(75), useUp(31), setHotspot(12, 0), sound(soundRock),
        spoofAt(804, 351)}},

      // Three axe strokes, counted down in flag 9; the third also opens the way.
      {kLocationGreenhouseEntrance, item(10), kBrambles, {flag(9) > 0},
       {addFlag(9, -1), sound(soundWood)}, kContinue, kKeepsHeld},
      {kLocationGreenhouseEntrance, item(10), kBrambles, {flag(9) == 0},
       {setSceneOpen(kLocationGreenhouse, 1), useUp(10), hintDone(25), setSceneOpen(kLocationKitchenHiddenObjects, 1),
        setHotspot(13, 0)}},

      // With the knife held any press here closes hotspot 5. That row comes
      // first because it must run whether or not the stone row releases the
      // knife; neither row reads what the other writes.
      {kLocationGreenhouse, item(11), kAnywhere, {hotspotActive(5) == 1}, {setHotspot(5, 0)}, kContinue, kKeepsHeld},
      {kLocationGreenhouse, item(11), area(786, 832, 341, 380), {flag(10) == 1},
       {setFlag(10, 0), released(), hintDone(28), sound(soundKnifeOnStone), onlyIf({flag(53) == 1}, {useUp(11)}),
        setAlive(6, 1)}},

      {kLocationMazeEntrance, item(17), kCoatOfArms, {}, {setFlag(20, 1), useUp(17), sound(soundInsertObject)}},
      {kLocationMazeEntrance, item(18), kCoatOfArms, {}, {setFlag(21, 1), useUp(18), sound(soundInsertObject)}},
      {kLocationMazeEntrance, kAnyItem, kAnywhere, {flag(20) == 1, flag(21) == 1, flag(22) == 0},
       {setFlag(22, 1), setAlive(4, 1), setHotspot(41, 0), spoofAt(344, 438), hintDone(43)}},

      {kLocationSewer, item(35), area(481, 797, 191, 504), {},
       {setFlag(44, 2), setAlive(38, 1), setAlive(73, 1), setSceneOpen(kLocationGreenhouseHiddenObjects, 1),
        hintDone(87), useUp(35), setHotspot(49, 0)}},
      {kLocationSewer, item(37), area(481, 797, 191, 370), {flag(44) == 2},
       {setFlag(45, 1), setAlive(37, 1), hintDone(91), useUp(37)}, kContinue, kReleases, kElseOfPrevious},

      {kLocationBeachStairs, item(3), area(661, 867, 338, 429), {}, {setFlag(56, 1), useUp(3), hintDone(38)}},
      {kLocationBeachStairs, item(49), area(1006, 1166, 256, 543), {}, {setFlag(59, 1), useUp(49), hintDone(39)}},

      {kLocationOutsideChest, item(19), area(547, 725, 79, 253), {}, {setFlag(27, 1), useUp(19), sound(soundInsert)}},

      // The tweezers yield maze piece 4, filed on the maze page.
      {kLocationGardenshedMirror, item(26), area(649, 731, 293, 327), {flag(36) == 0},
       {hintDone(72), setFlag(36, 1), released(), mazeStep(4), particlesAt(700, 315), setHotspot(9, 0),
        sound(soundAddNote), useUp(26)}},

      // Four piano keys in any order; the fourth opens the piano.
      {kLocationPiano, items(27, 30), area(448, 849, 399, 506), {},
       {useUpHeldItem(), released(), addFlag(39, 1),
        onlyIf({flag(39) == 4}, {setAlive(29, 1), hintDone(58), sound(soundPiano), spoofAt(694, 257)})},
       kEndWithFlush},
  };
  return table;
}

}  // namespace rules
