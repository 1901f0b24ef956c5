// Loading and drawing the per-location overlays of overlay_table.cpp, and the
// two effects drawn with them: the explosion of location 57 and the sparkle
// of location 80.

#include <string>

#include "logic/game_logic.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "scene/overlay_table.h"
#include "scene/scene.h"
#include "state/game_globals.h"

namespace {

// When logic flag 94 is 1 the sparkle of the Sparkle effect runs. All positions below are layout
// coordinates; only x is shifted by gScreenOffsetX when drawing.
constexpr int32_t kSparkleFlag = 94;
constexpr float kExplosionX = 460.0f;
constexpr float kExplosionY = 150.0f;
// Both axes doubled, so a 256 by 256 explosion cell covers 512 by 512.
constexpr float kExplosionScale = 2.0f;
constexpr float kSparkleX = 386.0f;
constexpr float kSparkleY = 533.0f;

// Without game logic or for an index outside logicFlag this reads 0, so such a flag counts as
// cleared: FlagsAllSet fails and FlagIs with b 0 holds.
int32_t flag(int32_t n) {
  if (!gGameLogic || n < 0 || n >= static_cast<int32_t>(gGameLogic->logicFlag.size())) return 0;
  return gGameLogic->logicFlag[n];
}

bool objectAlive(int32_t id) {
  return gGameLogic && id >= 0 && id < static_cast<int32_t>(gGameLogic->logicObject.size()) &&
         gGameLogic->logicObject[id].isAlive == 1;
}

// Example: FlagIsEither with a 3, b 1, c 2 holds when flag 3 is 1 or 2. FlagsBoth tests flag a
// against b and flag c against d. A test value outside the switch gives false.
bool holds(const TOverlayCondition& c) {
  switch (c.test) {
    case TOverlayTest::Always: return true;
    case TOverlayTest::FlagIs: return flag(c.a) == c.b;
    case TOverlayTest::FlagIsEither: return flag(c.a) == c.b || flag(c.a) == c.c;
    case TOverlayTest::FlagsBoth: return flag(c.a) == c.b && flag(c.c) == c.d;
    case TOverlayTest::FlagsAllSet: return flag(c.a) != 0 && flag(c.b) != 0 && flag(c.c) != 0;
    case TOverlayTest::ObjectAlive: return objectAlive(c.a);
  }
  return false;
}

// The first overlay of the row using this slot, or nullptr.
const TOverlayPicture* overlayOf(const TOverlayRow& row, int32_t slot) {
  for (const TOverlayPicture& o : row.overlays) {
    if (o.slot == slot) return &o;
  }
  return nullptr;
}

// Unlike the scene_draw helper, this also puts the blend back to alpha.
void drawingDefaults() {
  gfx_set_alpha(1.0f);
  gfx_set_color(255, 255, 255);
  gfx_set_blend(kBlendAlpha);
}

}  // namespace

// Without a row nothing is loaded and the slots keep what unloadSceneGraphics left. The list is
// only grown to kOverlaySlots, so a row must name overlay slots below its size. An overlay with
// cells above 0 loads as a strip of that many cells, else as one picture.
int32_t TScene::loadSceneGraphics(int32_t id) {
  const TOverlayRow* row = overlayRow(id);
  if (!row) return 0;
  if (imageLogicFlag.size() < static_cast<size_t>(kOverlaySlots)) imageLogicFlag.resize(kOverlaySlots);
  for (const TOverlayPicture& o : row->overlays) {
    const std::string address = std::string(kOverlayFolder) + o.file;
    imageLogicFlag[o.slot] = o.cells > 0 ? gfx_load_anim_image(address, o.cellWidth, o.cellHeight, 0, o.cells, o.flags)
                                         : gfx_load_image(address, o.flags);
  }
  // Slots beyond anim are skipped; a named slot gets a new animation, replacing whatever it held.
  for (const TStripSlotPicture& s : row->strips) {
    if (s.slot >= static_cast<int32_t>(anim.size())) continue;
    anim[s.slot] = std::make_shared<TAnimation>();
    anim[s.slot]->Load(s.file, s.cellWidth, s.cellHeight, s.frames);
  }
  for (const TNumberedSlotPicture& s : row->numbered) {
    if (s.slot >= static_cast<int32_t>(anim2.size())) continue;
    anim2[s.slot] = std::make_shared<TAnimation2>();
    anim2[s.slot]->Load(s.folder, s.frames);
  }
  return 0;
}

// The rules of `row`: each overlay frame 0 unless a frame is named, at its
// place minus gScreenOffsetX. A slot without a picture draws nothing.
static void drawRules(const TOverlayRow& row, const std::vector<std::shared_ptr<TImage>>& overlays) {
  for (const TOverlayRule& rule : row.rules) {
    if (!holds(rule.when)) continue;
    for (const TOverlayDraw& d : rule.draws) {
      // Out-of-range slots and slots whose picture did not load are skipped.
      if (d.slot < 0 || d.slot >= static_cast<int32_t>(overlays.size()) || !overlays[d.slot]) continue;
      int32_t x = d.x;
      int32_t y = d.y;
      // kAtOverlayPosition in x takes both x and y from the slot's overlay entry; a slot with no
      // entry draws at 0, 0.
      if (x == kAtOverlayPosition) {
        const TOverlayPicture* o = overlayOf(row, d.slot);
        x = o ? o->x : 0;
        y = o ? o->y : 0;
      }
      // Example: frameFlag 12 with logicFlag[12] at 3 draws frame 3.
      const int32_t frame = d.frameFlag == kNoFrameFlag ? d.frame : flag(d.frameFlag);
      gfx_draw_image(overlays[d.slot], static_cast<float>(x - gScreenOffsetX), static_cast<float>(y), frame);
    }
  }
}

int32_t TScene::drawSceneAdditional() {
  drawingDefaults();
  const TOverlayRow* row = overlayRow(sceneID);
  if (!row) return 0;
  // Under rules draw here, before hidden objects and placed animations; Last rules wait for
  // drawSceneAdditionalLast.
  if (row->layer == TOverlayLayer::Under) drawRules(*row, imageLogicFlag);

  if (row->effect == TOverlayEffect::Explosion) {
    if (isExplosion == 1 && animExplosion) {
      gfx_set_blend(kBlendLight);
      gfx_set_scale(kExplosionScale, kExplosionScale);
      animExplosion->Draw(kExplosionX - static_cast<float>(gScreenOffsetX), kExplosionY, sceneExplosion.CurrentFrame);
      gfx_set_blend(kBlendAlpha);
      gfx_set_scale(1.0f, 1.0f);
    }
    // The light blend brightens the whole display by explosionWhite, which updateExplosion raises
    // each update.
    if (explosionWhite != 0.0f) {
      // Left in this state; drawSceneAdditionalLast sets the defaults again.
      gfx_set_color(255, 255, 255);
      gfx_set_blend(kBlendLight);
      gfx_set_alpha(explosionWhite);
      gfx_draw_rect(0.0f, 0.0f, static_cast<float>(gfx_display_width()), static_cast<float>(gfx_display_height()));
    }
  }

  if (row->effect == TOverlayEffect::Sparkle) {
    // Recomputed every draw, so updateSparkle runs only while the flag stays 1 on this location.
    isScantei = flag(kSparkleFlag) == 1 ? 1 : 0;
    if (isScantei == 1 && isScanteiVisible == 1) {
      gfx_set_blend(kBlendAlpha);
      gfx_set_alpha(1.0f);
      const float x = kSparkleX - static_cast<float>(gScreenOffsetX);
      // Both indices come from updateSparkle independently, and each is checked against its loaded
      // list.
      if (scanteiFrame >= 0 && scanteiFrame < static_cast<int32_t>(imageScanteie.size()))
        gfx_draw_image(imageScanteie[scanteiFrame], x, kSparkleY, 0);
      if (glowFrame >= 0 && glowFrame < static_cast<int32_t>(imageScanteieGlow.size()))
        gfx_draw_image(imageScanteieGlow[glowFrame], x, kSparkleY, 0);
    }
  }
  return 0;
}

// Last rules draw after the placed animations and before the quest objects.
int32_t TScene::drawSceneAdditionalLast() {
  drawingDefaults();
  const TOverlayRow* row = overlayRow(sceneID);
  if (row && row->layer == TOverlayLayer::Last) drawRules(*row, imageLogicFlag);
  return 0;
}
