/*
 * Tables of pictures: strips for anim slots (file, cell size, frame count), numbered-frame
 * sequences for anim2 slots (folder, frame count), the explosion strip, three spark and three glow
 * pictures, the label picture and the font.
 */
#pragma once
// The pictures every location shares, loaded once per game by
// TScene::loadGraphicsForGame.

#include <array>
#include <cstdint>

#include "scene/scene.h"

// A strip holds `frames` cells of cellWidth by cellHeight pixels; the star, for example, is 9
// cells of 55 by 55.
struct TStripSlotPicture {
  int32_t slot;
  const char* file;  // under graphics/anim/
  int32_t cellWidth;
  int32_t cellHeight;
  int32_t frames;
};

struct TNumberedSlotPicture {
  int32_t slot;
  const char* folder;  // under graphics/anim2/
  int32_t frames;
};

//                                                  slot               file         cell w  cell h  frames
inline constexpr std::array<TStripSlotPicture, 2> kSharedStripSlots = {{
    {kAnimPoiStar,      "star.png",   55,  55,  9},
    {kAnimQuestSparkle, "star3.png", 160, 160, 30},
}};

//                                                     slot                      folder    frames
inline constexpr std::array<TNumberedSlotPicture, 1> kSharedNumberedSlots = {{
    {kAnim2HiddenObjectMarker, "hospot", 30},
}};

// Slot 0 is not used: loadGraphicsForGame loads this strip into animExplosion, not into anim. Its
// 48 frames match kExplosionFrames in createExplosion.
inline constexpr TStripSlotPicture kExplosionStrip = {0, "explosion.png", 256, 256, 48};

// updateSparkle picks an index in [0, 3) for each list, so both lists must keep three pictures to
// match kSparklePictures.
inline constexpr std::array<const char*, 3> kSparkPictures = {
    "zip::graphics.zip//graphics/levels/additional/spark0.png",
    "zip::graphics.zip//graphics/levels/additional/spark1.png",
    "zip::graphics.zip//graphics/levels/additional/spark2.png",
};
inline constexpr std::array<const char*, 3> kSparkGlowPictures = {
    "zip::graphics.zip//graphics/levels/additional/sparkGlow0.png",
    "zip::graphics.zip//graphics/levels/additional/sparkGlow1.png",
    "zip::graphics.zip//graphics/levels/additional/sparkGlow2.png",
};

inline constexpr const char* kBlackLabelPicture = "zip::graphics.zip//graphics/gui/blacklabel.png";

inline constexpr const char* kGameFont = "zip::graphics.zip//graphics/Melbourne_reg.otf";
inline constexpr int32_t kGameFontSize = 24;
inline constexpr int32_t kGameFontStyle = 1;
