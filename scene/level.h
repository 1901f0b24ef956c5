#pragma once
// The level data of a location as its level file "levels\level<id>.xml"
// describes it: the scene's own fields and its records. TScene is made of it.
//
// parseDoc reads a file into a fresh level and takes it over only when the
// whole file could be read; otherwise nothing changes and it reports the
// failure. A level needs a valid "SceneInfo" record. Each record is checked
// against the game's id ranges where the game reads its values: a hotspot's
// MoveTo only on an exit, its MoveToMinigame only on a minigame entry; a
// hotspot's NavIcon, a location's BackInTime and a Hospot's sceneID are kept
// as written: an icon outside the cursor shapes draws nothing, a way back
// outside the locations acts as "null", a marker of no location is never
// drawn. A record that fails is left out with a log line naming the file, the
// record and the field.

#include <cstdint>
#include <string>
#include <vector>

#include "logic/game_ids.h"  // sceneType: kSceneTypeAdventure, ...HiddenObject, ...AdventureBack
#include "platform/xml.h"
#include "scene/scene_cyclers.h"
#include "scene/scene_records.h"

// parseDoc results: read; not read, for there is no level file; not read,
// for the file is there but cannot be used (it does not read or parse, is
// over kXmlMaxFileBytes, or holds no valid SceneInfo).
inline constexpr int32_t kLevelRead = 0;
inline constexpr int32_t kLevelNotRead = -1;
inline constexpr int32_t kLevelUnusable = -2;
// Parse method results.
inline constexpr int32_t kRecordStored = 0;
inline constexpr int32_t kRecordSkipped = -1;


// Animation slots of a scene: strips (anim) and numbered files (anim2).
inline constexpr int32_t kNumberOfAnimSlots = 9;
inline constexpr int32_t kNumberOfAnim2Slots = 12;

// Records of one kind read from a file at most; more are left out.
inline constexpr int32_t kMaxRecordsPerKind = 1000;
// Layout coordinates and sizes a record may give (far beyond the screen),
// and the largest drawing scale of a placed animation.
inline constexpr int32_t kMaxLevelCoordinate = 100000;
inline constexpr float kMaxLevelScale = 100.0f;

class TLevel {
public:
  // Reads "levels\" + fileName. kLevelRead, or kLevelNotRead or
  // kLevelUnusable with the level data unchanged.
  int32_t parseDoc(const std::string& fileName);

  // One record each, written at the kind's fill cursor (parseSceneInfo into
  // the scene's own fields). kRecordStored, or kRecordSkipped when a value
  // is out of range (the entry is then left as new).
  int32_t parseSceneInfo(const TxmlNode& record);
  int32_t parseHiddenObject(const TxmlNode& record);
  int32_t parseQuestObject(const TxmlNode& record);
  int32_t parseSceneAnimations(const TxmlNode& record);
  int32_t parseSceneAnimations2(const TxmlNode& record);
  int32_t parseScenePoi(const TxmlNode& record);
  int32_t parseSceneHOspots(const TxmlNode& record);
  int32_t parseSceneHotspots(const TxmlNode& record);

  int32_t sceneType = 0;
  std::string backgroundImageName;  // under graphics/levels/
  std::string itemsFolder;          // under graphics/items/
  int32_t backInTime = 0;           // location the way back leads to; -1 or out of range: none
  int32_t sceneID = 0;

  int32_t numberOfSceneAnims = 0;
  int32_t tmpSceneAnimIndex = 0;
  std::vector<TSceneAnimation> sceneAnim;
  int32_t numberOfSceneAnims2 = 0;
  int32_t tmpSceneAnimIndex2 = 0;
  std::vector<TSceneAnimation2> sceneAnim2;
  int32_t numberOfPoi = 0;
  int32_t tmpPoiIndex = 0;
  std::vector<TPoi> scenePoi;
  int32_t numberOfHotspots = 0;
  int32_t tmpHotspotIndex = 0;
  std::vector<THotspot> sceneHotspot;
  int32_t numberOfHOspots = 0;
  int32_t tmpHOspotIndex = 0;
  std::vector<THOSpot> sceneHOspot;
  int32_t numberOfHO = 0;
  int32_t tmpObjectIndex = 0;
  std::vector<THiddenObject> ho;
  int32_t numberOfQO = 0;
  int32_t tmpQuestObjectIndex = 0;
  std::vector<TQuestObject> qo;

private:
  // Fills this (fresh) level from the document; false when it holds no
  // valid "SceneInfo".
  bool readDocument(const TxmlNode& root);
  // Reads every record of one kind into a new array, in document order.
  template <class Record>
  void readRecords(const std::vector<TxmlNode>& children, const char* kind, const Record& fresh,
                   std::vector<Record>& records, int32_t& count, int32_t& cursor,
                   int32_t (TLevel::*parse)(const TxmlNode&));
  // 1 when value lies in [low, high]; else logs that the record being read
  // is left out for that field, and gives 0.
  bool checkRange(const char* record, const char* field, int32_t value, int32_t low, int32_t high) const;
  // |value| at most kMaxLevelScale, else logged as above.
  bool checkScale(const char* record, const char* field, float value) const;
  // Both coordinates within kMaxLevelCoordinate, else logged as above.
  bool checkPosition(const char* record, const char* fieldX, int32_t x, const char* fieldY, int32_t y) const;
  // The fields both kinds of placed animation share, for `slots` slots;
  // false (logged) when a value is out of range.
  template <class Animation>
  bool readAnimation(const TxmlNode& record, const char* kind, int32_t slots, Animation& animation) const;

  std::string levelPath_;    // the file being read, for the log
  int32_t recordIndex_ = 0;  // position of the record being read among its kind
  bool hasSceneInfo_ = false;
};

// The level file name of a location: "level" + id + ".xml".
std::string levelFileName(int32_t id);
// The level file of a location as the player finds it in the game folder:
// "levels/" and levelFileName(id), each name in its case on disk where one
// matches (platform/files.h), else as written.
std::string levelFileOnDisk(int32_t id);
