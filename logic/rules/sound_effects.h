#pragma once
// The sound effects a rule can play, by the names of their TGameSounds
// fields and in the order of the game's effect table.

#include <cstdint>

namespace rules {

enum class SoundEffect : int32_t {
  soundSteps, soundDoorUnlocked, soundBricks, soundInsertObject, soundCabinetOpen,
  soundInsertRuby, soundRock, soundWood, soundOpenChest, soundCutPicture,
  soundUseMatches, soundUseSaw, soundCutGlass, soundBucketWater, soundUseTrowel,
  soundUseFishingRod, soundOpenFusebox, soundCutWires, soundClickDigit, soundClickMg,
  soundClickOnButtonMg, soundClickCodex, soundPortal, soundUseBoards, soundUseKeyChest,
  soundUseNewspaper, soundGears, soundTakeCork, soundUseFuse, soundKnifeOnStone,
  soundInsert, soundCutCloth, soundOpenGate, soundUseObject, soundExplosion,
  soundWrong, soundOpenTrapDoor, soundOpenFireplace, soundPiano, soundObjectClicked,
  soundClick, soundHint, soundGrab, soundTurnPage, soundOpenMap,
  soundCloseMap, soundOpenJournal, soundInventory, soundAddNote, soundWin,
};

}  // namespace rules
