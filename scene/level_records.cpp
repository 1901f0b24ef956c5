// The record readers of the level file: each reads one record element into
// the entry at its kind's fill cursor, after checking the values that index
// the game's tables or place things on screen.

#include "logic/game_ids.h"
#include "platform/log.h"
#include "platform/text.h"
#include "scene/level.h"
#include "scene/level_format.h"
#include "scene/level_values.h"

namespace {

constexpr int32_t kNone = -1;  // "null" in an integer-or-null field

bool isLevelType(int32_t type) {
  return type == kSceneTypeAdventure || type == kSceneTypeHiddenObject || type == kSceneTypeAdventureBack;
}

}  // namespace

bool TLevel::checkRange(const char* record, const char* field, int32_t value, int32_t low, int32_t high) const {
  if (value >= low && value <= high) return true;
  io_print("level file " + levelPath_ + ": " + record + " " + txt_from_int(recordIndex_) + " left out, " + field +
           " " + txt_from_int(value) + " is not in " + txt_from_int(low) + " to " + txt_from_int(high));
  return false;
}

bool TLevel::checkScale(const char* record, const char* field, float value) const {
  if (value >= -kMaxLevelScale && value <= kMaxLevelScale) return true;
  io_print("level file " + levelPath_ + ": " + record + " " + txt_from_int(recordIndex_) + " left out, " + field +
           " " + txt_from_float(value) + " is larger than " + txt_from_float(kMaxLevelScale));
  return false;
}

bool TLevel::checkPosition(const char* record, const char* fieldX, int32_t x, const char* fieldY, int32_t y) const {
  return checkRange(record, fieldX, x, -kMaxLevelCoordinate, kMaxLevelCoordinate) &&
         checkRange(record, fieldY, y, -kMaxLevelCoordinate, kMaxLevelCoordinate);
}

int32_t TLevel::parseSceneInfo(const TxmlNode& record) {
  const auto f = fieldTexts(record, kSceneInfoFields);
  const int32_t type = levelInteger(f[kInfoType]);
  const int32_t id = levelInteger(f[kInfoId]);
  const int32_t back = levelIntegerOrNull(f[kInfoBackInTime]);
  if (!isLevelType(type)) {
    io_print("level file " + levelPath_ + ": " + kSceneInfo + " " + txt_from_int(recordIndex_) + " left out, " +
             kSceneInfoFields[kInfoType] + " " + txt_from_int(type) + " is not 0, 2 or 3");
    return kRecordSkipped;
  }
  // A way back outside the locations acts as "null": only the time crystal
  // of a type-3 location reads it, and it checks the range.
  if (!checkRange(kSceneInfo, kSceneInfoFields[kInfoId], id, 0, kNumberOfLocations - 1)) return kRecordSkipped;
  backgroundImageName = f[kInfoFileName];
  sceneType = type;
  sceneID = id;
  itemsFolder = f[kInfoFolderItems];
  backInTime = back;
  return kRecordStored;
}

int32_t TLevel::parseHiddenObject(const TxmlNode& record) {
  const auto f = fieldTexts(record, kHiddenObjectFields);
  const int32_t x = levelInteger(f[kHoPosX]);
  const int32_t y = levelInteger(f[kHoPosY]);
  if (!checkPosition(kHiddenObject, kHiddenObjectFields[kHoPosX], x, kHiddenObjectFields[kHoPosY], y)) {
    return kRecordSkipped;
  }
  THiddenObject& o = ho[tmpObjectIndex];
  o.objectName = f[kHoName];
  o.objectPosX = x;
  o.objectPosY = y;
  o.objectImageName = f[kHoFileName];
  o.objectMustBeFound = 0;
  return kRecordStored;
}

int32_t TLevel::parseQuestObject(const TxmlNode& record) {
  const auto f = fieldTexts(record, kQuestObjectFields);
  const int32_t id = levelInteger(f[kQoId]);
  const int32_t item = levelIntegerOrNull(f[kQoInventoryId]);
  const int32_t x = levelInteger(f[kQoPosX]);
  const int32_t y = levelInteger(f[kQoPosY]);
  if (!checkRange(kQuestObject, kQuestObjectFields[kQoId], id, 0, kNumberOfQuestObjects - 1) ||
      !checkRange(kQuestObject, kQuestObjectFields[kQoInventoryId], item, kNone, kNumberOfInventoryItems - 1) ||
      !checkPosition(kQuestObject, kQuestObjectFields[kQoPosX], x, kQuestObjectFields[kQoPosY], y)) {
    return kRecordSkipped;
  }
  TQuestObject& o = qo[tmpQuestObjectIndex];
  o.Name = f[kQoName];
  o.Id = id;
  o.InvetoryID = item;
  o.PosX = x;
  o.PosY = y;
  o.ImageName = f[kQoFileName];
  return kRecordStored;
}

template <class Animation>
bool TLevel::readAnimation(const TxmlNode& record, const char* kind, int32_t slots, Animation& a) const {
  const auto f = fieldTexts(record, kAnimationFields);
  const int32_t slot = levelInteger(f[kAnimId]);
  const int32_t x = levelInteger(f[kAnimPosX]);
  const int32_t y = levelInteger(f[kAnimPosY]);
  const float scaleX = levelScale(f[kAnimScaleX]);
  const float scaleY = levelScale(f[kAnimScaleY]);
  if (!checkRange(kind, kAnimationFields[kAnimId], slot, 0, slots - 1) ||
      !checkPosition(kind, kAnimationFields[kAnimPosX], x, kAnimationFields[kAnimPosY], y) ||
      !checkScale(kind, kAnimationFields[kAnimScaleX], scaleX) ||
      !checkScale(kind, kAnimationFields[kAnimScaleY], scaleY)) {
    return false;
  }
  a.animId = slot;
  a.posX = x;
  a.posY = y;
  a.NumberOfFrames = levelInteger(f[kAnimFrames]);
  a.FrameTime = levelInteger(f[kAnimFrameTime]);
  a.alphaValue = levelReal(f[kAnimAlpha]);
  a.useLightBlend = levelInteger(f[kAnimLightBlend]);
  a.pauseInterval = levelInteger(f[kAnimPause]);
  a.scaleX = scaleX;
  a.scaleY = scaleY;
  a.Load();
  return true;
}

int32_t TLevel::parseSceneAnimations(const TxmlNode& record) {
  return readAnimation(record, kSceneAnimation, kNumberOfAnimSlots, sceneAnim[tmpSceneAnimIndex]) ? kRecordStored
                                                                                                  : kRecordSkipped;
}

int32_t TLevel::parseSceneAnimations2(const TxmlNode& record) {
  return readAnimation(record, kSceneAnimation2, kNumberOfAnim2Slots, sceneAnim2[tmpSceneAnimIndex2])
             ? kRecordStored
             : kRecordSkipped;
}

int32_t TLevel::parseScenePoi(const TxmlNode& record) {
  const auto f = fieldTexts(record, kPoiFields);
  const int32_t x = levelInteger(f[kPoiPosX]);
  const int32_t y = levelInteger(f[kPoiPosY]);
  if (!checkPosition(kPoi, kPoiFields[kPoiPosX], x, kPoiFields[kPoiPosY], y)) return kRecordSkipped;
  TPoi& p = scenePoi[tmpPoiIndex];
  p.posX = x;
  p.posY = y;
  return kRecordStored;
}

int32_t TLevel::parseSceneHOspots(const TxmlNode& record) {
  const auto f = fieldTexts(record, kHospotFields);
  const int32_t x = levelInteger(f[kHospotPosX]);
  const int32_t y = levelInteger(f[kHospotPosY]);
  const int32_t target = levelInteger(f[kHospotSceneId]);
  // The marker of a location outside the range is never drawn.
  if (!checkPosition(kHospot, kHospotFields[kHospotPosX], x, kHospotFields[kHospotPosY], y)) return kRecordSkipped;
  THOSpot& h = sceneHOspot[tmpHOspotIndex];
  h.posX = x;
  h.posY = y;
  h.sceneID = target;
  return kRecordStored;
}

int32_t TLevel::parseSceneHotspots(const TxmlNode& record) {
  const auto f = fieldTexts(record, kHotspotFields);
  THotspot h;
  h.posX = levelInteger(f[kHsPosX]);
  h.posY = levelInteger(f[kHsPosY]);
  h.width = levelInteger(f[kHsWidth]);
  h.height = levelInteger(f[kHsHeight]);
  h.text = f[kHsText];
  h.sound = levelTruncatedReal(f[kHsSound]);
  h.hotspotType = levelInteger(f[kHsType]);
  h.logicID = levelIntegerOrNull(f[kHsLogicId]);
  h.jumpTo = levelIntegerOrNull(f[kHsMoveTo]);
  h.jumpToMinigame = levelIntegerOrNull(f[kHsMoveToMinigame]);
  h.navigationIcon = levelIntegerOrNull(f[kHsNavIcon]);

  // Only an exit reads its location and only a minigame entry its minigame;
  // the other values never index a table. NavIcon is not checked: a value
  // outside the cursor shapes draws no cursor.
  bool valid =
      checkPosition(kHotspot, kHotspotFields[kHsPosX], h.posX, kHotspotFields[kHsPosY], h.posY) &&
      checkRange(kHotspot, kHotspotFields[kHsWidth], h.width, 0, kMaxLevelCoordinate) &&
      checkRange(kHotspot, kHotspotFields[kHsHeight], h.height, 0, kMaxLevelCoordinate) &&
      checkRange(kHotspot, kHotspotFields[kHsLogicId], h.logicID, kNone, kNumberOfHotspots - 1);
  // Sound: an exit to no location and a minigame entry to no minigame are
  // left out: the cursor and the click look their target up in the game's
  // tables.
  if (valid && h.hotspotType == kHotspotExit) {
    valid = checkRange(kHotspot, kHotspotFields[kHsMoveTo], h.jumpTo, 0, kNumberOfLocations - 1);
  }
  if (valid && h.hotspotType == kHotspotMinigame) {
    valid = checkRange(kHotspot, kHotspotFields[kHsMoveToMinigame], h.jumpToMinigame, 0, kNumberOfMinigames - 1);
  }
  // Sound: a minigame entry to the id without a minigame is left out.
  if (valid && h.hotspotType == kHotspotMinigame && h.jumpToMinigame == kMinigameWithoutGame) {
    // Minigame 4 does not exist: its screen would have no way out.
    io_print("level file " + levelPath_ + ": " + kHotspot + " " + txt_from_int(recordIndex_) + " left out, " +
             kHotspotFields[kHsMoveToMinigame] + " 4 names no minigame");
    valid = false;
  }
  if (!valid) return kRecordSkipped;
  sceneHotspot[tmpHotspotIndex] = h;
  return kRecordStored;
}
