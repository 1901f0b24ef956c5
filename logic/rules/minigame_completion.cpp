/*
 * Maps each minigame id to the progress changes that follow when it is solved, and applies them
 * through the interpreter. completeMinigame searches the static table one row at a time and runs
 * the matching row's effects in their listed order. Ids without a row, such as 4, change nothing
 * and report false. Because the order is kept, the safe's row opens the safe room before fadeTo
 * leads into it, and rows 9 and 13 show and give their item before fading back.
 */
#include "logic/rules/minigame_completion.h"

#include "logic/locations.h"

namespace rules {

using enum SoundEffect;

// Each id appears in one row only; a second row for the same id would never run, since the search
// stops at the first match.
const std::vector<MinigameCompletion>& minigameCompletionTable() {
  // Built once on first use and never changed afterwards, so callers may keep the reference.
  static const std::vector<MinigameCompletion> table = {
      // minigame, effects in order
      {0,  // front door
       {setSceneOpen(kLocationMainHall, 1), setMinigameOpen(0, 0), setHotspot(2, 0), setFlag(19, 1), hintDone(8),
        fadeBack(), sound(soundWin)}},
      {1,  // office shelves
       {setSceneOpen(kLocationLibrary, 1), setMinigameOpen(1, 0), setFlag(28, 1), hintDone(50), fadeBack(),
        sound(soundWin)}},
      {2,  // gate
       {setMinigameOpen(2, 0), setFlag(3, 1), setSceneOpen(kLocationFrontDoor, 1), setHotspot(1, 0), fadeBack(),
        hintDone(3), sound(soundWin)}},
      {3,  // kitchen
       {setMinigameOpen(3, 0), setFlag(38, 1), setAlive(28, 1), setHotspot(38, 0), hintDone(54), fadeBack(),
        sound(soundWin)}},
      {5,  // fuse box
       {setMinigameOpen(5, 0), setFlag(18, 2), setSceneOpen(kLocationRightCorridor, 1),
        setSceneOpen(kLocationLeftCorridor, 1), setSceneOpen(kLocationStaircase, 1), setSceneOpen(kLocationPiano, 1),
        hintDone(14), fadeBack(), dialogue(4), sound(soundWin)}},
      {6,  // beach rings
       {setMinigameOpen(6, 0), setSceneOpen(kLocationCave, 1), hintDone(153), setObjective(16, 0),
        setObjective(17, 1), setFlag(109, 1), journalNotice(), fadeBack(), sound(soundWin)}},
      {7,  // codex
       {setMinigameOpen(7, 0), hintDone(93), setObjective(6, 0), setObjective(7, 1), journalNotice(),
        setSceneOpen(kLocationBedroom2HiddenObjects, 1), fadeBack(), sound(soundWin)}},
      {8,  // towers
       {setMinigameOpen(8, 0), setFlag(72, 1), setAlive(56, 1), fadeBack(), sound(soundWin)}},
      {9,  // picture puzzle
       {setMinigameOpen(9, 0), hintDone(120), showMsgBox(62), give(62), guiMode(kMessageBoxView), fadeBack(),
        sound(soundWin)}},
      {10,  // seasons
       {hintDone(147), setMinigameOpen(10, 0), setSceneOpen(kLocationCatacombsHiddenObjects, 1), setFlag(90, 0),
        setHotspot(57, 0), fadeBack(), sound(soundWin)}},
      {11,  // memory pairs
       {setMinigameOpen(11, 0), setSceneOpen(kLocationTomb, 1), setFlag(91, 1), hintDone(149), fadeBack(),
        sound(soundWin)}},
      {12,  // safe
       {setMinigameOpen(12, 0), setSceneOpen(kLocationSafeRoom, 1), hintDone(158), fadeTo(kLocationSafeRoom),
        sound(soundWin)}},
      {13,  // laboratory
       {setMinigameOpen(13, 0), hintDone(170), showMsgBox(95), give(95), guiMode(kMessageBoxView), fadeBack(),
        sound(soundWin)}},
  };
  // Also reached through completeMinigame on every call, which costs no rebuild after the first.
  return table;
}

// A linear scan over the rows: the first row whose id equals `minigame` has all its effects
// applied, in order, and the search ends there.
bool completeMinigame(Interpreter& interpreter, int32_t minigame) {
  for (const MinigameCompletion& rule : minigameCompletionTable()) {
    if (rule.minigame != minigame) continue;
    interpreter.applyAll(rule.effects);
    return true;
  }
  // Also the result for negative or unknown ids; the interpreter is left untouched.
  return false;
}

}  // namespace rules
