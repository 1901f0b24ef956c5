/*
 * Checks how TScene loads its pictures and level data, using an in-memory picture archive and a
 * temporary game folder. It covers the shared game pictures, numbered animation frames, the level
 * file that nextScene reads, the pictures loadScene then fetches, and the hidden-object choice
 * made by finishLoadingTheScene. Every test gets a fresh SceneWorld, an empty TestArchive and its
 * own LevelFolder from the fixture, so the virtual clock starts at 100000 ms and the seed is
 * fixed. A level is written as levels/level<id>.xml before nextScene reads it, and loadScene is
 * called only after nextScene has returned kLevelRead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/font.h"
#include "scene/scene.h"
#include "scene_fixtures.h"
#include "support/jpeg_writer.h"
#include "support/png_writer.h"

using namespace scene_fixtures;

namespace {

// Solid RGBA PNG bytes; grey by default, since most checks look only at the size of the decoded
// picture.
std::string png(int32_t w, int32_t h, uint32_t argb = 0xFF808080u) { return make_png_solid(w, h, PngFormat::rgba, argb); }

// The whole font file as bytes, stored under the game's font entry so that loadGraphicsForGame can
// create a font from it.
std::string fontBytes() {
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The pictures every location shares, as the game's archive holds them.
void addSharedPictures(TestArchive& archive) {
  // Each sheet is a grid of square frames: 165 x 165 is 3 x 3 frames of 55 pixels (the 9 frames of
  // anim[1]), and 960 x 800 is 6 x 5 frames of 160 (the 30 frames of anim[6]).
  archive.add("graphics/anim/star.png", png(55 * 3, 55 * 3));
  archive.add("graphics/anim/star3.png", png(160 * 6, 160 * 5));
  // Thirty numbered frames, one per file, matching the 30 entries that anim2[1] is expected to
  // hold.
  for (int i = 0; i < 30; ++i) archive.add("graphics/anim2/hospot/" + std::to_string(i) + ".png", png(8, 8));
  // 2048 x 1536 is 8 x 6 frames of 256 pixels, the 48 frames checked on animExplosion.
  archive.add("graphics/anim/explosion.png", png(256 * 8, 256 * 6));
  for (int i = 0; i < 3; ++i) {
    archive.add("graphics/levels/additional/spark" + std::to_string(i) + ".png", png(4, 4));
    archive.add("graphics/levels/additional/sparkGlow" + std::to_string(i) + ".png", png(6, 6));
  }
  archive.add("graphics/gui/blacklabel.png", png(1000, 40, 0xFF000000u));
  archive.add("graphics/Melbourne_reg.otf", fontBytes());
}

// Members are built in declaration order and destroyed in reverse, so the folder and archive are
// torn down before the SceneWorld that holds the display and clock.
class SceneLoading : public ::testing::Test {
protected:
  SceneWorld world;
  TestArchive archive;
  LevelFolder folder;
};

TEST_F(SceneLoading, GraphicsForTheGame) {
  addSharedPictures(archive);
  TScene scene;
  scene.loadGraphicsForGame();
  EXPECT_EQ(scene.numberOfAnims, 9);
  EXPECT_EQ(scene.numberOfAnims2, 12);
  ASSERT_EQ(scene.anim.size(), 9u);
  for (const auto& slot : scene.anim) EXPECT_TRUE(slot);
  // Frame counts and widths come from the sheet grids added above; slot 0 gets a slot object but
  // no picture.
  EXPECT_EQ(gfx_image_frames(scene.anim[1]->Image), 9);
  EXPECT_EQ(gfx_image_width(scene.anim[1]->Image), 55);
  EXPECT_EQ(gfx_image_frames(scene.anim[6]->Image), 30);
  EXPECT_EQ(gfx_image_width(scene.anim[6]->Image), 160);
  EXPECT_FALSE(scene.anim[0]->Image);
  EXPECT_EQ(scene.anim2[1]->numberOfFrames, 30);
  EXPECT_EQ(scene.anim2[1]->Image.size(), 30u);
  EXPECT_TRUE(scene.anim2[1]->Image[29]);
  ASSERT_TRUE(scene.animExplosion);
  EXPECT_EQ(gfx_image_frames(scene.animExplosion->Image), 48);
  EXPECT_EQ(gfx_image_width(scene.animExplosion->Image), 256);
  // The explosion sheet is loaded here, but sceneExplosion has no frames until createExplosion
  // sets them.
  EXPECT_EQ(scene.sceneExplosion.NumberOfFrames, 0);
  ASSERT_EQ(scene.imageScanteie.size(), 3u);
  ASSERT_EQ(scene.imageScanteieGlow.size(), 3u);
  EXPECT_EQ(gfx_image_width(scene.imageScanteie[2]), 4);
  EXPECT_EQ(gfx_image_width(scene.imageScanteieGlow[0]), 6);
  EXPECT_EQ(scene.imageLogicFlag.size(), 128u);
  EXPECT_EQ(gfx_image_width(scene.blackLabel), 1000);
  ASSERT_TRUE(scene.font);
  // The game font is created at size 24 and also becomes the font used for image text.
  EXPECT_EQ(gfx_font_size(scene.font), 24);
  EXPECT_EQ(gfx_image_font(), scene.font);
}

TEST_F(SceneLoading, MissingSharedPicturesAreEmpty) {
  TScene scene;
  scene.loadGraphicsForGame();  // an empty archive
  // With nothing in the archive every slot still exists, holding null pictures, and anim2[1] still
  // gets its 30 frame entries (all empty).
  EXPECT_FALSE(scene.anim[1]->Image);
  EXPECT_FALSE(scene.blackLabel);
  EXPECT_FALSE(scene.font);
  EXPECT_EQ(scene.anim2[1]->Image.size(), 30u);
  scene.blackLabelActive = 1;
  scene.textToDisplay = "x";
  // With the label active but neither a label picture nor a font, drawing must pass over them
  // without failing.
  scene.drawScene(1000.0f);  // draws nothing, fails nothing
}

// Each numbered frame is tried as .png first and as .jpg only when the png is absent. Frame 3
// exists only as jpg, frame 4 exists as both and the png is kept (its 5 x 5 size differs from the
// jpg), and frame 5 exists as neither, leaving a null entry while numberOfFrames stays 6.
TEST_F(SceneLoading, NumberedFramesFallBackToJpeg) {
  const std::vector<uint32_t> grey(4 * 4, 0xFF808080u);
  archive.add("graphics/anim2/curtain/0.png", png(4, 4));
  archive.add("graphics/anim2/curtain/1.png", png(4, 4));
  archive.add("graphics/anim2/curtain/2.png", png(4, 4));
  archive.add("graphics/anim2/curtain/3.jpg", make_jpeg_bytes(4, 4, grey));
  archive.add("graphics/anim2/curtain/4.png", png(5, 5));
  archive.add("graphics/anim2/curtain/4.jpg", make_jpeg_bytes(4, 4, grey));
  TAnimation2 a;
  a.Load("curtain", 6);
  EXPECT_EQ(a.numberOfFrames, 6);
  ASSERT_EQ(a.Image.size(), 6u);
  EXPECT_EQ(a.Image[3]->Address(), "zip::graphics.zip//graphics/anim2/curtain/3.jpg");
  EXPECT_EQ(a.Image[4]->Address(), "zip::graphics.zip//graphics/anim2/curtain/4.png");
  EXPECT_FALSE(a.Image[5]);  // neither exists
}

TEST_F(SceneLoading, LoadSceneLoadsThePicturesAndStartsTheSparkleTimers) {
  archive.add("graphics/levels/hall.jpg", make_jpeg_bytes(16, 8, std::vector<uint32_t>(16 * 8, 0xFF102030u)));
  archive.add("graphics/items/hallHO/clock.png", png(30, 20, 0xFF00FF00u));
  archive.add("graphics/items/all/key.png", png(41, 17));
  // Level 21 is a hidden-object location (type 2) whose objects are looked up in the hallHO
  // folder; one hidden object and one quest object name files that are not in the archive.
  folder.write(21, sceneInfo(21, 2, "null", "hall.jpg", "hallHO") +
                       record("HiddenObject", {{"Name", "Uhr"}, {"FileName", "clock.png"}}) +
                       record("HiddenObject", {{"Name", "Fehlt"}, {"FileName", "missing.png"}}) +
                       record("QuestObject", {{"ID", "2"}, {"PosX", "100"}, {"PosY", "50"}, {"FileName", "key.png"}}) +
                       record("QuestObject", {{"ID", "3"}, {"PosX", "10"}, {"PosY", "20"}, {"FileName", "no.png"}}));
  TScene scene;
  ASSERT_EQ(scene.nextScene(21), kLevelRead);
  // The clock moves after nextScene, so the sparkle timers must be started from the loadScene time
  // (200000), not from the fixture's 100000.
  sys_clock_set_ms(200000);
  scene.loadScene();
  EXPECT_EQ(gfx_image_width(scene.objectBackgroundImage), 16);
  EXPECT_EQ(scene.ho[0].imgWidth, 30);
  EXPECT_EQ(scene.ho[0].imgHeight, 20);
  EXPECT_EQ(gfx_pixmap_read_pixel(scene.ho[0].Pixmap, 3, 3), 0xFF00FF00u);
  // A picture that is missing leaves a zero-sized object instead of stopping the load.
  EXPECT_EQ(scene.ho[1].imgWidth, 0);  // a missing picture is an empty picture
  EXPECT_EQ(scene.qo[0].imgWidth, 41);
  EXPECT_EQ(scene.qo[0].imgHeight, 17);
  ASSERT_EQ(scene.qoAnim.size(), 2u);
  // The animation is centred on the object and shifted back by 40: for key.png, 100 + 41/2 - 40 =
  // 80 and 50 + 17/2 - 40 = 18 in integer division; the missing picture has width 0, giving 10 -
  // 40.
  EXPECT_EQ(scene.qoAnim[0].posX, 100 + 20 - 40);
  EXPECT_EQ(scene.qoAnim[0].posY, 50 + 8 - 40);
  EXPECT_EQ(scene.qoAnim[1].posX, 10 - 40);
  for (const TQuestObjectAnimation& a : scene.qoAnim) {
    EXPECT_TRUE(a.isResting());
    EXPECT_EQ(a.currentFrame, 0);
    // first played 1 to 5 s plus the 5 s rest after loading
    EXPECT_GE(a.pauseLastElapsed, 201000.0f);
    EXPECT_LT(a.pauseLastElapsed, 205000.0f);
  }
}

// Forty quest objects with no fields, loaded at the fixture's clock of 100000. Their first sparkle
// times, taken relative to that clock, must reach below 1500 and above 4500 ms while staying
// inside 1000 to 5000, so the start times are spread across the whole range rather than bunched
// together.
TEST_F(SceneLoading, SparkleStartsAreSpreadOverFourSeconds) {
  folder.write(22, sceneInfo(22) + [] {
    std::string qos;
    for (int i = 0; i < 40; ++i) qos += record("QuestObject", {{"ID", std::to_string(i)}});
    return qos;
  }());
  TScene scene;
  ASSERT_EQ(scene.nextScene(22), kLevelRead);
  scene.loadScene();
  float low = 1e9f, high = 0.0f;
  for (const TQuestObjectAnimation& a : scene.qoAnim) {
    low = std::min(low, a.pauseLastElapsed - 100000.0f);
    high = std::max(high, a.pauseLastElapsed - 100000.0f);
  }
  EXPECT_GE(low, 1000.0f);
  EXPECT_LT(low, 1500.0f);
  EXPECT_GT(high, 4500.0f);
  EXPECT_LT(high, 5000.0f);
}

// nextScene clears the slots that belong to a location (anim[0] and overlay 3) and keeps the
// shared ones (anim[1] and overlay 127); the one Poi record sets numberOfPoi.
TEST_F(SceneLoading, NextSceneSwapsTheLocationsSlots) {
  folder.write(23, sceneInfo(23) + record("Poi", {}));
  TScene scene;
  scene.loadGraphicsForGame();
  scene.anim[0] = std::make_shared<TAnimation>();
  scene.imageLogicFlag[3] = picture("overlay", 1, 1);
  scene.imageLogicFlag[127] = picture("kept", 1, 1);
  ASSERT_EQ(scene.nextScene(23), kLevelRead);
  EXPECT_EQ(scene.sceneID, 23);
  EXPECT_EQ(scene.numberOfPoi, 1);
  EXPECT_FALSE(scene.anim[0]);
  EXPECT_FALSE(scene.imageLogicFlag[3]);
  EXPECT_TRUE(scene.imageLogicFlag[127]);
  EXPECT_TRUE(scene.anim[1]);
}

TEST_F(SceneLoading, ALevelThatCannotBeReadKeepsTheWholeLocation) {
  folder.write(24, sceneInfo(24, 2) + record("HiddenObject", {{"Name", "Uhr"}}));
  // A level file cut off inside its first record, which cannot be parsed.
  folder.writeRaw(25, "<Level><SceneInfo>");
  TScene scene;
  scene.loadGraphicsForGame();
  ASSERT_EQ(scene.nextScene(24), kLevelRead);
  scene.anim[0] = std::make_shared<TAnimation>();
  scene.imageLogicFlag[3] = picture("overlay", 1, 1);
  // Capture starts only after level 24 is read, so the checked lines come from the failed reads
  // alone.
  LogCapture log;
  // A file that exists but cannot be parsed gives kLevelUnusable, and a file that does not exist
  // gives kLevelNotRead; in both cases the scene keeps its current location.
  EXPECT_EQ(scene.nextScene(25), kLevelUnusable);
  EXPECT_EQ(scene.nextScene(86), kLevelNotRead);  // no such file either
  EXPECT_TRUE(log.contains("Document not parsed successfully."));
  // The logged path uses the backslash form of the level name.
  EXPECT_TRUE(log.contains("levels\\level25.xml"));
  EXPECT_EQ(scene.sceneID, 24);
  EXPECT_EQ(scene.sceneType, 2);
  ASSERT_EQ(scene.numberOfHO, 1);
  EXPECT_TRUE(scene.anim[0]);  // overlays and slots of location 24 stay
  EXPECT_TRUE(scene.imageLogicFlag[3]);
}

// Fifteen hidden objects with object 14 marked as must-find. The hidden-object location (type 2)
// chooses twelve including the marked one; the location of type 0 chooses none. Each id gets a new
// TScene so the choices do not mix.
TEST_F(SceneLoading, FinishLoadingChoosesOnlyInHiddenObjectLocations) {
  std::string objects;
  for (int i = 0; i < 15; ++i) objects += record("HiddenObject", {{"Name", "o" + std::to_string(i)}});
  folder.write(26, sceneInfo(26, 2) + objects);
  folder.write(27, sceneInfo(27, 0) + objects);
  for (int id : {26, 27}) {
    TScene scene;
    ASSERT_EQ(scene.nextScene(id), kLevelRead);
    scene.setMustBeFound(14);
    scene.finishLoadingTheScene();
    int chosen = 0;
    for (const THiddenObject& o : scene.ho) chosen += o.isHO;
    EXPECT_EQ(chosen, id == 26 ? 12 : 0);
    EXPECT_EQ(scene.ho[14].isHO, id == 26 ? 1 : 0);
  }
}

}  // namespace
