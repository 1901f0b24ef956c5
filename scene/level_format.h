#pragma once
// The format of a level file: the record element names and, per record, its
// field element names. Names compare exactly (case-sensitive).

#include <array>
#include <cstdint>
#include <string>

#include "platform/xml.h"

// Record element names.
inline constexpr const char* kSceneInfo = "SceneInfo";
inline constexpr const char* kHiddenObject = "HiddenObject";
inline constexpr const char* kQuestObject = "QuestObject";
inline constexpr const char* kSceneAnimation = "SceneAnimation";
inline constexpr const char* kSceneAnimation2 = "SceneAnimation2";
inline constexpr const char* kPoi = "Poi";
inline constexpr const char* kHospot = "Hospot";
inline constexpr const char* kHotspot = "Hotspot";

// Field element names of each record; the enum gives each field's place.
enum SceneInfoField { kInfoFileName, kInfoType, kInfoId, kInfoFolderItems, kInfoBackInTime };
inline constexpr std::array<const char*, 5> kSceneInfoFields = {
    "FileName", "Type", "Id", "FolderItems", "BackInTime",
};

// "MustBe" is read by nobody: the must-find marks are set per visit.
enum HiddenObjectField { kHoName, kHoPosX, kHoPosY, kHoFileName };
inline constexpr std::array<const char*, 4> kHiddenObjectFields = {
    "Name", "PosX", "PosY", "FileName",
};

enum QuestObjectField { kQoName, kQoId, kQoInventoryId, kQoPosX, kQoPosY, kQoFileName };
inline constexpr std::array<const char*, 6> kQuestObjectFields = {
    "Name", "ID", "InvetoryID", "PosX", "PosY", "FileName",
};

// "SceneAnimation" and "SceneAnimation2" have the same fields.
enum AnimationField {
  kAnimId, kAnimPosX, kAnimPosY, kAnimFrames, kAnimFrameTime,
  kAnimAlpha, kAnimLightBlend, kAnimPause, kAnimScaleX, kAnimScaleY,
};
inline constexpr std::array<const char*, 10> kAnimationFields = {
    "AnimID", "PosX", "PosY", "Frames", "FrameTime",
    "Alpha", "LightBlend", "Pause", "ScaleX", "ScaleY",
};

enum PoiField { kPoiPosX, kPoiPosY };
inline constexpr std::array<const char*, 2> kPoiFields = {
    "PosX", "PosY",
};

// "sceneID" with a lower-case s.
enum HospotField { kHospotPosX, kHospotPosY, kHospotSceneId };
inline constexpr std::array<const char*, 3> kHospotFields = {
    "PosX", "PosY", "sceneID",
};

enum HotspotField {
  kHsPosX, kHsPosY, kHsWidth, kHsHeight, kHsText, kHsSound,
  kHsType, kHsLogicId, kHsMoveTo, kHsMoveToMinigame, kHsNavIcon,
};
inline constexpr std::array<const char*, 11> kHotspotFields = {
    "PosX", "PosY", "Width", "Height", "Text", "Sound",
    "Type", "LogicID", "MoveTo", "MoveToMinigame", "NavIcon",
};

// The text of each field: its last occurrence in the record, "" when missing.
template <size_t N>
std::array<std::string, N> fieldTexts(const TxmlNode& record, const std::array<const char*, N>& names) {
  std::array<std::string, N> texts;
  for (const TxmlNode& field : record.getChildren(kXmlElementNode)) {
    const std::string name = field.getName();
    for (size_t i = 0; i < N; ++i) {
      if (name == names[i]) texts[i] = field.GetText();
    }
  }
  return texts;
}
