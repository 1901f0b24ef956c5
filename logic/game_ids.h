#pragma once
// Sizes of the model's id spaces: every array of TGameLogic is indexed by its
// id, from 0 to the count minus 1.

#include <cstdint>

constexpr int32_t kNumberOfLocations = 86;       // location ids, logicScene
constexpr int32_t kNumberOfMinigames = 14;       // minigame ids, logicMinigame (4 has no minigame)
constexpr int32_t kNumberOfQuestObjects = 79;    // quest-object ids, logicObject
constexpr int32_t kNumberOfInventoryItems = 96;  // inventory item ids, InvetoryObject
constexpr int32_t kNumberOfFlags = 150;          // flag indexes, logicFlag
constexpr int32_t kNumberOfMazePieces = 9;       // journalMazeItem
constexpr int32_t kNumberOfJournalPages = 16;    // journal page ids, logicJournal
constexpr int32_t kNumberOfObjectives = 20;      // objective ids, logicObjective
constexpr int32_t kNumberOfHotspots = 90;        // hotspot logic ids, logicHotspot
constexpr int32_t kNumberOfHintRows = 172;       // hint rows, logicHint

constexpr int32_t kNoItem = -1;        // objectId / returnObjectId: no item
constexpr int32_t kNoLocation = -1;    // previousScene before the first move
constexpr int32_t kNoPage = -1;        // pageNumber of a page not yet taken
constexpr int32_t kNoPortrait = -1;    // character of a page without portrait

constexpr int32_t kMinigameWithoutGame = 4;  // the one minigame id that has no minigame

// currentSceneType values; a level file gives one of the three location types.
constexpr int32_t kSceneTypeAdventure = 0;
constexpr int32_t kSceneTypeMinigame = 1;
constexpr int32_t kSceneTypeHiddenObject = 2;
constexpr int32_t kSceneTypeAdventureBack = 3;
