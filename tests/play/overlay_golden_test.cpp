// Every location's overlays as a golden trace (tests/fixtures/golden/
// overlays.txt), on the generated game folder: each location entered from a
// new game, the pictures and animation slots it loaded, and what its two
// overlay passes draw in every state a save can hold them in that matters:
// all flags 0 and no object alive, then each flag alone at 1 to 5, each
// quest object alone alive, and every flag at 1 and at 2. A state is written
// only where its drawing differs from the first. Then the explosion and the
// sparkle of the locations that draw them, played through.

#include <string>
#include <vector>

#include "draw_log_text.h"
#include "logic/game_ids.h"
#include "minigame_play_fixture.h"
#include "platform/clock.h"
#include "scene/overlay_table.h"
#include "support/golden.h"

namespace {

constexpr int32_t kHighestSweptValue = 5;
constexpr int32_t kFlagsAllAt[] = {1, 2};
// The effects: the explosion's updates, the flag that enables the sparkle
// and how long the sparkle is watched (two of its 1800 ms cycles).
constexpr int32_t kEffectFrameMs = 10;
constexpr int32_t kLongestEffectMs = 5000;
constexpr int32_t kSparkleFlag = 94;
constexpr int32_t kSparkleSweptMs = 3700;
constexpr const char* kOverlayPrefix = "zip::graphics.zip//graphics/levels/additional/";
constexpr const char* kStripPrefix = "zip::graphics.zip//graphics/anim/";
constexpr const char* kNumberedPrefix = "zip::graphics.zip//graphics/anim2/";

// The text with the known folders left out of its addresses.
std::string shortAddress(const std::string& text) {
  std::string out = text;
  for (const std::string prefix : {kOverlayPrefix, kStripPrefix, kNumberedPrefix}) {
    for (size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix)) out.erase(at, prefix.size());
  }
  return out;
}

// Frame size, frames and sampling of a loaded picture.
std::string pictureText(const Image& picture) {
  if (!picture) return "(none)";
  return shortAddress(picture->Address()) + " " + std::to_string(picture->Width()) + "x" +
         std::to_string(picture->Height()) + " frames " + std::to_string(picture->Frames()) +
         (picture->Filtered() ? " filtered" : " plain");
}

class OverlayGoldenTest : public MinigamePlayTest {
protected:
  void writeGameFolder() override {
    MinigamePlayTest::writeGameFolder();
    headless_set_pixels_drawn(false);
  }
  TScene& scene() const { return *gGame->myScene; }

  // What the location loaded of its own: overlay slots, then the strip and
  // numbered animation slots (those every location shares left out). The
  // last overlay slots keep their pictures from one location to the next:
  // a slot is written where it got its picture.
  std::string loadedText() {
    std::string text;
    const std::vector<Image>& slots = scene().imageLogicFlag;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
      if (slots[slot] && (slot >= kept.size() || kept[slot] != slots[slot]))
        text += "overlay " + std::to_string(slot) + " " + pictureText(slots[slot]) + "\n";
    }
    kept = slots;
    for (size_t slot = 0; slot < scene().anim.size(); ++slot) {
      const auto& a = scene().anim[slot];
      if (a && a->Image && !isShared(slot, true))
        text += "strip " + std::to_string(slot) + " " + pictureText(a->Image) + "\n";
    }
    for (size_t slot = 0; slot < scene().anim2.size(); ++slot) {
      const auto& a = scene().anim2[slot];
      if (!a || a->Image.empty() || isShared(slot, false)) continue;
      text += "numbered " + std::to_string(slot) + " frames " + std::to_string(a->numberOfFrames) + " first " +
              pictureText(a->Image.empty() ? nullptr : a->Image.front()) + "\n";
    }
    return text;
  }
  bool isShared(size_t slot, bool strip) const {
    if (strip) return slot == static_cast<size_t>(kAnimPoiStar) || slot == static_cast<size_t>(kAnimQuestSparkle);
    return slot == static_cast<size_t>(kAnim2HiddenObjectMarker);
  }

  // Both overlay passes of the model's present state, one line per drawing
  // call, named by the pass.
  std::string passesText() const {
    std::string text;
    const auto pass = [&text](const char* name, const auto& draw) {
      const size_t first = headless_pending_draws().size();
      draw();
      const std::vector<DrawCall>& calls = headless_pending_draws();
      for (size_t k = first; k < calls.size(); ++k) text += name + (" " + shortAddress(drawCallText(calls[k]))) + "\n";
    };
    pass("under", [this] { scene().drawSceneAdditional(); });
    pass("last", [this] { scene().drawSceneAdditionalLast(); });
    return text;
  }
  static void clearState() {
    for (int32_t& f : gGameLogic->logicFlag) f = 0;
    for (TLogicObjects& o : gGameLogic->logicObject) o.isAlive = 0;
  }

  // The passes of every state of the sweep at the location on screen.
  // Nothing when no state draws anything.
  std::string statesText(int32_t location) {
    const std::string where = std::string(kGoldenSection) + "location " + std::to_string(location);
    clearState();
    scene().isScanteiVisible = 0;  // the sparkle in its hidden phase, whatever the frames before left
    const std::string base = passesText();
    std::string text = where + ", all flags 0\n" + base;
    bool drew = !base.empty();
    const auto add = [&](const std::string& state) {
      const std::string drawn = passesText();
      drew = drew || !drawn.empty();
      if (drawn != base) text += where + ", " + state + "\n" + (drawn.empty() ? "(nothing)\n" : drawn);
    };
    // Values of a flag in a row that draw the same are written as one.
    for (int32_t n = 0; n < kNumberOfFlags; ++n) {
      const std::string name = "f" + std::to_string(n) + " = ";
      int32_t from = 1;
      std::string drawn;
      for (int32_t v = 1; v <= kHighestSweptValue + 1; ++v) {
        gGameLogic->logicFlag[n] = v;
        const std::string now = v <= kHighestSweptValue ? passesText() : std::string("end");
        if (v > 1 && now != drawn) {
          if (drawn != base)
            text += where + ", " + name + std::to_string(from) + (v - 1 > from ? " to " + std::to_string(v - 1) : "") +
                    "\n" + (drawn.empty() ? "(nothing)\n" : drawn);
          from = v;
        }
        drawn = now;
        drew = drew || (v <= kHighestSweptValue && !now.empty());
      }
      gGameLogic->logicFlag[n] = 0;
    }
    for (int32_t id = 0; id < kNumberOfQuestObjects; ++id) {
      gGameLogic->logicObject[id].isAlive = 1;
      add("object " + std::to_string(id) + " alive");
      gGameLogic->logicObject[id].isAlive = 0;
    }
    for (int32_t v : kFlagsAllAt) {
      for (int32_t& f : gGameLogic->logicFlag) f = v;
      add("every flag " + std::to_string(v));
    }
    clearState();
    return drew ? text : std::string();
  }

  // The row's effect played through by the scene's update: the explosion
  // from its start, one update per 10 ms frame, to its end; the sparkle
  // with its flag at 1, updated every millisecond through two shown phases.
  // A section is written where the drawing changes.
  std::string effectText(int32_t location) {
    const TOverlayRow* row = overlayRow(location);
    if (!row || row->effect == TOverlayEffect::None) return {};
    const std::string where = std::string(kGoldenSection) + "location " + std::to_string(location) + ", ";
    const float start = static_cast<float>(sys_clock_ms());
    std::string text;
    std::string drawn;
    const auto note = [&](const std::string& state) {
      const std::string now = passesText();
      if (now != drawn || text.empty()) text += where + state + "\n" + (now.empty() ? "(nothing)\n" : now);
      drawn = now;
    };
    if (row->effect == TOverlayEffect::Explosion) {
      scene().createExplosion();
      note("explosion started");
      for (int32_t ms = kEffectFrameMs; scene().isExplosion == 1 && ms <= kLongestEffectMs; ms += kEffectFrameMs) {
        scene().updateScene(start + static_cast<float>(ms));
        note("explosion +" + std::to_string(ms) + " ms");
      }
      EXPECT_EQ(scene().isExplosion, 0) << "the explosion did not end";
    } else {
      gGameLogic->logicFlag[kSparkleFlag] = 1;
      note("sparkle enabled");
      for (int32_t ms = 0; ms <= kSparkleSweptMs; ++ms) {
        scene().updateScene(start + static_cast<float>(ms));
        note("sparkle +" + std::to_string(ms) + " ms");
      }
      clearState();
      passesText();  // the sparkle switched off again
    }
    return text;
  }

  std::vector<Image> kept;  // the overlay slots at the location before
};

TEST_F(OverlayGoldenTest, EveryLocationItsPicturesAndItsDrawingInEveryFlagState) {
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  gGuiMode = kGuiModeNone;  // the tutorial pages put aside
  std::string trace;
  for (int32_t location = 0; location < kNumberOfLocations; ++location) {
    requestFade(kFadeToLocation, location);
    untilNoFade();
    gGuiMode = kGuiModeNone;  // what the entry opened put aside
    ASSERT_EQ(gGameLogic->currentSceneID, location);
    ASSERT_EQ(scene().sceneID, location);
    const std::string loaded = loadedText();
    const std::string states = statesText(location) + effectText(location);
    gfx_flip(-1);  // the calls of the sweep dropped
    // A location that loads and draws nothing of its own is left out.
    if (loaded.empty() && states.empty()) continue;
    trace += std::string(kGoldenSection) + "location " + std::to_string(location) + " loads\n" + loaded + states;
  }
  EXPECT_TRUE(matches_golden("overlays.txt", trace));
}

}  // namespace
