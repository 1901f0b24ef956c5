// What happens on arrival in a location through a fade: first visits,
// objectives moving on, places opening, dialogue lines. Every row whose
// conditions hold runs, in table order.
#include "logic/rules/rule_table.h"

namespace rules {

// Returns the arrival rows. A later row sees what earlier rows changed on the same arrival, so
// their order matters. Each objective row clears objective n and activates n + 1, guarded by
// objective n being active, so it fires once and the next link waits for a later arrival.
const std::vector<EntryRule>& entryRuleTable() {
  // Built on the first call and shared after that. Flag 66 links the dining rooms: the past room
  // plays dialogue 12 and sets it to 1, and only then does the present room play dialogue 16 and
  // set it to 2. Going to the present room first plays nothing there.
  static const std::vector<EntryRule> table = {
      // location, conditions, effects in order
      {kLocationMainHall, {flag(18) == 0},
       {setFlag(18, 1), setHotspot(6, 1), setHotspot(8, 0), setHotspot(34, 0), hintDone(9),
        caption("Ich sehe kaum die Hand vor Augen. Irgendwo muss doch das Licht angehen."), pageStep(3),
        journalNotice(), setObjective(0, 0), setObjective(1, 1)}},
      // The row above leaves flag 18 at 1, so this one is its else branch.
      {kLocationMainHall, {flag(18) == 2, objectiveActive(1) == 1},
       {setObjective(1, 0), setObjective(2, 1), journalNotice(), dialogue(6)}},
      {kLocationDiningRoomPresent, {tutorialTimeShow() == 0}, {showTutorial(7), setTutorialTimeShow(1)}},
      {kLocationDiningRoomPresent, {flag(66) == 1}, {dialogue(16), setFlag(66, 2)}},
      {kLocationDiningRoomPast, {flag(66) == 0}, {dialogue(12), setFlag(66, 1)}},
      {kLocationOfficeDoorMechanism, {objectiveActive(2) == 1},
       {setObjective(2, 0), setObjective(3, 1), journalNotice(), hintDone(27)}},
      {kLocationOffice, {flag(67) == 0}, {dialogue(18), setFlag(67, 1)}},
      {kLocationBoatshed, {}, {setMapLocation(0)}},
      {kLocationBoat, {},
       {setMapLocation(1),
        onlyIf({objectiveActive(10) == 1}, {setObjective(10, 0), setObjective(11, 1), journalNotice(), dialogue(26),
                                            hintDone(104), setMusicProgress(2)})}},
      {kLocationSewer, {flag(44) == 0}, {setFlag(44, 1), setSceneOpen(kLocationCarHiddenObjects, 1), hintDone(85)}},
      {kLocationCemeteryEntrance, {objectiveActive(11) == 1}, {setObjective(11, 0), setObjective(12, 1), journalNotice()}},
      {kLocationBoatEngine, {objectiveActive(8) == 1}, {setObjective(8, 0), setObjective(9, 1), journalNotice()}},
      {kLocationRiver, {objectiveActive(12) == 1}, {setObjective(12, 0), setObjective(13, 1), journalNotice()}},
      {kLocationCatacombsHall, {objectiveActive(13) == 1}, {setObjective(13, 0), setObjective(14, 1), journalNotice()}},
      {kLocationCatacombsSewer, {sceneOpen(kLocationBoatHiddenObjects) == 0, sceneVisited(kLocationBoatHiddenObjects) == 1},
       {setSceneOpen(kLocationBoatHiddenObjects, 1)}},
      {kLocationCaveTunnel1, {flag(101) == 0},
       {setFlag(101, 1), setSceneOpen(kLocationGardenshedHiddenObjects, 1), setSceneOpen(kLocationBoatshedHiddenObjects, 1),
        hintDone(155)}},
      {kLocationDrawers, {flag(102) == 0},
       {setFlag(102, 1), setSceneOpen(kLocationBedroom1HiddenObjects, 1), setSceneOpen(kLocationBedroom2HiddenObjects, 1),
        hintDone(161)}},
      {kLocationMachineRoom, {objectiveActive(18) == 1}, {setObjective(18, 0), setObjective(19, 1), journalNotice()}},
      {kLocationFinale, {}, {dialogue(30)}},
  };
  // The boatshed, boat and finale rows have no conditions, so they run on every arrival; dialogue
  // 30 starts again each time. On the boat, the onlyIf inside the row moves objective 10 on once,
  // while the map location is set every time.
  return table;
}

}  // namespace rules
