/*
 * Drives the towers minigame, where four rings, numbered 0 to 3 with a lower number for a larger
 * ring, start on the left of three towers. tower[i].slot lists a tower's rings from the bottom,
 * with -1 for each empty position. A press in a tower's column lifts its top ring into
 * pieceInHand. A second press drops the ring on an empty tower or one whose top ring is larger;
 * otherwise the ring stays in hand. update sets isFinished once all rings stand in order on the
 * right tower, and the helpers turn layout x into display x by subtracting gScreenOffsetX.
 */
#include "minigames/towers.h"

#include <algorithm>

#include "board_test.h"

namespace {

// A press point inside each tower's column (layout x), inside the band.
constexpr int32_t kTowerX[kTowerCount] = {472, 648, 821};
// A y inside the band, y 401 to 555, in which presses count.
constexpr int32_t kBandY = 480;

class TowersTest : public BoardTest {
protected:
  // Rings are 80 x 30 pictures; the cursor test's centring on the mouse follows from those sizes.
  void SetUp() override {
    BoardTest::SetUp();
    std::vector<BoardPicture> rings;
    for (int i = 0; i < 4; ++i) rings.push_back({"levels/minigames/8/ring" + std::to_string(i) + ".png", 80, 30});
    writePictures(8, rings);
    towers.init();
    towers.loadGraphics();
  }
  void pressTower(int32_t i) { pressOn(towers, kTowerX[i] - gScreenOffsetX, kBandY); }
  // A lift then a drop; if the drop is refused, the ring stays in hand.
  void move(int32_t from, int32_t to) {
    pressTower(from);
    pressTower(to);
  }
  // Moves n rings from `from` to `to` by the smallest-first recursion.
  void hanoi(int32_t n, int32_t from, int32_t to, int32_t via) {
    // For n rings this makes 2^n - 1 moves, 15 for four, and never puts a ring on a smaller one.
    if (n == 0) return;
    hanoi(n - 1, from, via, to);
    move(from, to);
    hanoi(n - 1, via, to, from);
  }
  // A copy of the tower's slot list, compared whole by the tests.
  std::vector<int32_t> slots(int32_t i) const { return towers.tower[i].slot; }

  TMiniGameTowers towers;
};

TEST_F(TowersTest, TheFirstPressLiftsTheTopRingAndAnEmptyTowerGivesNothing) {
  EXPECT_EQ(slots(0), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(towers.pieceInHand, -1);
  // Tower 1 starts empty, so the press lifts nothing.
  pressTower(1);
  EXPECT_EQ(towers.pieceInHand, -1);
  pressTower(0);
  EXPECT_EQ(towers.pieceInHand, 3);
  // The lifted ring's position reads -1 while it is carried.
  EXPECT_EQ(slots(0), (std::vector<int32_t>{0, 1, 2, -1}));
}

TEST_F(TowersTest, ARingRestsOnTheFloorOrOnALargerRingOnly) {
  // Ring 1 lifted from the left tower and dropped on the middle one.
  struct Case {
    std::vector<int32_t> middle, right;
    bool accepted;
  };
  // The right tower takes the other rings, so each case still holds all four.
  const Case cases[] = {
      {{0, 2, -1, -1}, {3, -1, -1, -1}, false},   // onto ring 2: refused, stays in hand
      {{0, -1, -1, -1}, {2, 3, -1, -1}, true},    // onto ring 0
      {{-1, -1, -1, -1}, {0, 2, 3, -1}, true},    // onto the floor
  };
  for (const Case& c : cases) {
    towers.tower[0].slot = {1, -1, -1, -1};
    towers.tower[1].slot = c.middle;
    towers.tower[2].slot = c.right;
    pressTower(0);
    ASSERT_EQ(towers.pieceInHand, 1);
    pressTower(1);
    std::vector<int32_t> after = c.middle;
    // An accepted ring fills the middle tower's first empty position.
    if (c.accepted) *std::find(after.begin(), after.end(), -1) = 1;
    EXPECT_EQ(slots(1), after);
    EXPECT_EQ(towers.pieceInHand, c.accepted ? -1 : 1);
    // Clears a refused ring so the next case starts with an empty hand.
    towers.pieceInHand = -1;
  }
}

TEST_F(TowersTest, ARingDroppedOnItsOwnTowerFollowsTheSameRule) {
  // Ring 3 dropped back on its own tower lands where it was.
  pressTower(0);
  pressTower(0);
  EXPECT_EQ(towers.pieceInHand, -1);
  EXPECT_EQ(slots(0), (std::vector<int32_t>{0, 1, 2, 3}));

  // Ring 0 lifted from a tower of its own cannot go back onto ring 3.
  towers.tower[0].slot = {3, -1, -1, -1};
  towers.tower[1].slot = {0, -1, -1, -1};
  towers.tower[2].slot = {1, 2, -1, -1};
  pressTower(1);
  ASSERT_EQ(towers.pieceInHand, 0);
  // Tower 0's ring 3 is smaller than ring 0, so the drop is refused; the now empty tower 1 takes
  // it back.
  pressTower(0);
  EXPECT_EQ(towers.pieceInHand, 0);
  pressTower(1);
  EXPECT_EQ(towers.pieceInHand, -1);
  EXPECT_EQ(slots(1), (std::vector<int32_t>{0, -1, -1, -1}));
}

TEST_F(TowersTest, TheColumnsAndTheBandAreStrict) {
  struct Case {
    int32_t x, y;  // layout
    bool lifts;
  };
  // Columns run x 432 to 512, 609 to 687 and 784 to 859, and the band runs y 400 to 556. Each
  // bound misses and the pixel inside hits, and with offset 128 each point is pressed at layout x
  // minus 128.
  const Case cases[] = {
      {472, 400, false}, {472, 556, false}, {472, 401, true}, {472, 555, true},
      {432, 480, false}, {512, 480, false}, {433, 480, true}, {511, 480, true},
      {609, 480, false}, {687, 480, false}, {610, 480, true}, {686, 480, true},
      {784, 480, false}, {859, 480, false}, {785, 480, true}, {858, 480, true},
  };
  for (int32_t off : {0, 128}) {
    gScreenOffsetX = off;
    for (const Case& c : cases) {
      towers.reset();
      // Every tower holds one ring, so any hit lifts it.
      towers.tower[0].slot = {0, 1, -1, -1};
      towers.tower[1].slot = {2, -1, -1, -1};
      towers.tower[2].slot = {3, -1, -1, -1};
      pressOn(towers, c.x - off, c.y);
      EXPECT_EQ(towers.pieceInHand != -1, c.lifts) << c.x << "," << c.y << " off " << off;
    }
  }
}

TEST_F(TowersTest, FifteenMovesOntoTheRightTowerSolveItTheMiddleTowerDoesNot) {
  // All four rings on the middle tower, after 15 moves, do not finish the game.
  hanoi(4, 0, 1, 2);
  EXPECT_EQ(slots(1), (std::vector<int32_t>{0, 1, 2, 3}));
  towers.update();
  EXPECT_EQ(towers.isFinished, 0);

  // Fifteen more moves onto the right tower do.
  hanoi(4, 1, 2, 0);
  EXPECT_EQ(slots(2), (std::vector<int32_t>{0, 1, 2, 3}));
  towers.update();
  EXPECT_EQ(towers.isFinished, 1);

  // Never cleared by update.
  pressTower(2);
  towers.update();
  EXPECT_EQ(towers.isFinished, 1);
}

TEST_F(TowersTest, ResetWhileCarryingPutsEveryRingBackOnTheLeftTower) {
  // Ring 3 goes to the right tower, and ring 2 is then lifted from the left.
  move(0, 2);
  pressTower(0);
  ASSERT_EQ(towers.pieceInHand, 2);
  pressOn(towers, 1200, 560);  // the reset button
  EXPECT_EQ(towers.pieceInHand, -1);
  EXPECT_EQ(slots(0), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(slots(2), (std::vector<int32_t>{-1, -1, -1, -1}));
}

TEST_F(TowersTest, LeavingWhileCarryingKeepsTheBoardAndTheRingInHand) {
  // Ring 3 goes to the middle tower, and ring 2 is lifted before leaving.
  move(0, 1);
  pressTower(0);
  pressOn(towers, 640, 620);  // the back area
  EXPECT_EQ(towers.isAbandon, 1);
  // The shell clears the flags; the next visit goes on where it was.
  towers.isAbandon = 0;
  towers.mouseOverAbandon = 0;
  EXPECT_EQ(towers.pieceInHand, 2);
  EXPECT_EQ(slots(0), (std::vector<int32_t>{0, 1, -1, -1}));
  EXPECT_EQ(slots(1), (std::vector<int32_t>{3, -1, -1, -1}));
}

TEST_F(TowersTest, RingsAreDrawnByTowerAndPosition) {
  move(0, 2);
  for (int32_t off : {0, 128}) {
    gScreenOffsetX = off;
    const auto draws = drawsOf([&] { towers.render(); });
    ASSERT_EQ(draws.size(), 5u);  // the background and four rings
    EXPECT_EQ(draws[0].image, address("levels/minigame8.jpg"));
    EXPECT_EQ(draws[0].x, -off);
    // Ring, layout x and y per draw. The left tower's rings stand at x 434 with y 533, 508 and 485
    // from the bottom up, and ring 3 sits at the bottom of the right tower at x 784; only x moves
    // with the offset.
    const float expected[4][3] = {{0, 434, 533}, {1, 434, 508}, {2, 434, 485}, {3, 784, 533}};
    for (int i = 0; i < 4; ++i) {
      const DrawCall& ring = draws[1 + i];
      EXPECT_EQ(ring.image, address("levels/minigames/8/ring" + std::to_string(static_cast<int>(expected[i][0])) +
                                    ".png"));
      EXPECT_EQ(ring.x, expected[i][1] - off);
      EXPECT_EQ(ring.y, expected[i][2]);
    }
  }
}

TEST_F(TowersTest, TheCarriedRingFollowsTheMouseUnlessTheBackArrowShows) {
  use1024();
  pressTower(0);
  // Ring 3, 80 x 30, is centred on the mouse: 300 - 40 = 260 and 200 - 15 = 185.
  moveTo(300, 200);
  towers.checkInput(300, 200);
  auto draws = drawsOf([&] { towers.renderCursor(); });
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].image, address("levels/minigames/8/ring3.png"));
  EXPECT_EQ(draws[0].x, 260);  // display pixels: no offset
  EXPECT_EQ(draws[0].y, 185);
  // Not on a tower meanwhile.
  EXPECT_TRUE(drawsOfPicture(drawsOf([&] { towers.render(); }), "levels/minigames/8/ring3.png").empty());

  moveTo(500, 620);  // over the back area
  towers.checkInput(500, 620);
  // Over the back area, renderCursor draws the back arrow in place of the ring.
  draws = drawsOf([&] { towers.renderCursor(); });
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].image, address("gui/navdown.png"));
  EXPECT_EQ(draws[0].x, 464);
  EXPECT_EQ(draws[0].y, 583);
}

}  // namespace
