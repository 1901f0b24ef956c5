// What the HUD and the puzzle script ask of the location: the objects to
// find, hit tests, hotspot labels, the explosion.

#include <algorithm>

#include "logic/game_logic.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text.h"
#include "scene/scene.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/settings.h"

namespace {
constexpr float kLabelSeconds = 3.0f;
constexpr int32_t kExplosionFrameTime = 15;
constexpr int32_t kExplosionFrames = 48;
}  // namespace

int32_t TScene::chooseHO() {
  // Sound: at most twelve, and every object when there are fewer: a level with
  // fewer objects (or with more than twelve marks) must not draw forever. A
  // choice starts afresh, so objects chosen before never push the list past
  // twelve (after a level is read every object starts unchosen anyway).
  const int32_t wanted = std::min(kObjectsToFind, static_cast<int32_t>(ho.size()));
  for (THiddenObject& o : ho) o.isHO = 0;
  int32_t chosen = 0;
  for (THiddenObject& o : ho) {
    if (chosen < wanted && o.objectMustBeFound == 1) {
      o.isHO = 1;
      ++chosen;
    }
  }
  int32_t unchosen = static_cast<int32_t>(ho.size()) - chosen;
  while (chosen < wanted && unchosen > 0) {
    const int32_t i = trunc_to_int(math_random_between(static_cast<double>(ho.size()), 0.0));
    if (i < 0 || i >= static_cast<int32_t>(ho.size()) || ho[i].isHO != 0) continue;
    ho[i].isHO = 1;
    ++chosen;
    --unchosen;
  }
  return 0;
}

int32_t TScene::setMustBeFound(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(ho.size())) {
    io_print("must-find mark " + txt_from_int(index) + " skipped: the level has " + txt_from_int(numberOfHO) +
             " hidden objects");
    return 0;
  }
  ho[index].objectMustBeFound = 1;
  return 1;
}

int32_t TScene::clickOnObject(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(ho.size())) return 0;
  const THiddenObject& o = ho[index];
  const int32_t px = inp_mouse_x() + gScreenOffsetX - o.objectPosX;
  const int32_t py = inp_mouse_y() - o.objectPosY;
  // The cursor picture may overlap an object while the mouse point is beside
  // it: nothing is read outside the picture.
  if (px < 0 || py < 0 || px >= o.imgWidth || py >= o.imgHeight) return 0;
  return getObjectAlpha(gfx_pixmap_read_pixel(o.Pixmap, px, py));
}

int32_t TScene::getObjectAlpha(uint32_t colour) { return static_cast<int32_t>((colour >> 24) & 0xFFu); }

int32_t TScene::clickOnHotspot(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(sceneHotspot.size())) return 0;
  const THotspot& h = sceneHotspot[index];
  const bool hasLabel = h.text != kNoLabelText;
  bool show = false;
  if (h.logicID != -1) {
    show = hasLabel && gGameLogic && h.logicID >= 0 &&
           h.logicID < static_cast<int32_t>(gGameLogic->logicHotspot.size()) &&
           gGameLogic->logicHotspot[h.logicID].isActive == 1;
  } else {
    show = hasLabel && h.hotspotType == kHotspotLabel;
  }
  if (show) {
    textToDisplay = h.text;
    blackLabelSeconds = kLabelSeconds;
    blackLabelActive = 1;
    // Not given the frame's time: the clock, which the frame holds, gives it.
    blackLabelTimer = sys_clock_ms();
  }
  return 0;
}

int32_t TScene::createExplosion() {
  sceneExplosion.CurrentFrame = 0;
  sceneExplosion.FrameTime = kExplosionFrameTime;
  sceneExplosion.NumberOfFrames = kExplosionFrames;
  sceneExplosion.Load();
  isExplosion = 1;
  explosionWhite = 0.0f;
  if (gSounds && gSettings) gSounds->playSoundOnChannel(gSounds->soundExplosion, gSettings->audioVolumeEffects);
  return 0;
}

int32_t TScene::checkIfHoSceneIsFinished() {
  for (const THiddenObject& o : ho) {
    if (o.isHO != 0 && o.isVisible != 0) return 0;
  }
  return 1;
}
