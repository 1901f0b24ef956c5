/*
 * Tests for the gate minigame. Three rings around layout point 640, 329 each turn one step when a
 * press lands inside its distance band. Presses do nothing until the item kMiddleRingItem is used,
 * which sets isRing and the model flag logicMinigame[2].sceneMayBePlayed that a later init reads
 * back. The fixture writes the three ring pictures and the click sound, then initialises and
 * loads, and its helpers press in the middle of a band. The tests trace the strict band edges on
 * the truncated distance, the step sizes and wrap, the press that opens the lock, reset and help
 * edges, and where and how the rings are drawn.
 */
#include "minigames/gate.h"

#include <string>
#include <vector>

#include "board_test.h"

namespace {

// The inventory item that unlocks the gate.
constexpr int32_t kMiddleRingItem = 8;

class GateTest : public BoardTest {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    writePictures(0, {{"levels/minigames/0/a_403_93.png", 474, 472},
                      {"levels/minigames/0/b_456_147.png", 368, 364},
                      {"levels/minigames/0/c_516_206.png", 248, 247}});
    game.write("sounds/clickOnCircle.ogg", make_ogg_bytes(8000, 1, 800));
    gate.init();
    gate.loadGraphics();
    snd_set_log(true);
  }
  void pressAt(int32_t x, int32_t y) { pressOn(gate, x, y); }
  // A press at distance d right of the centre (display pixels).
  void pressAtDistance(int32_t d) { pressAt(640 + d - gScreenOffsetX, 329); }
  void pressRing(int32_t r, int n = 1) {
    // Distances inside the bands of rings 0, 1 and 2, whose hit ranges are 178 < d < 225, 122 < d
    // < 169 and 53 < d < 118.
    static constexpr int32_t kMiddleOfBand[kGateRings] = {200, 145, 85};
    for (int i = 0; i < n; ++i) pressAtDistance(kMiddleOfBand[r]);
  }
  void putRingIn() {
    gHeldItem = kMiddleRingItem;
    // The point pressed does not matter; only the held item counts.
    pressAt(100, 100);
  }
  std::vector<int32_t> angles() const { return gate.ringAngle; }

  TMiniGameGate gate;
};

TEST_F(GateTest, LockedUntilTheMiddleRingIsPutInThenUnlockedAfterAContinue) {
  EXPECT_EQ(angles(), (std::vector<int32_t>{30, 45, 90}));
  pressRing(0);
  pressRing(2);
  pressAt(1200, 500);  // help does nothing yet
  pressAt(1200, 560);
  EXPECT_EQ(angles(), (std::vector<int32_t>{30, 45, 90}));
  EXPECT_EQ(gate.showHelp, 0);
  EXPECT_EQ(cues("clickOnCircle.ogg"), 0);
  EXPECT_TRUE(drawsOfPicture(drawsOf([&] { gate.render(); }), "levels/minigames/0/b_456_147.png").empty());

  gHeldItem = 12;  // a wrong item is only dropped
  pressRing(0);
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_EQ(gate.isRing, 0);
  EXPECT_EQ(angles()[0], 30);

  gHeldItem = kMiddleRingItem;  // on a ring: the item press turns nothing
  pressRing(0);
  EXPECT_EQ(gate.isRing, 1);
  EXPECT_EQ(gate.checkHand(), 1);
  EXPECT_EQ(gGameLogic->logicMinigame[2].sceneMayBePlayed, 1);
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_EQ(angles(), (std::vector<int32_t>{30, 45, 90}));
  // The single click comes from the item press that put the ring in, since the locked presses
  // before it were silent.
  EXPECT_EQ(cues("clickOnCircle.ogg"), 1);
  const auto middle = drawsOfPicture(drawsOf([&] { gate.render(); }), "levels/minigames/0/b_456_147.png");
  ASSERT_EQ(middle.size(), 1u);
  // Once in, the middle ring is drawn at its current angle of 45.
  EXPECT_EQ(middle[0].rotation, 45);

  // Saved and continued: the minigame is made anew from the model read back.
  ASSERT_NO_FATAL_FAILURE(continueTheSavedModel());
  TMiniGameGate continued;
  continued.init();
  EXPECT_EQ(continued.isRing, 1);
  pressOn(continued, 640 + 200, 329);
  // The model read back keeps the unlock, so a press at distance 200 turns the outer ring from 30
  // to 60.
  EXPECT_EQ(continued.ringAngle[0], 60);
}

// Distances are measured from 640, 329, for example 693 gives 53 (no hit) and 694 gives 54 (ring
// 2). The diagonal cases check that 53.74 is truncated, not rounded.
TEST_F(GateTest, BandsAreStrictOnTheTruncatedDistanceInnerFirst) {
  putRingIn();
  struct Case {
    int32_t x, y;  // layout
    int32_t ring;  // turned, -1 none
  };
  const Case cases[] = {
      {693, 329, -1}, {694, 329, 2}, {757, 329, 2}, {758, 329, -1}, {762, 329, -1}, {763, 329, 1},
      {808, 329, 1},  {809, 329, -1}, {818, 329, -1}, {819, 329, 0}, {864, 329, 0}, {865, 329, -1},
      {640, 329, -1},  // the centre
      {678, 367, -1},  // 53.74: truncated to 53, not rounded to 54
      {757, 344, 2},   // 117.96: truncated to 117, inside
      {640, 105, 0},   // 224 straight up
  };
  for (int32_t width : {1280, 1024}) {
    if (width == 1024) use1024();
    const int32_t off = gScreenOffsetX;
    for (const Case& c : cases) {
      gate.reset();
      pressAt(c.x - off, c.y);
      std::vector<int32_t> expected = {30, 45, 90};
      // Each press turns ring 0 by 30, ring 1 by 45 and ring 2 by 90.
      if (c.ring >= 0) expected[c.ring] += c.ring == 0 ? 30 : c.ring == 1 ? 45 : 90;
      EXPECT_EQ(angles(), expected) << c.x << "," << c.y << " off " << off;
    }
  }
}

TEST_F(GateTest, DistanceTruncatesTowardZero) {
  // The distances are 38 by 38 giving 53.74, and 1280 by 768 giving 1492.7, and both are truncated
  // toward zero.
  EXPECT_EQ(TMiniGameGate::Distance(678, 367, 640, 329), 53);
  EXPECT_EQ(TMiniGameGate::Distance(757, 344, 640, 329), 117);
  EXPECT_EQ(TMiniGameGate::Distance(0, 0, 1280, 768), 1492);
  EXPECT_EQ(TMiniGameGate::Distance(5, 5, 5, 5), 0);
}

TEST_F(GateTest, EachTurnPlaysTheSoundAndAFullTurnWrapsToZero) {
  putRingIn();
  snd_set_log(true);
  // Eleven steps of 30 from 30 reach 360, which is kept as 0.
  pressRing(0, 11);
  EXPECT_EQ(angles()[0], 0);
  EXPECT_EQ(cues("clickOnCircle.ogg"), 11);
  pressRing(0);
  EXPECT_EQ(angles()[0], 30);
  pressAtDistance(120);  // between the rings: no sound
  EXPECT_EQ(cues("clickOnCircle.ogg"), 12);
}

TEST_F(GateTest, TheLastRingInPlaceOpensTheLockInThatPress) {
  struct Case {
    int middlePresses;
    int32_t middleAngle;
  };
  // Four middle presses give 45 + 180 = 225 and seven give 360, which wraps to 0. The lock opens
  // in both cases, so the middle ring's angle does not keep it shut here.
  for (const Case c : {Case{4, 225}, Case{7, 0}}) {
    gate.init();
    putRingIn();
    pressRing(1, c.middlePresses);  // on the way to 0 it passes 225 while the others are off
    pressRing(0, 11);
    pressRing(2, 2);
    // With the inner ring at 270, update alone does not open the lock. The check happens in the
    // press that puts the last ring at 0.
    gate.update();
    EXPECT_EQ(gate.isFinished, 0);
    pressRing(2);
    EXPECT_EQ(angles(), (std::vector<int32_t>{0, c.middleAngle, 0}));
    EXPECT_EQ(gate.isFinished, 1) << c.middleAngle;
    pressRing(0);  // once open it stays open
    EXPECT_EQ(gate.isFinished, 1);
  }
}

TEST_F(GateTest, WithoutTheMiddleRingTheOtherTwoInPlaceDoNotOpen) {
  // The model opened without the flag: the rings turn but the lock stays shut.
  gGameLogic->logicMinigame[2].sceneMayBePlayed = 1;
  pressRing(0, 11);
  pressRing(2, 3);
  gate.ringAngle[1] = 0;
  pressAtDistance(10);
  EXPECT_EQ(gate.isFinished, 0);
}

TEST_F(GateTest, ResetGivesTheStartAnglesAndKeepsTheMiddleRing) {
  putRingIn();
  pressRing(0);
  pressRing(1);
  pressRing(2);
  pressAt(1200, 560);
  EXPECT_EQ(angles(), (std::vector<int32_t>{30, 45, 90}));
  EXPECT_EQ(gate.isRing, 1);
  use1024();
  pressAt(924, 500);
  EXPECT_EQ(gate.showHelp, 0);
  // At 1024 wide the help button starts at display 925, which is layout 1053.
  pressAt(925, 500);
  EXPECT_EQ(gate.showHelp, 1);
}

TEST_F(GateTest, RingsAreDrawnRotatedAboutTheirMiddlesTheMiddleOneLast) {
  use1024();
  putRingIn();
  pressRing(2);
  pressAt(950, 500);  // help shown
  const auto draws = drawsOf([&] { gate.render(); });
  std::vector<std::string> rings;
  for (const DrawCall& call : draws)
    if (call.image.find("/minigames/0/") != std::string::npos) rings.push_back(call.image);
  EXPECT_EQ(rings, (std::vector<std::string>{address("levels/minigames/0/a_403_93.png"),
                                             address("levels/minigames/0/c_516_206.png"),
                                             address("levels/minigames/0/b_456_147.png"),
                                             address("levels/minigames/0/help.png")}));
  const auto outer = drawsOfPicture(draws, "levels/minigames/0/a_403_93.png");
  ASSERT_EQ(outer.size(), 1u);
  // Rings are drawn at their centre: the x in the name less the 128 offset, plus half the width.
  // For the outer ring that is 474 / 2 = 237, and for its y, 472 / 2 = 236.
  EXPECT_EQ(outer[0].x, 403 - 128 + 237);
  EXPECT_EQ(outer[0].y, 93 + 236);
  EXPECT_EQ(outer[0].rotation, 30);
  EXPECT_EQ(outer[0].handleX, 237);
  const auto inner = drawsOfPicture(draws, "levels/minigames/0/c_516_206.png");
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_EQ(inner[0].x, 516 - 128 + 124);
  EXPECT_EQ(inner[0].y, 206 + 123);  // 247 / 2, the remainder dropped
  // One press turned the inner ring from 90 to 180.
  EXPECT_EQ(inner[0].rotation, 180);
  const auto help = drawsOfPicture(draws, "levels/minigames/0/help.png");
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].rotation, 0);
}

// unloadGraphics releases the pictures but keeps the rotate sound.
TEST_F(GateTest, TheSoundOutlivesUnloading) {
  gate.unloadGraphics();
  EXPECT_EQ(gate.imageRing[0], nullptr);
  EXPECT_EQ(gate.imageBackground, nullptr);
  EXPECT_NE(gate.soundRotate, nullptr);
}

}  // namespace
