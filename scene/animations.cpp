#include "scene/animations.h"

#include <algorithm>

#include "platform/text.h"

namespace {
// Never reached by the game: its numbered animations come only from its own
// tables (the overlay table and the shared slots), whose longest has 75
// frames. The cap keeps a wrong table entry to a bounded number of file
// lookups and pictures; a count beyond it loads this many.
constexpr int32_t kMaxNumberedFrames = 1000;
}  // namespace

int32_t TAnimation::Load(const std::string& name, int32_t cellWidth, int32_t cellHeight, int32_t frames) {
  Image = gfx_load_anim_image(kStripAnimFolder + name, cellWidth, cellHeight, 0, frames, kImageAutoFlags);
  return 0;
}

int32_t TAnimation::Draw(float x, float y, int32_t frame) {
  gfx_draw_image(Image, x, y, frame);
  return 0;
}

int32_t TAnimation2::Load(const std::string& folder, int32_t frames) {
  numberOfFrames = std::clamp(frames, 0, kMaxNumberedFrames);
  Image.assign(numberOfFrames, nullptr);
  const std::string base = kNumberedAnimFolder + folder + "/";
  for (int32_t i = 0; i < numberOfFrames; ++i) {
    const std::string name = base + txt_from_int(i);
    Image[i] = gfx_load_image(name + ".png", kImageAutoFlags);
    if (!Image[i]) Image[i] = gfx_load_image(name + ".jpg", kImageAutoFlags);
  }
  return 0;
}

int32_t TAnimation2::Draw(float x, float y, int32_t frame) {
  // Sound: a frame number past the pictures (a level counting more frames than the
  // slot holds) draws nothing instead of reading past the array.
  if (frame < 0 || frame >= static_cast<int32_t>(Image.size())) return 0;
  gfx_draw_image(Image[frame], x, y, 0);
  return 0;
}
