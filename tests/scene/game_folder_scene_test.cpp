// Every location of the generated game folder through the real archive:
// its level file reads, its pictures load, and it draws.

#include <gtest/gtest.h>

#include "archive/stream_factories.h"
#include "platform/files.h"
#include "platform/font.h"
#include "scene/scene.h"
#include "scene_fixtures.h"
#include "support/game_folder.h"

using namespace scene_fixtures;

namespace {

// Walks every location in id order through one TScene, so each level is loaded over the one before
// it.
TEST(GameFolderScenes, EveryLocationLoadsAndDraws) {
  REQUIRE_GAME_FOLDER();
  SceneWorld world;
  io_set_game_folder(GLIMMER_GAME_DIR);
  archive_init();
  TScene scene;
  // The pictures shared by all locations are loaded once, before the first location, and must all
  // be present.
  scene.loadGraphicsForGame();
  ASSERT_TRUE(scene.font);
  EXPECT_TRUE(scene.anim[kAnimPoiStar]->Image);
  EXPECT_TRUE(scene.anim[kAnimQuestSparkle]->Image);
  EXPECT_TRUE(scene.anim2[kAnim2HiddenObjectMarker]->Image[29]);
  EXPECT_TRUE(scene.animExplosion->Image);
  EXPECT_TRUE(scene.blackLabel);

  // Ids 0 to 85: each must read, then finish loading with a background and a picture of nonzero
  // width for every object.
  for (int32_t id = 0; id < 86; ++id) {
    ASSERT_EQ(scene.nextScene(id), kLevelRead) << "location " << id;
    EXPECT_EQ(scene.sceneID, id);
    scene.finishLoadingTheScene();
    EXPECT_TRUE(scene.objectBackgroundImage) << "location " << id;
    for (const THiddenObject& o : scene.ho) EXPECT_GT(o.imgWidth, 0) << id << " " << o.objectImageName;
    for (const TQuestObject& o : scene.qo) EXPECT_GT(o.imgWidth, 0) << id << " " << o.ImageName;
    if (scene.sceneType == kSceneTypeHiddenObject) {
      int chosen = 0;
      for (const THiddenObject& o : scene.ho) chosen += o.isHO;
      // Once loading finishes, a hidden-object location must have exactly 12 of its objects
      // chosen.
      EXPECT_EQ(chosen, 12) << "location " << id;
    }
    // Each location gets its own time and then one update and one draw, so drawing runs on every
    // loaded level.
    scene.updateScene(1000.0f + static_cast<float>(id));
    scene.drawScene(1000.0f + static_cast<float>(id));
  }
}

}  // namespace
