#pragma once
// Animation slots: the picture frames the scene's cyclers point into.
// TAnimation cuts its frames from one strip picture; TAnimation2 loads one
// numbered picture file per frame. Drawing a frame the slot does not hold
// draws nothing. Callers pass screen x (layout x minus gScreenOffsetX).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

inline constexpr const char* kStripAnimFolder = "zip::graphics.zip//graphics/anim/";
inline constexpr const char* kNumberedAnimFolder = "zip::graphics.zip//graphics/anim2/";

class TAnimation {
public:
  // The strip anim/<name>, cells cellWidth x cellHeight cut left to right,
  // then top to bottom, `frames` of them (automatic flags).
  int32_t Load(const std::string& name, int32_t cellWidth, int32_t cellHeight, int32_t frames);
  int32_t Draw(float x, float y, int32_t frame);

  std::shared_ptr<TImage> Image;
};

class TAnimation2 {
public:
  // Frames anim2/<folder>/0.png ... (frames - 1).png, each falling back to
  // the same name ending in ".jpg" (automatic flags).
  int32_t Load(const std::string& folder, int32_t frames);
  // Frame 0 of picture `frame`.
  int32_t Draw(float x, float y, int32_t frame);

  std::vector<std::shared_ptr<TImage>> Image;
  int32_t numberOfFrames = 0;
};
