#pragma once
// The pictured records of a location: hidden objects, quest objects and
// hotspots. The level reader fills them; TScene::loadScene loads their
// pictures. Positions are layout coordinates; drawing subtracts
// gScreenOffsetX from x. A missing picture stays nullptr, which measures 0,
// reads 0 and draws nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/image.h"

// The archive folders the pictures of a location come from.
inline constexpr const char* kLevelsFolder = "zip::graphics.zip//graphics/levels/";
inline constexpr const char* kItemsFolder = "zip::graphics.zip//graphics/items/";
inline constexpr const char* kQuestItemsFolder = "zip::graphics.zip//graphics/items/all/";

// One object to look for in a hidden-object location.
class THiddenObject {
public:
  // Loading, in two steps so that a location's pictures decode together:
  // the picture from the location's items folder (flags 0), then, once it
  // has loaded, the pixels of frame 0 kept for the hit test.
  TImageLoad PictureLoad(const std::string& folder);
  void PictureLoaded();
  // Frame 0 at its place with the current colour, alpha and blend.
  int32_t Draw();

  std::string objectName;  // shown in the list of objects to find
  int32_t objectPosX = 0;
  int32_t objectPosY = 0;
  std::string objectImageName;
  int32_t objectMustBeFound = 0;  // 1: must be on this visit's list
  std::shared_ptr<TImage> Image;
  std::shared_ptr<TPixmap> Pixmap;  // frame 0, kept for the hit test
  int32_t imgWidth = 0;
  int32_t imgHeight = 0;
  int32_t isHO = 0;       // 1: chosen as one of the objects to find
  int32_t isVisible = 0;  // 1: still lying in the picture
  int32_t isFade = 0;     // 1: found and fading out
  float fadeValue = 0.0f;  // drawing alpha while fading
};

// An object lying in an adventure location that can be picked up; drawn
// while its game-logic entry logicObject[Id] is alive.
class TQuestObject {
public:
  // Loading in two steps, as for THiddenObject: the picture from the shared
  // quest-object folder (flags 0), then its size once it has loaded.
  TImageLoad PictureLoad();
  void PictureLoaded();
  // Frame 0 at its place.
  int32_t Draw();

  std::string Name;
  int32_t Id = 0;          // index into gGameLogic->logicObject
  int32_t InvetoryID = 0;  // inventory item it stands for, -1 none
  int32_t PosX = 0;
  int32_t PosY = 0;
  std::string ImageName;
  std::shared_ptr<TImage> Image;
  int32_t imgWidth = 0;
  int32_t imgHeight = 0;
};

// hotspotType values.
inline constexpr int32_t kHotspotLabel = 1;     // shows its label when clicked
inline constexpr int32_t kHotspotExit = 2;      // way to the location jumpTo
inline constexpr int32_t kHotspotMinigame = 3;  // way into the minigame jumpToMinigame
// A hotspot text that means "no label".
inline constexpr const char* kNoLabelText = "null";

// A clickable rectangle of a location.
class THotspot {
public:
  int32_t posX = 0;
  int32_t posY = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::string text;  // label; "null" = none
  int32_t sound = 0;  // read from the level file, not used
  int32_t hotspotType = 0;
  int32_t logicID = 0;  // index into gGameLogic->logicHotspot, -1 none
  int32_t jumpTo = 0;
  int32_t jumpToMinigame = 0;
  int32_t navigationIcon = 0;  // cursor icon over the hotspot, -1 none
};
