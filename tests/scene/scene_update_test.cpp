/*
 * Runs TScene::updateScene frame by frame with explicit times to check the timed effects: the
 * label countdown, the explosion flash, the sparkle cycle, the fading of found objects, and the
 * twelve-entry list in gGuiObjects built from the hidden objects. The fixture's SceneWorld is
 * declared before the scene, so the list entries exist before the scene is used. updateScene
 * measures against the time it is passed, while clickOnHotspot stamps the label with the virtual
 * clock, so tests set the clock before clicking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/scene.h"
#include "scene_fixtures.h"

using namespace scene_fixtures;

namespace {

class SceneUpdate : public ::testing::Test {
protected:
  // A hidden-object scene of `count` objects named "o0", "o1", ..., all chosen.
  void hiddenObjects(int32_t count) {
    // Object i sits at (10i, 5i) with size (20 + i, 30 + i), so each list entry can be traced back
    // to its object by its numbers.
    scene.sceneType = kSceneTypeHiddenObject;
    scene.ho.assign(count, THiddenObject{});
    scene.numberOfHO = count;
    for (int32_t i = 0; i < count; ++i) {
      THiddenObject& o = scene.ho[i];
      o.objectName = "o" + std::to_string(i);
      o.objectPosX = 10 * i;
      o.objectPosY = 5 * i;
      o.imgWidth = 20 + i;
      o.imgHeight = 30 + i;
      o.isVisible = 1;
      o.isHO = 1;
    }
  }
  // Names of the visible list entries, in slot order.
  std::vector<std::string> listNames() const {
    std::vector<std::string> names;
    for (const auto& entry : gGuiObjects) {
      if (entry->isVisible == 1) names.push_back(entry->name);
    }
    return names;
  }

  SceneWorld world;
  TScene scene;
};

// With 16 ms frames from 10000, the first update at least 1000 ms later is 11008. Each step is
// then measured from the previous step, not from the click, so the steps land at 12016 and 13024.
TEST_F(SceneUpdate, LabelEndsOnItsThirdOneSecondStep) {
  THotspot h;
  h.logicID = -1;
  h.hotspotType = 1;
  h.text = "Ein Stein.";
  scene.sceneHotspot = {h};
  sys_clock_set_ms(10000);
  scene.clickOnHotspot(0);
  float t = 10000.0f;
  int frames = 0;
  while (scene.blackLabelActive == 1) {
    t += 16.0f;
    scene.updateScene(t);
    ASSERT_LT(++frames, 1000);
  }
  // steps at 11008, 12016, 13024 (each at least 1000 ms after the last)
  EXPECT_EQ(t, 13024.0f);
  EXPECT_EQ(scene.blackLabelSeconds, 0.0f);
  EXPECT_EQ(scene.blackLabelTimer, 13024);

  // A new click during the label restarts its three seconds.
  sys_clock_set_ms(20000);
  scene.clickOnHotspot(0);
  scene.updateScene(21000.0f);
  EXPECT_EQ(scene.blackLabelSeconds, 2.0f);
  sys_clock_set_ms(21500);
  scene.clickOnHotspot(0);
  EXPECT_EQ(scene.blackLabelSeconds, 3.0f);
  scene.updateScene(22400.0f);
  EXPECT_EQ(scene.blackLabelSeconds, 3.0f);
  scene.updateScene(22500.0f);
  EXPECT_EQ(scene.blackLabelSeconds, 2.0f);
}

// Each update during the explosion adds 0.025 to the flash, giving 46 × 0.025 = 1.15 after 46
// updates. The 47th update ends the explosion and puts the flash back to 0, and a further update
// leaves it there.
TEST_F(SceneUpdate, ExplosionWhiteRisesPerUpdateAndEndsAtZero) {
  scene.createExplosion();
  float t = 50000.0f;
  std::vector<float> whites;
  while (scene.isExplosion == 1) {
    t += 16.0f;
    scene.updateScene(t);
    whites.push_back(scene.explosionWhite);
    ASSERT_LT(whites.size(), 1000u);
  }
  // frames 1 ... 46, then frame 47 ends the cycle
  ASSERT_EQ(whites.size(), 47u);
  EXPECT_FLOAT_EQ(whites[0], 0.025f);
  EXPECT_NEAR(whites[45], 46 * 0.025, 1e-5);
  EXPECT_EQ(whites.back(), 0.0f);
  scene.updateScene(t + 16.0f);
  EXPECT_EQ(scene.explosionWhite, 0.0f);
}

// One update per millisecond for 6 s. The sparkle appears at 1501, hides at 1802 and appears again
// at 3303, so it is shown for about 300 ms out of every 1802. While it is shown, both frame
// counters stay between 0 and 2; with the sparkle off and hidden, a later update does not bring it
// back.
TEST_F(SceneUpdate, SparkleShowsThreeHundredEveryEighteenHundredMilliseconds) {
  scene.isScantei = 1;
  std::vector<int> shownAt;
  for (int t = 1; t <= 6000; ++t) {
    const int before = scene.isScanteiVisible;
    scene.updateScene(static_cast<float>(t));
    if (scene.isScanteiVisible != before) shownAt.push_back(scene.isScanteiVisible ? t : -t);
    if (scene.isScanteiVisible) {
      EXPECT_GE(scene.scanteiFrame, 0);
      EXPECT_LE(scene.scanteiFrame, 2);
      EXPECT_GE(scene.glowFrame, 0);
      EXPECT_LE(scene.glowFrame, 2);
    }
  }
  EXPECT_EQ(shownAt, (std::vector<int>{1501, -1802, 3303, -3604, 5105, -5406}));
  scene.isScantei = 0;
  scene.isScanteiVisible = 0;
  scene.updateScene(9000.0f);
  EXPECT_EQ(scene.isScanteiVisible, 0);
}

// The fade starts at 1.0 and ends on the twentieth update. Until then the object stays visible,
// remains in the list and keeps the scene unfinished.
TEST_F(SceneUpdate, FoundObjectFadesOutOnTheTwentiethUpdateAndStaysListedMeanwhile) {
  hiddenObjects(3);
  scene.ho[1].isFade = 1;
  scene.ho[1].fadeValue = 1.0f;
  for (int update = 1; update <= 19; ++update) {
    scene.updateScene(1000.0f + update);
    ASSERT_EQ(scene.ho[1].isVisible, 1) << update;
    EXPECT_EQ(listNames(), (std::vector<std::string>{"o0", "o1", "o2"}));
  }
  EXPECT_EQ(scene.checkIfHoSceneIsFinished(), 0);
  scene.updateScene(2000.0f);
  EXPECT_EQ(scene.ho[1].isVisible, 0);
  EXPECT_EQ(scene.ho[1].isFade, 0);
  EXPECT_EQ(listNames(), (std::vector<std::string>{"o0", "o2"}));
}

// Objects 0 and 13 are not chosen and 2, 5 and 9 are found, leaving nine entries in index order.
// Slot 2 holds o4 with its position (40, 20) and size (24, 34). The unused slots 9 to 11 get an
// empty name, are hidden and have their position cleared, while their width of 77 is kept.
TEST_F(SceneUpdate, ListHoldsTheObjectsStillToFindInIndexOrder) {
  hiddenObjects(14);
  scene.ho[0].isHO = 0;  // not chosen
  scene.ho[13].isHO = 0;
  for (int i : {2, 5, 9}) scene.ho[i].isVisible = 0;  // found
  gGuiObjects[11]->name = "old";
  gGuiObjects[11]->isVisible = 1;
  gGuiObjects[11]->width = 77;
  scene.updateScene(1000.0f);
  EXPECT_EQ(listNames(), (std::vector<std::string>{"o1", "o3", "o4", "o6", "o7", "o8", "o10", "o11", "o12"}));
  EXPECT_EQ(gGuiObjects[2]->posX, 40);
  EXPECT_EQ(gGuiObjects[2]->posY, 20);
  EXPECT_EQ(gGuiObjects[2]->width, 24);
  EXPECT_EQ(gGuiObjects[2]->height, 34);
  for (int k = 9; k < 12; ++k) {
    EXPECT_EQ(gGuiObjects[k]->name, "");
    EXPECT_EQ(gGuiObjects[k]->isVisible, 0);
    EXPECT_EQ(gGuiObjects[k]->posX, 0);
  }
  EXPECT_EQ(gGuiObjects[11]->width, 77);  // sizes are kept
}

// With twenty objects chosen, only the first twelve in index order are listed, ending with o11.
TEST_F(SceneUpdate, MoreThanTwelveChosenFillsTwelvePlaces) {
  hiddenObjects(20);
  scene.updateScene(1000.0f);
  const auto names = listNames();
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names.back(), "o11");
}

// Outside a hidden-object location, updateScene neither rewrites the list nor ends a fade that is
// almost over.
TEST_F(SceneUpdate, ListIsLeftAloneOutsideHiddenObjectLocations) {
  hiddenObjects(3);
  scene.sceneType = kSceneTypeAdventure;
  scene.ho[0].isFade = 1;
  scene.ho[0].fadeValue = 0.01f;
  gGuiObjects[0]->name = "kept";
  gGuiObjects[0]->isVisible = 1;
  scene.updateScene(1000.0f);
  EXPECT_EQ(gGuiObjects[0]->name, "kept");
  EXPECT_EQ(scene.ho[0].isVisible, 1);
}

}  // namespace
