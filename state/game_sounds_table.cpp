/*
 * Pairs every TGameSounds effect and music field with its file name in "sounds", as member
 * pointers through which loadSounds, loadMenuMusic and loadMusic store what they decode and which
 * preloadMenuSounds reads for its file list. The effect table is sized by kEffectCount (50). A
 * brace list with more entries does not compile, and one with fewer leaves its trailing entries
 * with a null field and a null file. Adding an effect therefore means a new field, a new entry
 * here and a raised count, all three together.
 */
#include "state/game_sounds.h"

using S = TGameSounds;

// Entries are decoded and assigned in this order. It matches the field declaration order, but
// nothing depends on that because each entry names its own field.
const TSoundFile kEffectFiles[kEffectCount] = {
    // field                     file
    {&S::soundSteps,             "footsteps_on_hollow_wooden_surface.wav"},
    {&S::soundDoorUnlocked,      "keys_lock_or_unlock_shed_door_004.wav"},
    {&S::soundBricks,            "bricks.ogg"},
    {&S::soundInsertObject,      "insertObject.ogg"},
    {&S::soundCabinetOpen,       "cabinetOpen.ogg"},
    {&S::soundInsertRuby,        "insertRuby.ogg"},
    {&S::soundRock,              "rockHitStone.ogg"},
    {&S::soundWood,              "wood.wav"},
    {&S::soundOpenChest,         "openChest.ogg"},
    {&S::soundCutPicture,        "cutPicture.ogg"},
    {&S::soundUseMatches,        "useMatches.ogg"},
    {&S::soundUseSaw,            "useSaw.ogg"},
    {&S::soundCutGlass,          "cutGlass.ogg"},
    {&S::soundBucketWater,       "bucketWithWater.ogg"},
    {&S::soundUseTrowel,         "useTrowel.ogg"},
    {&S::soundUseFishingRod,     "useFishingRod.ogg"},
    {&S::soundOpenFusebox,       "openFusebox.ogg"},
    {&S::soundCutWires,          "cutWires.ogg"},
    {&S::soundClickDigit,        "clickDigit.ogg"},
    {&S::soundClickMg,           "clickMg.ogg"},
    {&S::soundClickOnButtonMg,   "clickOnButtonMg.ogg"},
    {&S::soundClickCodex,        "clickCodexMg.ogg"},
    {&S::soundPortal,            "portal.ogg"},
    {&S::soundUseBoards,         "useBoards.ogg"},
    {&S::soundUseKeyChest,       "useKeyChest.ogg"},
    {&S::soundUseNewspaper,      "useNewspaper.ogg"},
    {&S::soundGears,             "gears.ogg"},
    {&S::soundTakeCork,          "takeCork.ogg"},
    {&S::soundUseFuse,           "useFuse.ogg"},
    {&S::soundKnifeOnStone,      "knifeOnStone.ogg"},
    {&S::soundInsert,            "insert.ogg"},
    {&S::soundCutCloth,          "cutCloth.ogg"},
    {&S::soundOpenGate,          "openGate.ogg"},
    {&S::soundUseObject,         "useObject.ogg"},
    {&S::soundExplosion,         "explosion.ogg"},
    {&S::soundWrong,             "wrong.ogg"},
    {&S::soundOpenTrapDoor,      "openTrapDoor.ogg"},
    {&S::soundOpenFireplace,     "openFireplace.ogg"},
    {&S::soundPiano,             "piano.ogg"},
    {&S::soundObjectClicked,     "objectClicked.ogg"},
    {&S::soundClick,             "click1.wav"},
    {&S::soundHint,              "hint.ogg"},
    {&S::soundGrab,              "itempick2.wav"},
    {&S::soundTurnPage,          "turnPage.ogg"},
    {&S::soundOpenMap,           "openMap.ogg"},
    {&S::soundCloseMap,          "closeMap.ogg"},
    {&S::soundOpenJournal,       "openJournal.ogg"},
    {&S::soundInventory,         "inventory.ogg"},
    {&S::soundAddNote,           "journalAddNote.ogg"},
    {&S::soundWin,               "winmg.ogg"},
};

// Music tracks: field, file (track number 0 is the menu).
const TSoundFile kMenuMusicFile = {&S::musicSound0, "music0.ogg"};
// Only the two in-game tracks, loaded by loadMusic. playMusicOnChannel picks musicSound1 for track
// 1 and musicSound2 for track 2, and the menu track of kMenuMusicFile for any other number.
const TSoundFile kGameMusicFiles[2] = {
    {&S::musicSound1, "music1_1.ogg"},  // track 1
    {&S::musicSound2, "music2_2.ogg"},  // track 2
};
