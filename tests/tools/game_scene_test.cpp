// Every location of the generated folder entered the way the game enters it:
// its level read and its pictures loaded, nothing missing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/stream_factories.h"
#include "game_folder_files.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/log.h"
#include "scene/scene.h"

namespace {

// The candles' frames exist only as JPEG: asking for the PNG first is the
// fallback at work, not a missing picture.
bool expected_line(const std::string& line) {
  return line.find("anim2/candles/") != std::string::npos && line.find(".png") != std::string::npos;
}

class GameScenes : public ::testing::Test {
protected:
  void SetUp() override {
    archive_init();
    io_set_game_folder(game_dir());
    sys_clock_use_virtual(true);
    sys_clock_set_ms(1000);
    headless_init();
    io_set_print_capture([this](const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override {
    io_set_print_capture(nullptr);
    headless_shutdown();
    sys_clock_use_virtual(false);
  }

  std::vector<std::string> log_;
};

}  // namespace

TEST_F(GameScenes, EveryLocationLoadsWhatItNames) {
  TScene scene;
  ASSERT_EQ(scene.loadGraphicsForGame(), 0);
  ASSERT_TRUE(scene.font);
  for (int32_t id = 0; id < 86; ++id) {
    SCOPED_TRACE("location " + std::to_string(id));
    ASSERT_EQ(scene.nextScene(id), kLevelRead);
    scene.loadScene();
    EXPECT_TRUE(scene.objectBackgroundImage);
    for (const THiddenObject& h : scene.ho) {
      EXPECT_TRUE(h.Image) << h.objectImageName;
    }
    for (const TQuestObject& q : scene.qo) {
      EXPECT_TRUE(q.Image) << q.ImageName;
    }
    // Animations on the shared slots find their frames.
    for (const TSceneAnimation& a : scene.sceneAnim) {
      if (a.animId == kAnimPoiStar || a.animId == kAnimQuestSparkle) {
        const auto& slot = scene.anim[static_cast<size_t>(a.animId)];
        ASSERT_TRUE(slot && slot->Image) << "strip slot " << a.animId;
        EXPECT_LE(a.NumberOfFrames, gfx_image_frames(slot->Image)) << "strip slot " << a.animId;
      }
    }
  }
  for (const std::string& line : log_) {
    if (!expected_line(line)) {
      ADD_FAILURE() << line;
    }
  }
}
