#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "scene/scene_cyclers.h"

namespace {

// Frames shown by a cycler updated every `step` ms from `start` for `updates` updates.
template <class Cycler, class Frame>
std::vector<int32_t> framesShown(Cycler& c, Frame frameOf, float start, float step, int updates) {
  std::vector<int32_t> frames;
  for (int i = 0; i < updates; ++i) {
    c.Update(start + step * static_cast<float>(i));
    frames.push_back(frameOf(c));
  }
  return frames;
}

}  // namespace

TEST(FrameCycler, PoiOfNineFramesShowsZeroToSevenAndWraps) {
  TPoi poi;
  const auto frames = framesShown(poi, [](const TPoi& p) { return p.CurrentFrame; }, 1000.0f, 101.0f, 20);
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4}));
  EXPECT_EQ(std::set<int32_t>(frames.begin(), frames.end()).count(8), 0u);
}

TEST(FrameCycler, UpdateAtExactlyFrameTimeLaterDoesNothing) {
  TPoi poi;
  poi.Update(1000.0f);  // a fresh cycler advances at once
  EXPECT_EQ(poi.CurrentFrame, 1);
  EXPECT_EQ(poi.TotalTimeElapsed, 1000.0f);
  poi.Update(1100.0f);
  EXPECT_EQ(poi.CurrentFrame, 1);
  EXPECT_EQ(poi.TotalTimeElapsed, 1000.0f);
  poi.Update(1101.0f);
  EXPECT_EQ(poi.CurrentFrame, 2);
}

// Frame counts of 2 and below stay on frame 0, each step ending a cycle.
class FrameCyclerSmallCount : public ::testing::TestWithParam<int32_t> {};

TEST_P(FrameCyclerSmallCount, StaysOnFrameZeroAndFinishesEveryStep) {
  TSceneAnimation a;
  a.NumberOfFrames = GetParam();
  a.FrameTime = 10;
  for (int i = 1; i <= 50; ++i) {
    a.Update(100.0f * static_cast<float>(i));
    EXPECT_EQ(a.CurrentFrame, 0) << "update " << i;
    // every update is either the end of a cycle or the end of the rest
    EXPECT_EQ(a.animFinished, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, FrameCyclerSmallCount, ::testing::Values(2, 1, 0, -5, INT32_MIN));

TEST(FrameCycler, AFramePastTheCountWrapsInsteadOfGrowing) {
  TPoi poi;
  poi.CurrentFrame = 40;
  poi.Update(1000.0f);
  EXPECT_EQ(poi.CurrentFrame, 0);
  poi.Update(1200.0f);
  EXPECT_EQ(poi.CurrentFrame, 1);
}

TEST(FrameCycler, PauseHoldsFrameZeroAndFinishedStaysSet) {
  TSceneAnimation a;
  a.NumberOfFrames = 4;  // shows 0, 1, 2
  a.FrameTime = 50;
  a.pauseInterval = 1000;
  a.Load();
  std::vector<int32_t> frames;
  std::vector<int32_t> finished;
  for (int i = 1; i <= 30; ++i) {
    a.Update(100.0f * static_cast<float>(i));  // t = 100, 200, ...
    frames.push_back(a.CurrentFrame);
    finished.push_back(a.animFinished);
  }
  // 100: 1, 200: 2, 300: end of cycle (rest from 300), rest ends on the
  // first step later than 1300 (1400), 1500: 1, 1600: 2, 1700: rest again.
  const std::vector<int32_t> expected = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0,
                                         0, 0, 0, 0, 0, 0, 1, 2};
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(finished[1], 0);
  for (size_t i = 2; i < finished.size(); ++i) EXPECT_EQ(finished[i], 1) << i;
  a.Load();
  EXPECT_EQ(a.animFinished, 0);
  EXPECT_EQ(a.CurrentFrame, 0);
}

TEST(FrameCycler, ZeroPauseStillShowsFrameZeroForTwoSteps) {
  TSceneAnimation2 a;
  a.NumberOfFrames = 3;
  a.FrameTime = 10;
  const auto frames =
      framesShown(a, [](const TSceneAnimation2& x) { return x.CurrentFrame; }, 100.0f, 20.0f, 7);
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 0, 0, 1, 0, 0, 1}));
}

TEST(FrameCycler, QuestSparkleRestsFiveSecondsBetweenCycles) {
  TQuestObjectAnimation a;
  a.pauseElapsed = 1.0f;  // as loadScene leaves it
  a.pauseLastElapsed = 2000.0f;
  float t = 0.0f;
  // Resting until the first step later than 7000 ms.
  for (t = 34.0f; t <= 7000.0f; t += 34.0f) {
    a.Update(t);
    ASSERT_TRUE(a.isResting()) << t;
    ASSERT_EQ(a.currentFrame, 0);
  }
  a.Update(t);
  EXPECT_FALSE(a.isResting());
  // 29 frames shown (0 ... 28), then the next rest begins.
  int steps = 0;
  while (!a.isResting()) {
    t += 34.0f;
    a.Update(t);
    ++steps;
    ASSERT_LT(steps, 100);
  }
  EXPECT_EQ(steps, 29);
  const float restStart = t;
  EXPECT_EQ(a.pauseLastElapsed, restStart);
  while (a.isResting()) {
    t += 34.0f;
    a.Update(t);
  }
  EXPECT_GT(t, restStart + 5000.0f);
  EXPECT_LE(t, restStart + 5000.0f + 34.0f);
}

TEST(FrameCycler, MarkersNeverRest) {
  THOSpot marker;
  const auto frames =
      framesShown(marker, [](const THOSpot& m) { return m.CurrentFrame; }, 0.0f, 101.0f, 60);
  // frame 0 at t = 0 (0 is not later than 0 + 100), then 1 ... 28, 0, 1 ...
  EXPECT_EQ(frames[0], 0);
  EXPECT_EQ(frames[1], 1);
  EXPECT_EQ(frames[28], 28);
  EXPECT_EQ(frames[29], 0);
  EXPECT_EQ(frames[30], 1);
}
