// Drawing the location, layer by layer. The placed animations, markers and
// quest-object sparkles advance here, so they keep moving during fades.
//
//   1  background                    6  overlays over the animations
//   2  overlays under the objects    7  quest objects and their sparkles
//   3  hidden objects                8  points of interest
//   4  strip animations              9  hidden-object-scene markers
//   5  numbered animations          10  hotspot label

#include "logic/game_logic.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "scene/scene.h"
#include "state/game_globals.h"

namespace {
constexpr float kQuestSparkleAlpha = 0.7f;
constexpr int32_t kQuestSparkleOffset = 40;
constexpr int32_t kLabelX = 140;
constexpr int32_t kLabelY = 100;
constexpr int32_t kLabelTextCentreX = 640;
constexpr int32_t kLabelTextY = 105;

void drawingDefaults() {
  gfx_set_alpha(1.0f);
  gfx_set_color(255, 255, 255);
}

float screenX(int32_t layoutX) { return static_cast<float>(layoutX - gScreenOffsetX); }

// The slot's animation, or nullptr for an empty or missing slot.
template <class Slot>
Slot* slotAt(const std::vector<std::shared_ptr<Slot>>& slots, int32_t id) {
  if (id < 0 || id >= static_cast<int32_t>(slots.size())) return nullptr;
  return slots[id].get();
}

// Placed animations of either kind: advance, then draw the slot's frame.
template <class Placed, class Slot>
void drawPlaced(std::vector<Placed>& placed, const std::vector<std::shared_ptr<Slot>>& slots, float t) {
  for (Placed& a : placed) {
    a.Update(t);
    gfx_set_alpha(a.alphaValue);
    gfx_set_blend(a.useLightBlend == 1 ? kBlendLight : kBlendAlpha);
    gfx_set_scale(a.scaleX, a.scaleY);
    if (Slot* slot = slotAt(slots, a.animId)) slot->Draw(screenX(a.posX), static_cast<float>(a.posY), a.CurrentFrame);
    gfx_set_scale(1.0f, 1.0f);
  }
}

bool questObjectAlive(int32_t id) {
  return gGameLogic && id >= 0 && id < static_cast<int32_t>(gGameLogic->logicObject.size()) &&
         gGameLogic->logicObject[id].isAlive == 1;
}

bool locationOpen(int32_t id) {
  return gGameLogic && id >= 0 && id < static_cast<int32_t>(gGameLogic->logicScene.size()) &&
         gGameLogic->isSceneOpen(id) == 1;
}

}  // namespace

int32_t TScene::drawScene(float t) {
  // The screen has just been cleared to black, where either blend mode gives
  // the same picture: the background sets none.
  drawingDefaults();
  gfx_draw_image(objectBackgroundImage, screenX(0), 0.0f, 0);

  drawSceneAdditional();
  if (sceneType == kSceneTypeHiddenObject) drawHiddenObjects();
  drawPlacedAnimations(t);
  drawSceneAdditionalLast();
  drawQuestObjects(t);
  drawMarkers(t);
  drawLabel();

  drawingDefaults();
  gfx_set_scale(1.0f, 1.0f);
  gfx_set_blend(kBlendAlpha);
  return 0;
}

void TScene::drawHiddenObjects() {
  gfx_set_blend(kBlendAlpha);
  for (THiddenObject& o : ho) {
    if (o.isVisible == 0) continue;
    gfx_set_alpha(o.isFade == 1 ? o.fadeValue : 1.0f);
    o.Draw();
  }
}

void TScene::drawPlacedAnimations(float t) {
  drawPlaced(sceneAnim, anim, t);
  drawPlaced(sceneAnim2, anim2, t);
}

void TScene::drawQuestObjects(float t) {
  drawingDefaults();
  TAnimation* sparkle = slotAt(anim, kAnimQuestSparkle);
  for (size_t i = 0; i < qo.size(); ++i) {
    if (!questObjectAlive(qo[i].Id)) continue;
    gfx_set_blend(kBlendAlpha);
    gfx_set_alpha(1.0f);
    qo[i].Draw();
    // Sparkles only help on the easy difficulty; timers of objects not
    // drawn stand still.
    if (gGameLogic->dificulty != 0 || i >= qoAnim.size()) continue;
    TQuestObjectAnimation& a = qoAnim[i];
    gfx_set_blend(kBlendLight);
    gfx_set_alpha(kQuestSparkleAlpha);
    a.Update(t);
    if (!a.isResting() && sparkle) {
      sparkle->Draw(screenX(a.posX - kQuestSparkleOffset), static_cast<float>(a.posY - kQuestSparkleOffset),
                    a.currentFrame);
    }
  }
}

void TScene::drawMarkers(float t) {
  drawingDefaults();
  gfx_set_blend(kBlendLight);
  TAnimation* star = slotAt(anim, kAnimPoiStar);
  for (TPoi& p : scenePoi) {
    p.Update(t);
    if (star) star->Draw(screenX(p.posX), static_cast<float>(p.posY), p.CurrentFrame);
  }

  gfx_set_alpha(1.0f);
  gfx_set_blend(kBlendLight);
  TAnimation2* marker = slotAt(anim2, kAnim2HiddenObjectMarker);
  for (THOSpot& h : sceneHOspot) {
    if (!locationOpen(h.sceneID)) continue;
    h.Update(t);
    if (marker) marker->Draw(screenX(h.posX), static_cast<float>(h.posY), h.CurrentFrame);
  }
}

void TScene::drawLabel() {
  gfx_set_blend(kBlendAlpha);
  if (blackLabelActive != 1) return;
  gfx_draw_image(blackLabel, screenX(kLabelX), static_cast<float>(kLabelY), 0);
  gfx_draw_text(textToDisplay, screenX(kLabelTextCentreX - gfx_text_width(textToDisplay) / 2),
                static_cast<float>(kLabelTextY));
}
