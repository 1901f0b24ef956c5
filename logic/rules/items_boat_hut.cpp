// Held items used at the clock, the spyglass, the boat engine, the hut, its
// chest, the pontoon and the hut table.
#include "logic/rules/rule_table.h"

namespace rules {

namespace {
constexpr Area kEngine = area(440, 835, 182, 468);
constexpr Area kHutLamp = area(940, 1009, 37, 159);
constexpr Area kRingHandles = area(976, 1172, 428, 570);
constexpr Area kChestCloth = area(762, 862, 280, 339);
constexpr Area kChestLocks = area(430, 608, 236, 368);
constexpr Area kPontoonBoards = area(456, 823, 113, 447);
constexpr Area kHutTable = area(409, 847, 149, 564);
}  // namespace

const std::vector<Rule>& boatHutItemRules() {
  static const std::vector<Rule> table = {
      // location, held item, area x; y, conditions, effects in order, ending, release, branch
      {kLocationClock, item(51), area(396, 815, 109, 470), {},
       {useUp(51), released(), setFlag(62, 1), setAlive(44, 1), setHotspot(21, 0)}, kEndWithFlush},

      {kLocationSpyglass, item(50), area(439, 841, 131, 538), {},
       {useUp(50), released(), setFlag(61, 1), setHotspot(16, 0), hintDone(95), setFlag(47, 1), sound(soundWin),
        setObjective(7, 0), setObjective(8, 1), journalNotice()},
       kEndWithFlush},

      // The four engine parts in any order, then the canister. Inside the
      // engine every press ends here; an item nobody takes stays held.
      {kLocationBoatEngine, item(40), kEngine, {}, {setFlag(48, 1), useUp(40), released(), sound(soundUseObject)},
       kEndWithFlush},
      {kLocationBoatEngine, item(41), kEngine, {}, {setFlag(49, 1), useUp(41), released(), sound(soundUseObject)},
       kEndWithFlush},
      {kLocationBoatEngine, item(42), kEngine, {}, {setFlag(50, 1), useUp(42), released(), sound(soundUseObject)},
       kEndWithFlush},
      {kLocationBoatEngine, item(43), kEngine, {}, {setFlag(51, 1), useUp(43), released(), sound(soundUseObject)},
       kEndWithFlush},
      // Parts missing: the canister goes back and the press stays for the HUD.
      {kLocationBoatEngine, item(39), kEngine, {anyOfFlags(48, 51) == 0},
       {caption("Ich brauche noch einige Teile, ehe ich das Benzin einfüllen kann."), released()}, kEndWithoutFlush},
      {kLocationBoatEngine, item(39), kEngine, {},
       {setFlag(52, 1), useUp(39), released(), caption("Das Boot ist jetzt bereit."),
        setSceneOpen(kLocationBoat, 1), setObjective(9, 0), setObjective(10, 1), hintDone(103), journalNotice(),
        sound(soundWin)},
       kEndWithFlush, kReleases, kElseOfPrevious},
      {kLocationBoatEngine, kAnyItem, kEngine, {}, {}, kEndWithFlush, kKeepsHeld},

      {kLocationOutsideHut, item(52), area(470, 553, 436, 510), {},
       {useUp(52), released(), setFlag(64, 0), setAlive(47, 1), setHotspot(22, 0), hintDone(107), spoofAt(536, 462)},
       kEndWithFlush},
      {kLocationOutsideHut, item(54), area(902, 1005, 212, 417), {},
       {useUp(54), released(), setSceneOpen(kLocationInsideHut, 1), setHotspot(25, 0), hintDone(110),
        sound(soundDoorUnlocked)},
       kEndWithFlush},

      // The fishing rod brings up the hut key.
      {kLocationHutWindow, item(56), area(559, 836, 216, 421), {},
       {useUp(56), released(), setFlag(65, 0), setHotspot(23, 0), hintDone(109), sound(soundUseFishingRod),
        showMsgBox(54), give(54), guiMode(kMessageBoxView)},
       kEndWithFlush},

      // The lamp, then the matches (kept for the catacombs).
      {kLocationInsideHut, item(57), kHutLamp, {}, {useUp(57), released(), setFlag(69, 1), sound(soundUseObject)},
       kEndWithFlush},
      {kLocationInsideHut, item(64), kHutLamp, {flag(69) == 1},
       {released(), setFlag(78, 1), setAlive(60, 1), sound(soundUseMatches), setHotspot(60, 0), hintDone(129)},
       kEndWithFlush},
      {kLocationInsideHut, item(61), kRingHandles, {}, {useUp(61), released(), setFlag(74, 1)}},
      {kLocationInsideHut, item(62), kRingHandles, {}, {useUp(62), released(), setFlag(75, 1)}},
      // Sound: the completion runs again on every later press with an item
      // at the handles; only the first run (hotspot 32 still active) revives
      // object 77, so the page it holds is never taken twice.
      {kLocationInsideHut, kAnyItem, kRingHandles, {flags(74, 75) == 1},
       {onlyIf({hotspotActive(32) == 1}, {setAlive(77, 1)}), setSceneOpen(kLocationHutChest, 1),
        setHotspot(32, 0), hintDone(121), spoofAt(1066, 478)}},

      {kLocationHutChest, item(68), kChestCloth, {},
       {useUp(68), released(), setFlag(83, 1), setAlive(62, 1), setHotspot(50, 0), sound(soundCutCloth)}},
      {kLocationHutChest, item(69), kChestLocks, {}, {useUp(69), released(), setFlag(76, 1), sound(soundUseKeyChest)}},
      {kLocationHutChest, item(71), kChestLocks, {}, {useUp(71), released(), setFlag(77, 1), sound(soundUseKeyChest)}},
      // Sound: as at the handles, only the first completion (hotspot 33
      // still active) revives object 59.
      {kLocationHutChest, kAnyItem, kChestLocks, {flags(76, 77) == 1},
       {onlyIf({hotspotActive(33) == 1}, {setAlive(59, 1)}), setHotspot(33, 0)}},

      // The saw works once hotspot 29 is active; before, it stays held.
      {kLocationPontoon, item(58), kPontoonBoards, {hotspotActive(29) == 0}, {}, kEndWithFlush, kKeepsHeld},
      {kLocationPontoon, item(58), kPontoonBoards, {},
       {useUp(58), released(), hintDone(135), showMsgBox(67), give(67), guiMode(kMessageBoxView), setFlag(71, 1),
        setHotspot(29, 0), sound(soundUseSaw)},
       kEndWithFlush, kReleases, kElseOfPrevious},

      // Rod, sulphur, fuse: in this order only, counted in flag 87.
      {kLocationHutTable, item(77), kHutTable, {}, {useUp(77), released(), setFlag(87, 1), sound(soundUseObject)}},
      {kLocationHutTable, item(66), kHutTable, {flag(87) == 1},
       {useUp(66), released(), setFlag(87, 2), sound(soundUseObject)}},
      {kLocationHutTable, item(76), kHutTable, {flag(87) == 2},
       {useUp(76), released(), setFlag(87, 3), sound(soundUseObject), setAlive(64, 1)}},
  };
  return table;
}

}  // namespace rules
