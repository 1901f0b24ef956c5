/*
 * Tests TScene::drawScene on a scene holding one of each layer, on a 1024-wide display whose
 * screen offset is 128. drawn() runs one drawScene and lists the drawn picture names and texts,
 * and call() finds a single call so its position, alpha, blend and scale can be checked. The tests
 * cover layer order, offset positions, what is skipped for difficulty, scene type, dead objects or
 * closed locations, and that drawing advances animation frames but not timers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "scene/scene.h"
#include "scene_fixtures.h"

using namespace scene_fixtures;

namespace {

// A strip animation is one picture holding all its frames, so its draw calls carry the strip name
// and a frame index.
std::shared_ptr<TAnimation> strip(const std::string& name, int32_t frames) {
  auto a = std::make_shared<TAnimation>();
  a->Image = picture(name, 10, 10, 0xFFFFFFFFu, frames);
  return a;
}

// A numbered animation has one picture per frame, named "<name>/<i>", so the frame shown is
// visible in the drawn name, e.g. "curtain/1".
std::shared_ptr<TAnimation2> numbered(const std::string& name, int32_t frames) {
  auto a = std::make_shared<TAnimation2>();
  a->numberOfFrames = frames;
  for (int32_t i = 0; i < frames; ++i) a->Image.push_back(picture(name + "/" + std::to_string(i), 10, 10));
  return a;
}

class SceneDraw : public ::testing::Test {
protected:
  // One of everything: background, two hidden objects (the first fading),
  // a strip and a numbered animation, a live and a dead quest object, a
  // point of interest, markers of an open and a closed location, the label.
  void SetUp() override {
    // Difficulty 0 is the only level at which the quest sparkle is drawn, as the sparkle test
    // checks.
    gGameLogic->dificulty = 0;
    scene.anim.resize(9);
    scene.anim2.resize(12);
    scene.numberOfAnims = 9;
    scene.numberOfAnims2 = 12;
    scene.anim[kAnimPoiStar] = strip("star", 9);
    scene.anim[kAnimQuestSparkle] = strip("sparkle", 30);
    scene.anim[4] = strip("lamp", 10);
    scene.anim2[kAnim2HiddenObjectMarker] = numbered("hospot", 30);
    scene.anim2[0] = numbered("curtain", 5);
    scene.objectBackgroundImage = picture("bg", 1280, 768);
    scene.blackLabel = picture("label", 1000, 40);
    font = gfx_stub_font(24);
    gfx_set_image_font(font);

    // Hidden objects are drawn only in this scene type; the adventure test switches it off.
    scene.sceneType = kSceneTypeHiddenObject;
    scene.ho.resize(2);
    for (int i = 0; i < 2; ++i) {
      scene.ho[i].Image = picture("ho" + std::to_string(i), 5, 5);
      scene.ho[i].objectPosX = 300 + i;
      scene.ho[i].objectPosY = 200;
      scene.ho[i].isVisible = 1;
    }
    // A fading object is drawn with its fadeValue as alpha, 0.5 here, while the other stays at 1.
    scene.ho[0].isFade = 1;
    scene.ho[0].fadeValue = 0.5f;

    TSceneAnimation a;
    a.animId = 4;
    a.posX = 500;
    a.posY = 60;
    a.NumberOfFrames = 10;
    a.FrameTime = 10;
    a.alphaValue = 0.25f;
    a.useLightBlend = 1;
    a.scaleX = 2.0f;
    a.scaleY = 3.0f;
    scene.sceneAnim = {a};
    TSceneAnimation2 b;
    b.animId = 0;
    b.posX = 600;
    b.NumberOfFrames = 5;
    b.FrameTime = 10;
    b.alphaValue = 1.0f;
    b.scaleX = 1.0f;
    b.scaleY = 1.0f;
    scene.sceneAnim2 = {b};

    scene.qo.resize(2);
    scene.qo[0].Id = 10;
    scene.qo[0].Image = picture("qo10", 20, 20);
    scene.qo[0].PosX = 700;
    scene.qo[0].PosY = 300;
    scene.qo[1].Id = 11;
    scene.qo[1].Image = picture("qo11", 20, 20);
    gGameLogic->logicObject[10].isAlive = 1;
    gGameLogic->logicObject[11].isAlive = 0;
    scene.qoAnim.resize(2);
    // A pauseElapsed of 0 counts as playing; a positive value makes the animation rest, undrawn.
    for (TQuestObjectAnimation& q : scene.qoAnim) q.pauseElapsed = 0.0f;  // playing
    // The sparkle is drawn 40 px left of and above this point after the offset: 690 − 128 − 40 =
    // 522 and 270 − 40 = 230.
    scene.qoAnim[0].posX = 690;
    scene.qoAnim[0].posY = 270;

    scene.scenePoi.resize(1);
    scene.scenePoi[0].posX = 800;
    scene.scenePoi[0].posY = 10;
    scene.sceneHOspot.resize(4);
    scene.sceneHOspot[0].sceneID = 2;
    scene.sceneHOspot[0].posX = 900;
    scene.sceneHOspot[1].sceneID = 5;
    // Targets outside [0, kNumberOfLocations) are neither drawn nor advanced.
    scene.sceneHOspot[2].sceneID = kNumberOfLocations;  // no location: never drawn
    scene.sceneHOspot[3].sceneID = -1;
    gGameLogic->logicScene[2].sceneOpen = 1;
    gGameLogic->logicScene[5].sceneOpen = 0;

    scene.blackLabelActive = 1;
    // 412 equals the label's x of 12 plus half of 1000 − 200, the gap between the label and text
    // widths.
    scene.textToDisplay = "ccccccccccccbbbb";  // 200 px in the stub font
  }

  // What the scene drew in one drawScene: picture addresses and texts.
  std::vector<std::string> drawn(float t) {
    gfx_flip(-1);
    scene.drawScene(t);
    std::vector<std::string> names;
    for (const DrawCall& call : headless_pending_draws()) {
      // Calls not marked drawn are left out, and text is prefixed "text:" to tell it from picture
      // names.
      if (call.drawn) names.push_back(call.kind == DrawKind::Text ? "text:" + call.text : call.image);
    }
    return names;
  }
  // This returns the first call whose image matches, or any text call for "text". On a miss it
  // records a failure and returns a static empty call, so the reference stays valid.
  const DrawCall& call(const std::string& image) {
    for (const DrawCall& c : headless_pending_draws()) {
      if (c.image == image || (c.kind == DrawKind::Text && image == "text")) return c;
    }
    static DrawCall none;
    ADD_FAILURE() << "not drawn: " << image;
    return none;
  }

  SceneWorld world{1024};
  TScene scene;
  Font font;
};

TEST_F(SceneDraw, LayersInOrder) {
  EXPECT_EQ(drawn(1000.0f), (std::vector<std::string>{"bg", "ho0", "ho1", "lamp", "curtain/1", "qo10", "sparkle",
                                                       "star", "hospot/1", "label", "text:ccccccccccccbbbb"}));
}

// Each x is the scene position minus the offset of 128, e.g. 300 → 172 and 900 → 772. After
// drawing, alpha, blend, scale and colour must be back at their defaults.
TEST_F(SceneDraw, PositionsAndStateOfEachLayer) {
  ASSERT_EQ(gScreenOffsetX, 128);
  drawn(1000.0f);
  EXPECT_EQ(call("bg").x, -128.0f);
  EXPECT_EQ(call("ho0").x, 172.0f);
  EXPECT_EQ(call("ho0").alpha, 0.5f);
  EXPECT_EQ(call("ho0").blend, kBlendAlpha);
  EXPECT_EQ(call("ho1").alpha, 1.0f);
  const DrawCall& lamp = call("lamp");
  EXPECT_EQ(lamp.x, 372.0f);
  EXPECT_EQ(lamp.y, 60.0f);
  EXPECT_EQ(lamp.frame, 1);
  EXPECT_EQ(lamp.alpha, 0.25f);
  EXPECT_EQ(lamp.blend, kBlendLight);
  EXPECT_EQ(lamp.scaleX, 2.0f);
  EXPECT_EQ(lamp.scaleY, 3.0f);
  EXPECT_EQ(call("curtain/1").blend, kBlendAlpha);
  EXPECT_EQ(call("curtain/1").scaleX, 1.0f);
  EXPECT_EQ(call("qo10").x, 572.0f);
  EXPECT_EQ(call("qo10").alpha, 1.0f);
  EXPECT_EQ(call("qo10").blend, kBlendAlpha);
  const DrawCall& sparkle = call("sparkle");
  EXPECT_EQ(sparkle.x, 690.0f - 128.0f - 40.0f);
  EXPECT_EQ(sparkle.y, 230.0f);
  EXPECT_EQ(sparkle.alpha, 0.7f);
  EXPECT_EQ(sparkle.blend, kBlendLight);
  EXPECT_EQ(call("star").x, 672.0f);
  EXPECT_EQ(call("star").blend, kBlendLight);
  EXPECT_EQ(call("hospot/1").x, 772.0f);
  EXPECT_EQ(call("hospot/1").blend, kBlendLight);
  EXPECT_EQ(call("label").x, 12.0f);
  EXPECT_EQ(call("label").y, 100.0f);
  EXPECT_EQ(call("label").blend, kBlendAlpha);
  ASSERT_EQ(gfx_text_width(scene.textToDisplay), 200);
  EXPECT_EQ(call("text").x, 412.0f);
  EXPECT_EQ(call("text").y, 105.0f);
  EXPECT_EQ(call("text").r, 255);

  const GfxState& state = gfx_state();
  EXPECT_EQ(state.alpha, 1.0f);
  EXPECT_EQ(state.blend, kBlendAlpha);
  EXPECT_EQ(state.scaleX, 1.0f);
  EXPECT_EQ(state.scaleY, 1.0f);
  EXPECT_EQ(state.r + state.g + state.b, 3 * 255);
}

// At difficulty 1, no sparkle is drawn and its frame stays 0, but the live quest object is still
// drawn. The dead one is never drawn. A resting sparkle is not drawn either, yet its
// TotalTimeElapsed follows the draw time, while the dead object's animation stays at 0.
TEST_F(SceneDraw, QuestSparkleOnlyAtTheEasyDifficultyAndOnlyForLiveObjects) {
  gGameLogic->dificulty = 1;
  auto names = drawn(1000.0f);
  EXPECT_EQ(std::count(names.begin(), names.end(), "sparkle"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "qo10"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "qo11"), 0);
  EXPECT_EQ(scene.qoAnim[0].currentFrame, 0);  // its timer stands still

  gGameLogic->dificulty = 0;
  scene.qoAnim[0].pauseElapsed = 1.0f;  // resting: not drawn, but the timer runs
  scene.qoAnim[0].pauseLastElapsed = 1e9f;
  names = drawn(2000.0f);
  EXPECT_EQ(std::count(names.begin(), names.end(), "sparkle"), 0);
  EXPECT_EQ(scene.qoAnim[0].TotalTimeElapsed, 2000.0f);
  EXPECT_EQ(scene.qoAnim[1].TotalTimeElapsed, 0.0f);
}

// Marker 0 targets an open location and advances to frame 1. Marker 1 targets a closed one and
// stays at 0. Once location 5 opens, two markers are drawn.
TEST_F(SceneDraw, HiddenObjectsOnlyInHiddenObjectLocationsAndMarkersOnlyForOpenTargets) {
  scene.sceneType = kSceneTypeAdventure;
  auto names = drawn(1000.0f);
  EXPECT_EQ(std::count(names.begin(), names.end(), "ho0"), 0);
  EXPECT_EQ(scene.sceneHOspot[0].CurrentFrame, 1);
  EXPECT_EQ(scene.sceneHOspot[1].CurrentFrame, 0);  // closed: neither drawn nor advanced
  EXPECT_EQ(scene.sceneHOspot[2].CurrentFrame + scene.sceneHOspot[3].CurrentFrame, 0);
  gGameLogic->logicScene[5].sceneOpen = 1;
  names = drawn(1200.0f);
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.rfind("hospot/", 0) == 0; }),
            2);
}

// Five draws 11 ms apart move the 10-frame lamp one frame each, while the label timer and seconds
// stay untouched.
TEST_F(SceneDraw, AnimationsAdvanceWhileDrawingAndTimersDoNot) {
  scene.blackLabelTimer = 0;
  scene.blackLabelSeconds = 3.0f;
  for (int i = 1; i <= 5; ++i) drawn(1000.0f + 11.0f * i);  // frames during a fade: no updateScene
  EXPECT_EQ(scene.sceneAnim[0].CurrentFrame, 5);
  EXPECT_EQ(scene.sceneAnim2[0].CurrentFrame, 0);  // 5 frames: 1, 2, 3, then 0 twice
  EXPECT_EQ(scene.scenePoi[0].CurrentFrame, 1);    // 100 ms per frame
  EXPECT_EQ(scene.blackLabelSeconds, 3.0f);
}

// Slot 7 holds no animation, so the lamp is not drawn. The numbered animation claims 40 frames,
// but its slot holds only 5 pictures, so it draws nothing while its frame still counts on, from 3
// by one per draw over 11 draws to 14.
TEST_F(SceneDraw, SlotsWithoutPicturesOrFramesDrawNothing) {
  scene.sceneAnim[0].animId = 7;  // an empty slot
  scene.sceneAnim2[0].CurrentFrame = 3;
  scene.sceneAnim2[0].NumberOfFrames = 40;  // more than the slot holds
  for (int i = 1; i <= 10; ++i) drawn(2000.0f + 20.0f * i);
  const auto names = drawn(3000.0f);
  EXPECT_EQ(std::count(names.begin(), names.end(), "lamp"), 0);
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.rfind("curtain/", 0) == 0; }),
            0);
  EXPECT_EQ(scene.sceneAnim2[0].CurrentFrame, 14);  // counts on past the slot's 5 pictures
}

// With the label inactive, neither the label nor its text is drawn, so the location marker is the
// last call.
TEST_F(SceneDraw, NoLabelWhileInactive) {
  scene.blackLabelActive = 0;
  const auto names = drawn(1000.0f);
  EXPECT_EQ(names.back(), "hospot/1");
}

}  // namespace
