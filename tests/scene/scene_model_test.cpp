/*
 * Unit tests of TScene's rules on models built by hand: the choice of at most twelve hidden
 * objects, must-find marks, when a hidden-object location counts as finished, the alpha found
 * under the mouse, hotspot labels, unloading location pictures, and the start of an explosion.
 * Most tests fill a TScene directly without reading files. Tests that need the display, the clock
 * or the game logic create a SceneWorld first, and math_set_seed is called before chooseHO so that
 * the random choice can be repeated.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/clock.h"
#include "platform/random.h"
#include "scene/scene.h"
#include "scene_fixtures.h"
#include "state/game_sounds.h"
#include "state/settings.h"

using namespace scene_fixtures;

namespace {

// A hidden-object scene with `count` objects, `marked` of them (the first
// ones of `marks`) carrying the must-find mark.
TScene hiddenObjectScene(int32_t count, const std::vector<int32_t>& marks = {}) {
  // numberOfHO is kept equal to ho.size(). Every object starts visible, meaning not yet found, and
  // each mark must be an index below count.
  TScene scene;
  scene.sceneType = kSceneTypeHiddenObject;
  scene.ho.resize(count);
  scene.numberOfHO = count;
  for (THiddenObject& o : scene.ho) o.isVisible = 1;
  for (int32_t m : marks) scene.ho[m].objectMustBeFound = 1;
  return scene;
}

// Indices of the objects whose isHO is exactly 1, in ascending order.
std::set<int32_t> chosen(const TScene& scene) {
  std::set<int32_t> result;
  for (int32_t i = 0; i < static_cast<int32_t>(scene.ho.size()); ++i) {
    if (scene.ho[i].isHO == 1) result.insert(i);
  }
  return result;
}

// Over five seeds, twelve of the twenty are always chosen and the marked object 17 is always among
// them.
TEST(ChooseHO, TwelveOfTwentyWithTheMarkedOneAmongThem) {
  for (int32_t seed : {1, 2, 3, 99, 12345}) {
    math_set_seed(seed);
    TScene scene = hiddenObjectScene(20, {17});
    scene.chooseHO();
    const auto picked = chosen(scene);
    EXPECT_EQ(picked.size(), 12u);
    EXPECT_EQ(picked.count(17), 1u);
  }
}

// The choice depends only on the seed: 777 twice gives the same set, and 778 gives a different
// one.
TEST(ChooseHO, SameSeedSameChoice) {
  math_set_seed(777);
  TScene a = hiddenObjectScene(36, {0, 5});
  a.chooseHO();
  math_set_seed(777);
  TScene b = hiddenObjectScene(36, {0, 5});
  b.chooseHO();
  EXPECT_EQ(chosen(a), chosen(b));
  math_set_seed(778);
  TScene c = hiddenObjectScene(36, {0, 5});
  c.chooseHO();
  EXPECT_NE(chosen(a), chosen(c));
}

// With twelve objects or fewer every one is chosen, and the choice ends.
class ChooseHOFew : public ::testing::TestWithParam<int32_t> {};

// Parameters 0 to 12: every object is chosen, and 0 objects yields an empty set.
TEST_P(ChooseHOFew, ChoosesAllAndEnds) {
  math_set_seed(5);
  TScene scene = hiddenObjectScene(GetParam());
  scene.chooseHO();
  EXPECT_EQ(static_cast<int32_t>(chosen(scene).size()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Counts, ChooseHOFew, ::testing::Values(0, 1, 5, 11, 12));

// Fourteen marks on twenty objects: marks 0 to 11 are chosen and 12 is not, so at most twelve are
// taken and the lower indices win.
TEST(ChooseHO, AtMostTwelveEvenWithMoreMarksOrAChoiceMadeBefore) {
  std::vector<int32_t> marks;
  for (int32_t i = 0; i < 14; ++i) marks.push_back(i);
  TScene scene = hiddenObjectScene(20, marks);
  scene.chooseHO();
  EXPECT_EQ(chosen(scene).size(), 12u);
  EXPECT_EQ(chosen(scene).count(11), 1u);
  EXPECT_EQ(chosen(scene).count(12), 0u);

  // Choosing again over fourteen objects chosen before ends too, with twelve.
  TScene again = hiddenObjectScene(14);
  // Every object is already chosen before the call, and the count must still come down to twelve.
  for (THiddenObject& o : again.ho) o.isHO = 1;
  again.chooseHO();
  EXPECT_EQ(chosen(again).size(), 12u);
}

// setMustBeFound returns 1 and sets the mark for an index inside the list, and returns 0 for 36
// (past three objects) and for -1; only the 36 case is checked in the log.
TEST(MustFindMarks, MarkBeyondTheListIsSkippedAndLogged) {
  TScene scene = hiddenObjectScene(3);
  LogCapture log;
  EXPECT_EQ(scene.setMustBeFound(2), 1);
  EXPECT_EQ(scene.ho[2].objectMustBeFound, 1);
  EXPECT_EQ(scene.setMustBeFound(36), 0);
  EXPECT_EQ(scene.setMustBeFound(-1), 0);
  EXPECT_TRUE(log.contains("must-find mark 36 skipped"));
}

// A scene with no objects is finished. Object 1 keeps the scene open while it is both chosen and
// visible, even during its fade, while objects 0 and 2 are visible but unchosen and do not count.
TEST(SceneFinished, ChosenAndVisibleObjectsKeepTheSceneOpen) {
  TScene none;
  EXPECT_EQ(none.checkIfHoSceneIsFinished(), 1);
  TScene scene = hiddenObjectScene(3);
  scene.ho[1].isHO = 1;
  EXPECT_EQ(scene.checkIfHoSceneIsFinished(), 0);
  scene.ho[1].isFade = 1;  // still fading: still visible
  EXPECT_EQ(scene.checkIfHoSceneIsFinished(), 0);
  scene.ho[1].isVisible = 0;
  EXPECT_EQ(scene.checkIfHoSceneIsFinished(), 1);
}

TEST(ObjectAlpha, TopByteOfTheColour) {
  struct Case {
    uint32_t colour;
    int32_t alpha;
  };
  for (const Case c : {Case{0xFF000000u, 255}, Case{0xFF123456u, 255}, Case{0x7FFFFFFFu, 127},
                       Case{0x00FFFFFFu, 0}, Case{0x80000000u, 128}}) {
    // The alpha is colour >> 24 read as unsigned, so 0x80000000 gives 128 and not a negative
    // value.
    EXPECT_EQ(TScene::getObjectAlpha(c.colour), c.alpha) << std::hex << c.colour;
  }
}

// Object 0 at (400, 100), 100 x 20; its alpha is the pixel column (0 ... 99),
// row 5 fully opaque, row 6 half transparent.
TScene objectsForClicks() {
  // Each pixel's top byte is its column x, so the alpha under the mouse names the column hit; rows
  // 5 and 6 are then overwritten with alpha 255 and 127.
  TScene scene = hiddenObjectScene(2);
  std::vector<uint32_t> pixels(100 * 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 100; ++x) pixels[y * 100 + x] = static_cast<uint32_t>(x) << 24 | 0x00ABCDEFu;
  }
  for (int x = 0; x < 100; ++x) {
    pixels[5 * 100 + x] = 0xFF000000u;
    pixels[6 * 100 + x] = 0x7FFFFFFFu;
  }
  THiddenObject& o = scene.ho[0];
  o.objectPosX = 400;
  o.objectPosY = 100;
  o.Image = std::make_shared<TImage>("obj", 100, 20, std::vector<std::vector<uint32_t>>{pixels}, false, 0.0f, 0.0f);
  // A locked pixmap is kept with the object next to its picture, as loadScene provides for loaded
  // objects.
  o.Pixmap = gfx_lock_image(o.Image, 0, 1, 1);
  o.imgWidth = 100;
  o.imgHeight = 20;
  return scene;  // object 1 has no picture
}

// A 1024-wide display gives an offset of (1280 - 1024) / 2 = 128. Mouse x 300 becomes layout x
// 428, which is column 28 of the object at 400; y 110, 105 and 106 are rows 10, 5 and 6.
TEST(ClickOnObject, ReadsThePixelUnderTheMouseInTheShiftedLayout) {
  SceneWorld world(1024);
  ASSERT_EQ(gScreenOffsetX, 128);
  TScene scene = objectsForClicks();
  SceneWorld::mouseAt(300, 110);  // layout x 428: column 28
  EXPECT_EQ(scene.clickOnObject(0), 28);
  SceneWorld::mouseAt(300, 105);
  EXPECT_EQ(scene.clickOnObject(0), 255);
  SceneWorld::mouseAt(300, 106);
  EXPECT_EQ(scene.clickOnObject(0), 127);
}

// The default 1280 display has no offset. The picture spans x 400 to 499 and y 100 to 119
// inclusive, so 399, 500, 99 and 120 give 0, and (450, 119) is column 50, giving 50. An object
// without a picture gives 0, as do indices 2 and -1, which lie outside the list.
TEST(ClickOnObject, OutsideThePictureGivesZero) {
  SceneWorld world;
  TScene scene = objectsForClicks();
  struct Case {
    int32_t x, y, alpha;
  };
  for (const Case c : {Case{400, 105, 255}, Case{499, 105, 255}, Case{399, 105, 0}, Case{500, 105, 0},
                       Case{450, 99, 0}, Case{450, 120, 0}, Case{450, 119, 50}}) {
    SceneWorld::mouseAt(c.x, c.y);
    EXPECT_EQ(scene.clickOnObject(0), c.alpha) << c.x << "," << c.y;
  }
  SceneWorld::mouseAt(0, 0);
  EXPECT_EQ(scene.clickOnObject(1), 0);  // no picture
  EXPECT_EQ(scene.clickOnObject(2), 0);  // no such object
  EXPECT_EQ(scene.clickOnObject(-1), 0);
}

// Whether a click on a hotspot shows its label.
struct HotspotCase {
  // -1 means the hotspot has no game-logic entry.
  int32_t logicID;
  int32_t logicActive;  // of logicHotspot[logicID]
  int32_t type;
  const char* text;
  bool shows;
};

class ClickOnHotspot : public ::testing::TestWithParam<HotspotCase> {};

TEST_P(ClickOnHotspot, ShowsTheLabelWhenItsRulesAllow) {
  SceneWorld world;
  const HotspotCase& c = GetParam();
  // The logic entry is set before the click, because the click reads whether it is active.
  if (c.logicID >= 0) gGameLogic->logicHotspot[c.logicID].isActive = c.logicActive;
  TScene scene;
  THotspot h;
  h.logicID = c.logicID;
  h.hotspotType = c.type;
  h.text = c.text;
  scene.sceneHotspot = {h};
  scene.numberOfHotspots = 1;
  // The clock is fixed so the label timer can be compared with the time of the click.
  sys_clock_set_ms(123456);
  scene.clickOnHotspot(0);
  EXPECT_EQ(scene.blackLabelActive, c.shows ? 1 : 0);
  if (c.shows) {
    EXPECT_EQ(scene.textToDisplay, c.text);
    EXPECT_EQ(scene.blackLabelSeconds, 3.0f);
    EXPECT_EQ(scene.blackLabelTimer, 123456);
  }
}

// The cases show these rules: a hotspot with an active logic entry shows its label for types 1 to
// 3 and 7; an inactive entry shows nothing; a hotspot without a logic entry shows only for type 1;
// the text "null" never shows, while an empty text does.
INSTANTIATE_TEST_SUITE_P(Rules, ClickOnHotspot,
                         ::testing::Values(HotspotCase{3, 0, 1, "Ein Stein.", false},
                                           HotspotCase{3, 0, 2, "Ein Stein.", false},
                                           HotspotCase{3, 1, 1, "Ein Stein.", true},
                                           HotspotCase{3, 1, 2, "Ein Stein.", true},
                                           HotspotCase{3, 1, 3, "Ein Stein.", true},
                                           HotspotCase{3, 1, 1, "null", false},
                                           HotspotCase{-1, 0, 1, "Ein Stein.", true},
                                           HotspotCase{-1, 0, 2, "Ein Stein.", false},
                                           HotspotCase{-1, 0, 3, "Ein Stein.", false},
                                           HotspotCase{-1, 0, 1, "null", false},
                                           HotspotCase{-1, 0, 1, "", true},
                                           HotspotCase{89, 1, 7, "", true}));

// A second click replaces the text, resets the seconds to 3 and stamps the timer with the current
// clock; an index past the list changes nothing.
TEST(ClickOnHotspot, ANewClickReplacesTheLabelAndRestartsItsTime) {
  SceneWorld world;
  TScene scene;
  THotspot a;
  a.logicID = -1;
  a.hotspotType = 1;
  a.text = "A";
  THotspot b = a;
  b.text = "B";
  scene.sceneHotspot = {a, b};
  scene.clickOnHotspot(0);
  scene.blackLabelSeconds = 1.0f;
  sys_clock_advance_ms(2500);
  scene.clickOnHotspot(1);
  EXPECT_EQ(scene.textToDisplay, "B");
  EXPECT_EQ(scene.blackLabelSeconds, 3.0f);
  EXPECT_EQ(scene.blackLabelTimer, sys_clock_ms());
  scene.clickOnHotspot(5);  // no such hotspot: nothing
  EXPECT_EQ(scene.textToDisplay, "B");
}

// Every slot is filled before unloading. anim 1 and 6, anim2 1 and overlays 126 and 127 survive,
// and a scene whose slots were never created is left with empty lists.
TEST(UnloadSceneGraphics, KeepsTheSharedSlotsAndTheLastTwoOverlays) {
  SceneWorld world;
  TScene scene;
  scene.loadGraphicsForGame();
  ASSERT_EQ(scene.anim.size(), 9u);
  ASSERT_EQ(scene.anim2.size(), 12u);
  ASSERT_EQ(scene.imageLogicFlag.size(), 128u);
  for (auto& slot : scene.anim) slot = std::make_shared<TAnimation>();
  for (auto& slot : scene.anim2) slot = std::make_shared<TAnimation2>();
  for (auto& overlay : scene.imageLogicFlag) overlay = picture("overlay", 1, 1);
  scene.unloadSceneGraphics();
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(scene.anim[i] != nullptr, i == 1 || i == 6) << i;
  for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(scene.anim2[i] != nullptr, i == 1) << i;
  for (int32_t i = 0; i < 128; ++i) EXPECT_EQ(scene.imageLogicFlag[i] != nullptr, i >= 126) << i;

  TScene fresh;  // before the game's pictures: nothing to drop
  fresh.unloadSceneGraphics();
  EXPECT_TRUE(fresh.anim.empty());
}

TEST(CreateExplosion, StartsTheTimerTheFlashAndTheSound) {
  SceneWorld world;
  gSounds = std::make_shared<TGameSounds>();
  gSettings = std::make_shared<TSettings>();
  // With effects volume 6 the sound channel's volume is expected to be 0.6.
  gSettings->audioVolumeEffects = 6;
  TScene scene;
  scene.sceneExplosion.CurrentFrame = 30;
  scene.sceneExplosion.animFinished = 1;
  scene.explosionWhite = 0.4f;
  scene.createExplosion();
  // Start values from a frame and flash left over from an earlier explosion are reset: frame 0, 15
  // ms per frame, 48 frames, not finished, and no white.
  EXPECT_EQ(scene.sceneExplosion.CurrentFrame, 0);
  EXPECT_EQ(scene.sceneExplosion.FrameTime, 15);
  EXPECT_EQ(scene.sceneExplosion.NumberOfFrames, 48);
  EXPECT_EQ(scene.sceneExplosion.animFinished, 0);
  EXPECT_EQ(scene.isExplosion, 1);
  EXPECT_EQ(scene.explosionWhite, 0.0f);
  ASSERT_TRUE(gSounds->channelFX);
  EXPECT_FLOAT_EQ(gSounds->channelFX->Volume(), 0.6f);
  // SceneWorld does not restore these globals, so the test clears them itself.
  gSounds.reset();
  gSettings.reset();
}

}  // namespace
