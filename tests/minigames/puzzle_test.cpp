/*
 * Tests the puzzle minigame on the board fixture: sixteen strips in two columns of eight cells,
 * lifted and swapped by presses; a lever that opens two doors one pixel per step, paced by the
 * clock; and a ring that finishes the game once the doors stay open on the right arrangement.
 * Presses are given as layout points minus gScreenOffsetX. frame() drives update with a clock that
 * advances 16, 17, 17 ms, so door timing is checked at a real frame pace. The helpers read strip
 * positions straight from puzzle.puzzlePiece to find cells and to put every strip home.
 */
#include "minigames/puzzle.h"

#include "board_test.h"

namespace {

// Press points (layout) of the cells, the lever and the ring.
constexpr int32_t kColumnX[2] = {449, 826};
// Row r is pressed at 178 + 50 * r, so row 0 at 178 and row 7 at 528; the edge cases below show
// that row 0 answers from 154 to 202.
int32_t rowY(int32_t row) { return 178 + 50 * row; }
constexpr int32_t kLeverX = 930;
constexpr int32_t kLeverY = 360;
constexpr int32_t kRingX = 630;
constexpr int32_t kRingY = 350;

class PuzzleTest : public BoardTest {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    std::vector<BoardPicture> pictures = {{"levels/minigames/9/door_left_500_152.png", 133, 400},
                                          {"levels/minigames/9/door_right_633_152.png", 133, 400},
                                          {"levels/minigames/9/rama_289_0.png", 70, 50},
                                          {"levels/minigames/9/tossel_918_202.png", 48, 210},
                                          {"levels/minigames/9/inel_597_312.png", 96, 96}};
    for (int k = 1; k <= 16; ++k) pictures.push_back({"levels/minigames/9/" + std::to_string(k) + ".png", 58, 50});
    writePictures(9, pictures);
    puzzle.init();
    puzzle.loadGraphics();
  }
  // Cells are given in layout pixels and turned into display pixels, so the same call works in
  // both widths.
  void pressCell(int32_t column, int32_t row) { pressOn(puzzle, kColumnX[column] - gScreenOffsetX, rowY(row)); }
  void pressLever() { pressOn(puzzle, kLeverX - gScreenOffsetX, kLeverY); }
  // The strip standing in a cell.
  int32_t stripAt(int32_t column, int32_t row) const {
    // A linear search over all kPuzzleStrips strips; -1 if no strip has that cell.
    for (int32_t k = 0; k < kPuzzleStrips; ++k)
      if (puzzle.puzzlePiece[k].posX == column && puzzle.puzzlePiece[k].posY == row) return k;
    return -1;
  }
  // Swaps strips by presses until every strip is home.
  void arrange() {
    // Strip k's home is column k / 8, row k % 8, so strip 10 belongs at (1, 2). Each pass swaps k
    // with whatever stands at its home. The displaced strip lands in k's old cell, which is no
    // earlier strip's home, because those strips are already home. `from` is copied before the
    // presses because the presses move the pieces.
    for (int32_t k = 0; k < kPuzzleStrips; ++k) {
      const int32_t column = k / 8, row = k % 8;
      if (stripAt(column, row) == k) continue;
      const TPuzzlePiece from = puzzle.puzzlePiece[k];
      pressCell(from.posX, from.posY);
      pressCell(column, row);
    }
  }
  // Frames of a 16/17/17 ms clock: each advances the clock and updates.
  int32_t frame_ = 0;
  void frame() {
    // Three frames make 50 ms, which averages 16.67 ms a frame. The clock in ms is handed to
    // update as a float.
    static constexpr int32_t kSteps[3] = {16, 17, 17};
    sys_clock_advance_ms(kSteps[frame_++ % 3]);
    puzzle.update(static_cast<float>(sys_clock_ms()));
  }
  void frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) frame();
  }
  // Frames until the left door stands at x; -1 after `limit`.
  int32_t framesUntilLeftDoorAt(int32_t x, int32_t limit = 1000) {
    // Counts frames from 1 and stops at the first frame that leaves the left door at x.
    for (int32_t n = 1; n <= limit; ++n) {
      frame();
      if (puzzle.leftSetPosX == x) return n;
    }
    return -1;
  }

  TMiniGamePuzzle puzzle;
};

// Cells have open edges: y 153 and 553 miss, 154 starts row 0 and 203 starts row 1. Column 0
// answers for x 421 to 477 and column 1 for 798 to 854. Each case runs at offset 0 and 128, and
// reset first clears any strip in hand.
TEST_F(PuzzleTest, RowsAndColumnEdges) {
  struct Case {
    int32_t x, y;  // layout
    int32_t column, row;  // of the strip lifted, -1 none
  };
  const Case cases[] = {
      {449, 153, -1, -1}, {449, 553, -1, -1}, {449, 154, 0, 0}, {449, 202, 0, 0}, {449, 203, 0, 1},
      {449, 552, 0, 7},   {420, 300, -1, -1}, {478, 300, -1, -1}, {421, 300, 0, 2}, {477, 300, 0, 2},
      {797, 300, -1, -1}, {855, 300, -1, -1}, {798, 300, 1, 2},  {854, 300, 1, 2},
  };
  for (int32_t off : {0, 128}) {
    gScreenOffsetX = off;
    for (const Case& c : cases) {
      puzzle.reset();
      pressOn(puzzle, c.x - off, c.y);
      const int32_t expected = c.column < 0 ? -1 : stripAt(c.column, c.row);
      EXPECT_EQ(puzzle.pieceInHand, expected) << c.x << "," << c.y << " off " << off;
    }
  }
}

TEST_F(PuzzleTest, AStripIsLiftedAndSwappedOrPutBack) {
  // The first press lifts a. A press on another cell swaps the two strips and empties the hand.
  // Pressing the cell the strip came from puts it back unchanged.
  const int32_t a = stripAt(0, 2), b = stripAt(1, 5);
  pressCell(0, 2);
  EXPECT_EQ(puzzle.pieceInHand, a);
  pressCell(1, 5);
  EXPECT_EQ(puzzle.pieceInHand, -1);
  EXPECT_EQ(stripAt(0, 2), b);
  EXPECT_EQ(stripAt(1, 5), a);

  pressCell(1, 5);
  pressCell(1, 5);
  EXPECT_EQ(puzzle.pieceInHand, -1);
  EXPECT_EQ(stripAt(1, 5), a);
}

// With a strip in hand the lever does nothing. Once the hand is empty the lever starts the
// opening, lowers the lever and records the clock in lastCheck. While the doors move, another
// lever press leaves both unchanged.
TEST_F(PuzzleTest, TheLeverNeedsAnEmptyHandAndStillDoors) {
  pressCell(0, 0);
  pressLever();
  EXPECT_EQ(puzzle.isAnimationPlayed, kDoorsStill);
  EXPECT_EQ(puzzle.tosserPos, 0);
  pressCell(0, 0);

  sys_clock_set_ms(5000);
  pressLever();
  EXPECT_EQ(puzzle.isAnimationPlayed, kDoorsOpening);
  EXPECT_EQ(puzzle.tosserPos, 1);
  EXPECT_EQ(puzzle.lastCheck, 5000.0f);
  frame();
  frame();
  const float last = puzzle.lastCheck;
  pressLever();  // while the doors move
  EXPECT_EQ(puzzle.lastCheck, last);
  EXPECT_EQ(puzzle.isAnimationPlayed, kDoorsOpening);
}

// A step needs more than 25 ms since lastCheck: at +25 the doors are still at 500, and at +26 left
// goes to 499, right to 634, and lastCheck moves to +26. A late call still moves the doors only
// one pixel.
TEST_F(PuzzleTest, TheDoorsStepOnlyWhenMoreThan25MsHavePassed) {
  pressLever();
  const float start = puzzle.lastCheck;
  puzzle.update(start + 25.0f);
  EXPECT_EQ(puzzle.leftSetPosX, 500);
  puzzle.update(start + 26.0f);
  EXPECT_EQ(puzzle.leftSetPosX, 499);
  EXPECT_EQ(puzzle.rightSetPosX, 634);
  EXPECT_EQ(puzzle.lastCheck, start + 26.0f);
  // At most one step per call, however late.
  puzzle.update(start + 500.0f);
  EXPECT_EQ(puzzle.leftSetPosX, 498);
}

// A frame alone adds 16 or 17 ms, which is not over 25, but two frames add at least 33, so each
// step takes exactly two frames. The 58 steps from 500 to 442 take 116 frames: 38 whole cycles of
// 50 ms plus 16 + 17 = 1933 ms. On arrival a wrong arrangement turns the doors round, and closing
// takes another 116 frames.
TEST_F(PuzzleTest, AWrongArrangementOpensAndClosesAtTheFramesPace) {
  const int32_t lever = sys_clock_ms();
  pressLever();
  EXPECT_EQ(framesUntilLeftDoorAt(442), 116);
  EXPECT_EQ(sys_clock_ms() - lever, 1933);
  EXPECT_EQ(puzzle.rightSetPosX, 691);
  EXPECT_EQ(puzzle.isAnimationPlayed, kDoorsClosing);
  EXPECT_EQ(puzzle.isDone, 0);

  EXPECT_EQ(framesUntilLeftDoorAt(500), 116);
  EXPECT_EQ(puzzle.rightSetPosX, 633);
  EXPECT_EQ(puzzle.isAnimationPlayed, kDoorsStill);
  EXPECT_EQ(puzzle.tosserPos, 0);
}

// On the right arrangement the doors stay at 442 and 691 fifty frames later and the lever stays
// down. Cells and lever then no longer react. The ring misses at x 572 and 693 and at y 300 and
// 405, and hits at (573, 301).
TEST_F(PuzzleTest, TheRightArrangementLeavesTheDoorsOpenAndOnlyTheRingReacts) {
  arrange();
  ASSERT_EQ(puzzle.checkPieces(), 1);
  pressLever();
  EXPECT_EQ(framesUntilLeftDoorAt(442), 116);
  frames(50);
  EXPECT_EQ(puzzle.leftSetPosX, 442);
  EXPECT_EQ(puzzle.rightSetPosX, 691);
  EXPECT_EQ(puzzle.isDone, 1);
  EXPECT_EQ(puzzle.tosserPos, 1);

  pressCell(0, 0);
  EXPECT_EQ(puzzle.pieceInHand, -1);
  pressLever();
  EXPECT_EQ(puzzle.isAnimationPlayed, kDoorsStill);
  struct Case {
    int32_t x, y;
    int32_t finished;
  };
  for (const Case& c : {Case{572, 350, 0}, Case{693, 350, 0}, Case{630, 300, 0}, Case{630, 405, 0},
                        Case{573, 301, 1}}) {
    pressOn(puzzle, c.x, c.y);
    EXPECT_EQ(puzzle.isFinished, c.finished) << c.x << "," << c.y;
  }
}

// Strips 14 and 15 are still wrong when the lever is pressed and are put right after 40 frames (20
// steps). The arrangement is judged when the doors arrive, so the doors stay open.
TEST_F(PuzzleTest, ASwapDuringTheOpeningCountsWhenTheDoorsArrive) {
  arrange();
  pressCell(1, 6);  // strips 14 and 15 exchanged: one swap away
  pressCell(1, 7);
  EXPECT_EQ(puzzle.checkPieces(), 0);
  pressLever();
  frames(40);
  pressCell(1, 6);
  pressCell(1, 7);
  EXPECT_EQ(puzzle.checkPieces(), 1);
  framesUntilLeftDoorAt(442);
  EXPECT_EQ(puzzle.isDone, 1);
  EXPECT_EQ(puzzle.isAnimationPlayed, kDoorsStill);
}

// Reset on open doors clears isDone, closes the doors to 500 and 633, raises the lever and
// restores the fixed start layout, with strip 0 at (1, 3) and strip 8 at (0, 5).
TEST_F(PuzzleTest, ResetOnOpenDoorsScramblesClosesAndRaisesTheLever) {
  arrange();
  pressLever();
  framesUntilLeftDoorAt(442);
  ASSERT_EQ(puzzle.isDone, 1);
  pressOn(puzzle, 1200, 560);  // the reset button
  EXPECT_EQ(puzzle.isDone, 0);
  EXPECT_EQ(puzzle.leftSetPosX, 500);
  EXPECT_EQ(puzzle.rightSetPosX, 633);
  EXPECT_EQ(puzzle.tosserPos, 0);
  EXPECT_EQ(puzzle.isAnimationPlayed, kDoorsStill);
  EXPECT_EQ(stripAt(1, 3), 0);
  EXPECT_EQ(stripAt(0, 5), 8);
  EXPECT_EQ(puzzle.checkPieces(), 0);
}

// In the 1024-wide display, draw 1 is the ring, 2 the raised lever, 3 the frame, 4 to 19 the
// strips in index order and 20 and 21 the doors. Each strip's x is 449 + 377 * column - 128, and
// its handle at 29 centres the 58-wide picture. A strip outside its own column is drawn with
// scaleX -1, and the global scale is back to 1 after render.
TEST_F(PuzzleTest, StripsInTheWrongColumnAreMirroredUnderTheDoors) {
  use1024();
  pressCell(1, 3);  // strips 0 and 10 change columns: both home
  pressCell(0, 3);
  ASSERT_EQ(stripAt(0, 3), 0);
  const auto draws = drawsOf([&] { puzzle.render(); });
  ASSERT_EQ(draws.size(), 22u);
  EXPECT_EQ(draws[1].image, address("levels/minigames/9/inel_597_312.png"));
  EXPECT_EQ(draws[2].image, address("levels/minigames/9/tossel_918_202.png"));
  EXPECT_EQ(draws[2].y, 202);
  EXPECT_EQ(draws[3].image, address("levels/minigames/9/rama_289_0.png"));
  for (int32_t k = 0; k < 16; ++k) {
    const DrawCall& strip = draws[4 + k];
    EXPECT_EQ(strip.image, address("levels/minigames/9/" + std::to_string(k + 1) + ".png"));
    EXPECT_EQ(strip.handleX, 29);
    EXPECT_EQ(strip.x, 449 + 377 * puzzle.puzzlePiece[k].posX - 128);
    EXPECT_EQ(strip.y, 178 + 50 * puzzle.puzzlePiece[k].posY);
    const bool home = puzzle.puzzlePiece[k].posX == k / 8;
    EXPECT_EQ(strip.scaleX, home ? 1.0f : -1.0f) << k;
  }
  EXPECT_EQ(draws[20].image, address("levels/minigames/9/door_left_500_152.png"));
  EXPECT_EQ(draws[20].x, 500 - 128);
  EXPECT_EQ(draws[21].image, address("levels/minigames/9/door_right_633_152.png"));
  EXPECT_EQ(gfx_state().scaleX, 1.0f);
  // Only the strips have centred handles.
  EXPECT_EQ(draws[20].handleX, 0);
}

// The middle is layout 639, which is display 511 after the 128 offset. Strip 7 (home column 0) is
// mirrored only from 512 on, and strip 12 (home column 1) only at 510 and below, so at exactly 511
// neither is mirrored. The strip is always drawn at the mouse x.
TEST_F(PuzzleTest, TheHeldStripIsMirroredOverTheWrongHalf) {
  struct Case {
    int32_t column, row;  // where the strip is lifted
    int32_t mouseX;       // display
    float scaleX;
  };
  // Strip 7 stands at (1, 0), strip 12 at (0, 0); the middle is 639 - 128.
  const Case cases[] = {{1, 0, 512, -1}, {1, 0, 511, 1}, {1, 0, 510, 1},
                        {0, 0, 510, -1}, {0, 0, 511, 1}, {0, 0, 512, 1}};
  use1024();
  for (const Case& c : cases) {
    puzzle.reset();
    pressCell(c.column, c.row);
    moveTo(c.mouseX, 300);
    puzzle.checkInput(c.mouseX, 300);
    const auto draws = drawsOf([&] { puzzle.renderCursor(); });
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].x, c.mouseX);
    EXPECT_EQ(draws[0].scaleX, c.scaleX) << c.column << " at " << c.mouseX;
    EXPECT_EQ(gfx_state().scaleX, 1.0f);
  }
}

}  // namespace
