// The per-frame timers of play: the hotspot label, the explosion, the
// sparkle effect, found objects fading out, and the list of objects to find.
// They run only while no fade runs.

#include <memory>

#include "platform/random.h"
#include "platform/text.h"
#include "scene/scene.h"
#include "state/game_globals.h"
#include "state/gui_object.h"

namespace {
constexpr double kLabelStepMs = 1000.0;
constexpr float kExplosionWhiteStep = 0.025f;
constexpr double kSparkleShownMs = 300.0;
constexpr double kSparkleHiddenMs = 1500.0;
constexpr double kSparklePictures = 3.0;
constexpr float kFadeStep = 0.05f;
}  // namespace

// Label, explosion and sparkle run on every location; fading and the list run only on
// hidden-object ones.
int32_t TScene::updateScene(float t) {
  updateLabel(t);
  updateExplosion(t);
  updateSparkle(t);
  if (sceneType == kSceneTypeHiddenObject) updateHiddenObjects();
  return 0;
}

void TScene::updateLabel(float t) {
  if (blackLabelActive != 1) return;
  // t is in ms. One second is taken per call once a full second has passed, and the timer restarts
  // at t truncated, so a label set to 3 s goes off at the third step.
  if (static_cast<double>(t) - blackLabelTimer >= kLabelStepMs) {
    blackLabelSeconds = static_cast<float>(static_cast<double>(blackLabelSeconds) - 1.0);
    blackLabelTimer = trunc_to_int(t);
  }
  if (blackLabelSeconds <= 0.0f) blackLabelActive = 0;
}

void TScene::updateExplosion(float t) {
  if (isExplosion != 1) return;
  sceneExplosion.Update(t);
  // Example: after 20 updates the white is 0.5; it drops to 0 once the strip has finished.
  if (sceneExplosion.animFinished == 1) {
    isExplosion = 0;
    explosionWhite = 0.0f;
  } else {
    explosionWhite = static_cast<float>(static_cast<double>(explosionWhite) + kExplosionWhiteStep);
  }
}

void TScene::updateSparkle(float t) {
  if (isScantei != 1) return;
  if (isScanteiVisible == 1) {
    // The sparkle shows for 300 ms, then hides for 1500 ms; each new showing picks fresh pictures.
    if (static_cast<double>(t) > static_cast<double>(timeScanteiLastCheck) + kSparkleShownMs) {
      timeScanteiLastCheck = t;
      isScanteiVisible = 0;
    }
  } else if (static_cast<double>(t) > static_cast<double>(timeScanteiLastCheck) + kSparkleHiddenMs) {
    scanteiFrame = trunc_to_int(math_random_between(0.0, kSparklePictures));
    glowFrame = trunc_to_int(math_random_between(0.0, kSparklePictures));
    timeScanteiLastCheck = t;
    isScanteiVisible = 1;
  }
}

void TScene::updateHiddenObjects() {
  for (THiddenObject& o : ho) {
    if (o.isFade != 1) continue;
    // From 1.0 an object is hidden after 20 updates.
    o.fadeValue = static_cast<float>(static_cast<double>(o.fadeValue) - kFadeStep);
    if (o.fadeValue <= 0.0f) {
      o.isVisible = 0;
      o.isFade = 0;
    }
  }

  // Every entry is cleared first, so places left over after the objects still to find stay hidden.
  for (const std::shared_ptr<TGuiObject>& entry : gGuiObjects) {
    if (!entry) continue;
    entry->name.clear();
    entry->posX = 0;
    entry->posY = 0;
    entry->isVisible = 0;
  }
  // The list has twelve places; objects chosen beyond them wait for a place.
  size_t k = 0;
  for (const THiddenObject& o : ho) {
    // k counts places used, null entries included; once all are used the rest wait.
    if (k == gGuiObjects.size()) break;
    if (o.isHO != 1 || o.isVisible != 1) continue;
    if (const std::shared_ptr<TGuiObject>& entry = gGuiObjects[k]) {
      entry->name = o.objectName;
      entry->posX = o.objectPosX;
      entry->posY = o.objectPosY;
      entry->width = o.imgWidth;
      entry->height = o.imgHeight;
      entry->isVisible = 1;
    }
    ++k;
  }
}
