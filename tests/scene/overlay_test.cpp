/*
 * Checks the overlay table's internal consistency and how a location's overlays are loaded and
 * drawn. The Overlays fixture fills the location's overlay slots with in-memory pictures named
 * "slot<N>" and sets logic flags or objects. drawn() then runs drawSceneAdditional followed by
 * drawSceneAdditionalLast and turns each image draw call into "slot<N>:<frame>@x,y", so each test
 * compares plain string lists. Separate tests cover the explosion, a narrower display, and loading
 * pictures from an archive.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/headless.h"
#include "scene/overlay_table.h"
#include "scene/scene.h"
#include "scene_fixtures.h"
#include "support/png_writer.h"

using namespace scene_fixtures;

namespace {

// For each row, this checks that locations strictly increase, that overlay slots lie in [0,
// kOverlaySlots) and are loaded once, and that every slot a rule draws is loaded by that same row.
// Strip slots must be below 9 and numbered slots below 12, the sizes the drawing tests give
// scene.anim and scene.anim2, and neither may use the slots reserved for the star, sparkle or
// marker animations.
TEST(OverlayTable, EveryDrawnSlotIsLoadedByItsRowAndNoSlotTwice) {
  int32_t previous = -1;
  for (const TOverlayRow& row : overlayTable()) {
    SCOPED_TRACE("location " + std::to_string(row.location));
    // previous starts at -1, so a row for location 0 passes, while a repeated location fails the
    // strict comparison.
    EXPECT_GT(row.location, previous) << "rows in location order, one per location";
    previous = row.location;
    std::set<int32_t> loaded;
    for (const TOverlayPicture& o : row.overlays) {
      EXPECT_GE(o.slot, 0);
      EXPECT_LT(o.slot, kOverlaySlots);
      // std::set::insert returns false in .second when the slot is already present, which flags a
      // duplicate load.
      EXPECT_TRUE(loaded.insert(o.slot).second) << "slot " << o.slot << " loaded twice";
    }
    for (const TOverlayRule& rule : row.rules) {
      for (const TOverlayDraw& d : rule.draws) EXPECT_TRUE(loaded.count(d.slot)) << "slot " << d.slot << " drawn";
    }
    std::set<int32_t> strips, numbered;
    for (const TStripSlotPicture& s : row.strips) {
      EXPECT_TRUE(strips.insert(s.slot).second);
      EXPECT_TRUE(s.slot >= 0 && s.slot < 9 && s.slot != kAnimPoiStar && s.slot != kAnimQuestSparkle) << s.slot;
    }
    for (const TNumberedSlotPicture& s : row.numbered) {
      EXPECT_TRUE(numbered.insert(s.slot).second);
      EXPECT_TRUE(s.slot >= 0 && s.slot < 12 && s.slot != kAnim2HiddenObjectMarker) << s.slot;
    }
  }
}

// A scene whose overlay slots of location `id`'s row hold in-memory pictures
// named "slot<N>" (strips with their cell count).
class Overlays : public ::testing::Test {
protected:
  void fill(int32_t id) {
    // Every slot is reset to null first, so pictures from an earlier fill in the same test cannot
    // be drawn for the new location.
    scene.imageLogicFlag.assign(kOverlaySlots, nullptr);
    for (const TOverlayPicture& o : overlayRow(id)->overlays) {
      // A row with a cell count of 0 still gets a one-frame picture.
      scene.imageLogicFlag[o.slot] = picture("slot" + std::to_string(o.slot), 4, 4, 0xFFFFFFFFu, o.cells > 0 ? o.cells : 1);
    }
    scene.sceneID = id;
  }
  // "slot<N>:<frame>@x,y" for each overlay drawn by both passes.
  std::vector<std::string> drawn() {
    // The queue is read and flipped before drawing so that calls made earlier in the test are not
    // counted with these two passes.
    headless_pending_draws();
    gfx_flip(-1);
    scene.drawSceneAdditional();
    scene.drawSceneAdditionalLast();
    std::vector<std::string> out;
    for (const DrawCall& c : headless_pending_draws()) {
      // Only image calls are kept, so rectangles or text never appear in the compared lists.
      if (c.kind != DrawKind::Image) continue;
      // Coordinates are truncated to int, so a call at 389.0, 280.0 with frame 3 of slot 26
      // becomes "slot26:3@389,280".
      out.push_back(c.image + ":" + std::to_string(c.frame) + "@" + std::to_string(static_cast<int>(c.x)) + "," +
                    std::to_string(static_cast<int>(c.y)));
    }
    return out;
  }
  void setFlag(int32_t n, int32_t v) { gGameLogic->logicFlag[n] = v; }

  // Declared before scene, so it is constructed first and destroyed last; the flags written by
  // setFlag live in the global game logic.
  SceneWorld world;
  TScene scene;
};

// At location 28, flags 23 to 26 each pick a frame of slot 26, drawn at four x positions. The
// loading test splits that picture into ten frames. Slot 27 is always drawn, and flag 27 adds
// nothing for 0, frame 0 of slot 28 for 1, and frame 1 for 2.
TEST_F(Overlays, CodeLockShowsTheFourDigitsAndTheSwitchByFlag27) {
  fill(28);
  setFlag(23, 3);
  setFlag(24, 5);
  setFlag(25, 7);
  setFlag(26, 9);
  const std::vector<std::string> digits = {"slot26:3@389,280", "slot26:5@517,280", "slot26:7@655,280",
                                           "slot26:9@781,280", "slot27:0@266,69"};
  struct Case {
    int32_t flag27;
    std::vector<std::string> more;
  };
  for (const Case& c : {Case{0, {}}, Case{1, {"slot28:0@581,117"}}, Case{2, {"slot28:1@581,117"}}}) {
    setFlag(27, c.flag27);
    std::vector<std::string> expected = digits;
    expected.insert(expected.end(), c.more.begin(), c.more.end());
    EXPECT_EQ(drawn(), expected) << "f27 = " << c.flag27;
  }
}

// Flag 39 removes boards step by step: at 0 slots 41, 43 and 44 are drawn, at 1 slot 42 replaces
// 41, at 2 and 3 slots drop off, 4 draws only slot 45, and 5 or -1 draw nothing.
TEST_F(Overlays, TrapdoorLocationDrawsItsBoardsByFlag39) {
  fill(34);
  const std::vector<std::pair<int32_t, std::vector<std::string>>> cases = {
      {0, {"slot41:0@452,406", "slot43:0@550,408", "slot44:0@679,409"}},
      {1, {"slot42:0@476,408", "slot43:0@550,408", "slot44:0@679,409"}},
      {2, {"slot43:0@550,408", "slot44:0@679,409"}},
      {3, {"slot44:0@679,409"}},
      {4, {"slot45:0@590,136"}},
      {5, {}},
      {-1, {}},
  };
  for (const auto& [value, expected] : cases) {
    setFlag(39, value);
    EXPECT_EQ(drawn(), expected) << "f39 = " << value;
  }
}

// These cases cover three condition forms. Location 6 draws slot 21 for flag 18 at 0 or 1 but not
// at 2. Location 66 depends on whether logic object 45 is alive. Location 52 draws slot 97 with
// flag 81 at 7 but not at 0 while flags 79 and 80 stay fixed.
TEST_F(Overlays, ConditionsOfOtherForms) {
  fill(6);
  for (int32_t v : {0, 1}) {
    setFlag(18, v);
    EXPECT_EQ(drawn(), std::vector<std::string>{"slot21:0@0,0"}) << "f18 = " << v;
  }
  setFlag(18, 2);
  EXPECT_TRUE(drawn().empty());

  fill(66);
  gGameLogic->logicObject[45].isAlive = 1;
  EXPECT_EQ(drawn(), std::vector<std::string>{"slot73:0@497,157"});
  gGameLogic->logicObject[45].isAlive = 0;
  EXPECT_TRUE(drawn().empty());

  fill(52);
  setFlag(79, 2);
  setFlag(80, 5);
  setFlag(81, 0);
  EXPECT_TRUE(drawn().empty());
  setFlag(81, 7);
  EXPECT_EQ(drawn(), std::vector<std::string>{"slot97:0@497,283"});
}

// At location 17 with flag 60 set, the first pass alone must queue no image; all four pictures
// come from the second pass.
TEST_F(Overlays, RulesOfTheLastLayerDrawOnlyInTheSecondPass) {
  fill(17);
  setFlag(60, 1);
  scene.drawSceneAdditional();
  for (const DrawCall& c : headless_pending_draws()) EXPECT_NE(c.kind, DrawKind::Image) << c.image;
  EXPECT_EQ(drawn(), (std::vector<std::string>{"slot58:0@746,18", "slot62:0@546,396", "slot69:0@439,20",
                                               "slot126:0@1039,351"}));
}

// Slot 12 holds a picture unrelated to location 1, yet it is drawn at 353,388, because the rules
// are chosen by sceneID only.
TEST_F(Overlays, TheLevelsIdChoosesTheRulesWhateverWasLoaded) {
  fill(1);
  scene.imageLogicFlag[12] = picture("loadedForAnotherFile", 4, 4);
  setFlag(11, 1);
  EXPECT_EQ(drawn(), std::vector<std::string>{"loadedForAnotherFile:0@353,388"});
  // sceneID is changed without a new fill, so the slots keep their pictures and only the rule
  // lookup changes.
  scene.sceneID = 2;  // a row without overlays
  EXPECT_TRUE(drawn().empty());
}

// At location 80, flag 94 at 0 draws nothing and leaves isScantei 0. At 1 it draws slot 112, then
// the spark and glow pictures picked by scanteiFrame 2 and glowFrame 1, and sets isScantei. Moving
// to location 3 draws nothing but leaves isScantei at 1.
TEST_F(Overlays, SparkleFollowsFlag94AndStaysEnabledAfterLeaving) {
  fill(80);
  scene.imageScanteie = {picture("spark0", 4, 4), picture("spark1", 4, 4), picture("spark2", 4, 4)};
  scene.imageScanteieGlow = {picture("glow0", 4, 4), picture("glow1", 4, 4), picture("glow2", 4, 4)};
  scene.scanteiFrame = 2;
  scene.glowFrame = 1;
  scene.isScanteiVisible = 1;
  setFlag(94, 0);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(scene.isScantei, 0);
  setFlag(94, 1);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"slot112:0@167,476", "spark2:0@386,533", "glow1:0@386,533"}));
  EXPECT_EQ(scene.isScantei, 1);
  scene.sceneID = 3;
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(scene.isScantei, 1);
}

// The first pass draws frame 3 of the explosion at 460,150 at double scale with light blending. It
// then draws a 1280x768 rectangle at the explosionWhite alpha of 0.5. After the second pass, alpha
// blending and full alpha must be restored.
TEST_F(Overlays, ExplosionDrawsDoubledAndAdditiveThenTheWhiteCover) {
  fill(57);
  scene.animExplosion = std::make_shared<TAnimation>();
  scene.animExplosion->Image = picture("explosion", 8, 8, 0xFFFFFFFFu, 4);
  scene.isExplosion = 1;
  scene.sceneExplosion.CurrentFrame = 3;
  scene.explosionWhite = 0.5f;
  headless_pending_draws();
  gfx_flip(-1);
  scene.drawSceneAdditional();
  const std::vector<DrawCall> calls = headless_pending_draws();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].image, "explosion");
  EXPECT_EQ(calls[0].frame, 3);
  EXPECT_EQ(calls[0].x, 460.0f);
  EXPECT_EQ(calls[0].y, 150.0f);
  EXPECT_EQ(calls[0].scaleX, 2.0f);
  EXPECT_EQ(calls[0].blend, kBlendLight);
  EXPECT_EQ(calls[1].kind, DrawKind::Rect);
  EXPECT_EQ(calls[1].w, 1280.0f);
  EXPECT_EQ(calls[1].h, 768.0f);
  EXPECT_EQ(calls[1].alpha, 0.5f);
  EXPECT_EQ(calls[1].blend, kBlendLight);
  EXPECT_EQ(calls[1].scaleX, 1.0f);
  scene.drawSceneAdditionalLast();
  EXPECT_EQ(gfx_state().blend, kBlendAlpha);
  EXPECT_EQ(gfx_state().alpha, 1.0f);
}

// With a 1024-wide display the screen offset is 128, so the rule position 353 is drawn at 225.
TEST(OverlaysNarrowDisplay, DrawnAtTheLayoutPositionMinusTheOffset) {
  SceneWorld world(1024);
  TScene scene;
  scene.imageLogicFlag.assign(kOverlaySlots, nullptr);
  scene.imageLogicFlag[12] = picture("box", 4, 4);
  scene.sceneID = 1;
  gGameLogic->logicFlag[11] = 1;
  gfx_flip(-1);
  scene.drawSceneAdditional();
  ASSERT_EQ(headless_pending_draws().size(), 1u);
  EXPECT_EQ(headless_pending_draws()[0].x, 353.0f - 128.0f);
}

// Location 28 loads numbers.jpg into slot 26 as ten frames 130 px wide (1300 / 10), the 224-px
// switch as two frames, and the lock as one. Location 57 then loads a 35-frame torch into anim[7]
// and clears slot 26. Location 5 has no row, so anim[7] and every slot below kFirstKeptOverlaySlot
// end up empty.
TEST(OverlayLoading, LoadsTheRowsPicturesStripsAndAnimationSlots) {
  SceneWorld world;
  TestArchive archive;
  const std::string folder = "graphics/levels/additional/";
  archive.add(folder + "numbers.jpg", make_png_solid(1300, 145, PngFormat::rgb, 0xFF808080u));
  archive.add(folder + "lock_266_69.png", make_png_solid(20, 20, PngFormat::rgba, 0xFF808080u));
  archive.add(folder + "switch_581_117.png", make_png_solid(224, 112, PngFormat::rgba, 0xFF808080u));
  TScene scene;
  scene.loadGraphicsForGame();
  scene.loadSceneGraphics(28);
  ASSERT_TRUE(scene.imageLogicFlag[26]);
  EXPECT_EQ(gfx_image_frames(scene.imageLogicFlag[26]), 10);
  EXPECT_EQ(gfx_image_width(scene.imageLogicFlag[26]), 130);
  EXPECT_EQ(scene.imageLogicFlag[26]->Address(), "zip::graphics.zip//" + folder + "numbers.jpg");
  ASSERT_TRUE(scene.imageLogicFlag[28]);
  EXPECT_EQ(gfx_image_frames(scene.imageLogicFlag[28]), 2);
  ASSERT_TRUE(scene.imageLogicFlag[27]);
  EXPECT_EQ(gfx_image_frames(scene.imageLogicFlag[27]), 1);

  // The torch is added to the archive only now, just before location 57 is loaded.
  archive.add("graphics/anim/torch.png", make_png_solid(32 * 35, 57, PngFormat::rgba, 0xFF808080u));
  scene.unloadSceneGraphics();
  scene.loadSceneGraphics(57);
  ASSERT_TRUE(scene.anim[7]);
  ASSERT_TRUE(scene.anim[7]->Image);
  EXPECT_EQ(gfx_image_frames(scene.anim[7]->Image), 35);
  EXPECT_FALSE(scene.imageLogicFlag[26]);

  scene.unloadSceneGraphics();
  scene.loadSceneGraphics(5);  // no row
  EXPECT_FALSE(scene.anim[7]);
  for (int32_t slot = 0; slot < kFirstKeptOverlaySlot; ++slot) EXPECT_FALSE(scene.imageLogicFlag[slot]) << slot;
}

}  // namespace
