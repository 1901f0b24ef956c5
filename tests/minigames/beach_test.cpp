// The beach rings: the artefact gate, the ring bands by truncated distance,
// turning and wrapping, the solved test and the rotated drawing.

#include "minigames/beach.h"

#include "board_test.h"

namespace {

// A press made while this item is held unlocks the rings.
constexpr int32_t kArtefact = 84;

class BeachTest : public BoardTest {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    // The symbol and cerc1 names carry the draw positions that render is checked against: the
    // symbol at 414,137 and the ring centre at 647,356.
    writePictures(6, {{"levels/minigames/6/simbol_414_137.png", 466, 438},
                      {"levels/minigames/6/cerc1_647_356.png", 90, 90},
                      {"levels/minigames/6/cerc2.png", 185, 184},
                      {"levels/minigames/6/cerc3.png", 276, 276},
                      {"levels/minigames/6/cerc4.png", 368, 368}});
    beach.init();
    beach.loadGraphics();
  }
  // Any press with the artefact held sets it, and 100,100 lies outside every ring.
  void setArtefact() {
    gHeldItem = kArtefact;
    pressOn(beach, 100, 100);
  }
  // A press at distance d straight right of the centre (display pixels).
  void pressAtDistance(int32_t d) { pressOn(beach, 647 + d - gScreenOffsetX, 356); }
  void pressRing(int32_t k, int32_t times) {
    // One distance inside each band by truncated distance: 1–45 turns ring 0, 46–90 ring 1, 91–135
    // ring 2 and 136–179 ring 3.
    const int32_t d[] = {20, 70, 110, 160};
    for (int32_t n = 0; n < times; ++n) pressAtDistance(d[k]);
  }

  TMiniGameBeach beach;
};

// Before the artefact is set, ring presses turn nothing and the symbol is not drawn. A wrong held
// item is dropped without unlocking. The correct item sets logicMinigame[6].sceneMayBePlayed,
// which survives a save and reload: a fresh board reads isArtefact 1 in init, and its first press
// turns ring 0 from 75 to 90.
TEST_F(BeachTest, LockedUntilTheArtefactIsSetThenUnlockedAfterAContinue) {
  pressRing(0, 1);
  EXPECT_EQ(beach.ringAngle, (std::vector<int32_t>{75, 120, 45, 300}));
  EXPECT_TRUE(drawsOfPicture(drawsOf([&] { beach.render(); }), "levels/minigames/6/simbol_414_137.png").empty());

  gHeldItem = 12;  // a wrong item is only dropped
  pressRing(0, 1);
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_EQ(beach.isArtefact, 0);
  EXPECT_EQ(beach.ringAngle[0], 75);

  gHeldItem = kArtefact;
  pressRing(0, 1);  // the item press turns nothing
  EXPECT_EQ(beach.isArtefact, 1);
  EXPECT_EQ(beach.checkHand(), 1);
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_EQ(gGameLogic->logicMinigame[6].sceneMayBePlayed, 1);
  EXPECT_EQ(beach.ringAngle[0], 75);
  const std::vector<DrawCall> draws = drawsOf([&] { beach.render(); });
  const auto artefact = drawsOfPicture(draws, "levels/minigames/6/simbol_414_137.png");
  ASSERT_EQ(artefact.size(), 1u);
  EXPECT_EQ(artefact[0].x, 414);
  EXPECT_EQ(artefact[0].y, 137);
  EXPECT_EQ(artefact[0].rotation, 0.0f);
  // Draws 1 to 4 are the rings, so index 5 puts the symbol above them.
  EXPECT_EQ(draws[5].image, artefact[0].image);  // over the four rings

  ASSERT_NO_FATAL_FAILURE(continueTheSavedModel());
  TMiniGameBeach continued;
  continued.init();
  EXPECT_EQ(continued.isArtefact, 1);
  pressOn(continued, 667, 356);
  EXPECT_EQ(continued.ringAngle[0], 90);
}

// Each press adds 15 degrees and wraps 345 to 0. Ring 3 goes from 300 to 0 in four presses and
// reaches 120 after eight more. The board is solved when all four angles are equal, whatever the
// angle. Because update recomputes isFinished on every call, turning one ring away clears it
// again.
TEST_F(BeachTest, RingsTurnInFifteenDegreeStepsAndAnyCommonAngleSolves) {
  setArtefact();
  beach.update();
  EXPECT_EQ(beach.isFinished, 0);
  pressRing(0, 3);
  pressRing(2, 5);
  pressRing(3, 4);
  EXPECT_EQ(beach.ringAngle[3], 0);  // 345 + 15 wraps to 0
  pressRing(3, 8);
  EXPECT_EQ(beach.ringAngle, (std::vector<int32_t>{120, 120, 120, 120}));
  beach.update();
  EXPECT_EQ(beach.isFinished, 1);

  pressRing(1, 1);
  beach.update();
  EXPECT_EQ(beach.isFinished, 0);  // evaluated on every call
  pressRing(0, 1);
  pressRing(2, 1);
  pressRing(3, 1);
  beach.update();
  EXPECT_EQ(beach.isFinished, 1);  // 135 on all four
}

// Cases are offsets from the centre in layout pixels, shifted by gScreenOffsetX, so both display
// widths must turn the same ring. The distance is truncated: (45,9) is about 45.89 and still ring
// 0, and (179,18) is about 179.9 and still ring 3. Distances 0 and 180 turn nothing.
TEST_F(BeachTest, BandsByTruncatedDistance) {
  setArtefact();
  struct Case {
    int32_t dx, dy;  // from the centre
    int32_t ring;    // turned, -1 none
  };
  const Case cases[] = {
      {0, 0, -1},   {1, 0, 0},    {45, 0, 0},   {46, 0, 1},   {90, 0, 1}, {91, 0, 2},
      {135, 0, 2},  {136, 0, 3},  {0, 179, 3},  {-180, 0, -1},
      {45, 9, 0},    // 45.89: truncated, not rounded
      {179, 18, 3},  // 179.9
  };
  for (int32_t width : {1280, 1024}) {
    openDisplay(width);
    for (const Case& c : cases) {
      // reset restores the start angles before each case, so only the ring hit by that press can
      // differ.
      beach.reset();
      pressOn(beach, 647 + c.dx - gScreenOffsetX, 356 + c.dy);
      const std::vector<int32_t> start = {75, 120, 45, 300};
      for (int32_t k = 0; k < 4; ++k)
        EXPECT_EQ(beach.ringAngle[k], start[k] + (k == c.ring ? 15 : 0))
            << c.dx << "," << c.dy << " ring " << k << " width " << width;
    }
  }
}

// The reset button at 1200,560 restores the start angles but keeps isArtefact. While help is
// shown, a press on the back area only hides it, and a second press abandons.
TEST_F(BeachTest, TheResetButtonKeepsTheArtefactAndHelpHidesFirst) {
  setArtefact();
  pressRing(1, 2);
  pressOn(beach, 1200, 560);
  EXPECT_EQ(beach.ringAngle, (std::vector<int32_t>{75, 120, 45, 300}));
  EXPECT_EQ(beach.isArtefact, 1);

  pressOn(beach, 1200, 500);
  ASSERT_EQ(beach.showHelp, 1);
  pressOn(beach, 600, 620);  // the back area only hides the help
  EXPECT_EQ(beach.showHelp, 0);
  EXPECT_EQ(beach.isAbandon, 0);
  pressOn(beach, 600, 620);
  EXPECT_EQ(beach.isAbandon, 1);
}

// Each ring is drawn at the shared centre 647,356, with its angle in degrees as the rotation. Ring
// 2 moved from 45 to 60 after one press.
TEST_F(BeachTest, RingsTurnAboutTheCommonCentre) {
  setArtefact();
  pressRing(2, 1);
  const std::vector<DrawCall> draws = drawsOf([&] { beach.render(); });
  struct Ring {
    const char* name;
    int32_t x, y;  // corner + half the frame, truncated
    float angle;
  };
  const Ring rings[] = {{"levels/minigames/6/cerc1_647_356.png", 647, 356, 75.0f},
                        {"levels/minigames/6/cerc2.png", 647, 356, 120.0f},
                        {"levels/minigames/6/cerc3.png", 647, 356, 60.0f},
                        {"levels/minigames/6/cerc4.png", 647, 356, 300.0f}};
  for (int32_t k = 0; k < 4; ++k) {
    EXPECT_EQ(draws[k + 1].image, address(rings[k].name));
    EXPECT_EQ(draws[k + 1].x, rings[k].x) << k;
    EXPECT_EQ(draws[k + 1].y, rings[k].y) << k;
    EXPECT_EQ(draws[k + 1].rotation, rings[k].angle) << k;
  }
}

}  // namespace
