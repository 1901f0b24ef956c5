/*
 * Tests for the kitchen minigame. Six pieces each cycle through positions 0, 1 and 2, shown as
 * frames of a picture three cells wide. Nothing moves until the item kTopPiece is used, which sets
 * isRing and logicMinigame[3].sceneMayBePlayed, and a later init reads the flag back. The helpers
 * press each piece in the middle of its rectangle in layout pixels, less gScreenOffsetX. The tests
 * cover the lock, every solving order, the strict rectangles, reset, help and leaving, the
 * back-arrow area and the frame drawn for each piece.
 */
#include "minigames/kitchen.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board_test.h"

namespace {

// The inventory item that unlocks the kitchen.
constexpr int32_t kTopPiece = 46;

struct PieceFile {
  const char* name;
  // The size of one frame; the picture written is three of these side by side.
  int32_t cellWidth, cellHeight;
  int32_t x, y;  // drawn at
};
// The x and y in each file name are where that piece is drawn at 1280 wide.
const PieceFile kFiles[6] = {{"0_550_12.png", 182, 210, 550, 12},   {"1_718_115.png", 184, 200, 718, 115},
                             {"2_718_305.png", 184, 210, 718, 305}, {"3_551_407.png", 180, 200, 551, 407},
                             {"4_381_305.png", 182, 210, 381, 305}, {"5_382_115.png", 180, 200, 382, 115}};
// The middle of each piece's press rectangle, layout.
constexpr int32_t kMiddle[6][2] = {{640, 114}, {810, 214}, {810, 410}, {640, 509}, {472, 410}, {472, 214}};

class KitchenTest : public BoardTest {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    std::vector<BoardPicture> pictures;
    for (const PieceFile& f : kFiles)
      pictures.push_back({std::string("levels/minigames/3/") + f.name, f.cellWidth * 3, f.cellHeight});
    writePictures(3, pictures);
    kitchen.init();
    kitchen.loadGraphics();
  }
  void pressAt(int32_t x, int32_t y) { pressOn(kitchen, x, y); }
  void pressPiece(int32_t k) { pressAt(kMiddle[k][0] - gScreenOffsetX, kMiddle[k][1]); }
  void putTopPieceIn() {
    gHeldItem = kTopPiece;
    pressAt(100, 100);
  }
  std::vector<int32_t> positions() const { return kitchen.ringPosition; }

  TMiniGameKitchen kitchen;
};

// Pieces 0 and 3 start solved. The others need one press to go from 2 to 0 or two presses to go
// from 1 to 0.
const std::vector<int32_t> kStart = {0, 2, 1, 0, 1, 2};

TEST_F(KitchenTest, LockedUntilTheTopPieceIsPutInThenUnlockedAfterAContinue) {
  EXPECT_EQ(positions(), kStart);
  for (int32_t k = 0; k < 6; ++k) pressPiece(k);
  pressAt(1200, 500);  // help does nothing yet
  EXPECT_EQ(positions(), kStart);
  EXPECT_EQ(kitchen.showHelp, 0);
  EXPECT_TRUE(drawsOfPicture(drawsOf([&] { kitchen.render(); }), "levels/minigames/3/0_550_12.png").empty());

  gHeldItem = 12;  // a wrong item is only dropped
  pressPiece(1);
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_EQ(kitchen.isRing, 0);
  EXPECT_EQ(positions(), kStart);

  gHeldItem = kTopPiece;  // the item press moves nothing
  pressPiece(1);
  EXPECT_EQ(kitchen.isRing, 1);
  EXPECT_EQ(kitchen.checkHand(), 1);
  EXPECT_EQ(gGameLogic->logicMinigame[3].sceneMayBePlayed, 1);
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_EQ(positions(), kStart);
  const auto top = drawsOfPicture(drawsOf([&] { kitchen.render(); }), "levels/minigames/3/0_550_12.png");
  ASSERT_EQ(top.size(), 1u);
  // The top piece shows frame 0 at its name's place, since the offset is 0 at 1280 wide.
  EXPECT_EQ(top[0].frame, 0);
  EXPECT_EQ(top[0].x, 550);
  EXPECT_EQ(top[0].y, 12);

  // Saved and continued: the minigame is made anew from the model read back.
  ASSERT_NO_FATAL_FAILURE(continueTheSavedModel());
  TMiniGameKitchen continued;
  continued.init();
  EXPECT_EQ(continued.isRing, 1);
  pressOn(continued, kMiddle[1][0], kMiddle[1][1]);
  // Piece 1 goes from 2 and wraps to 0 in the continued game, so the unlock survived.
  EXPECT_EQ(continued.ringPosition[1], 0);
}

TEST_F(KitchenTest, TheSolvingPressesInAnyOrderFinishInTheLastCall) {
  // One press each for pieces 1 and 5 and two each for pieces 2 and 4 bring every piece to 0.
  // These six presses have 6! / (2! 2!) = 180 distinct orders, and next_permutation visits each of
  // them once from the sorted start.
  std::array<int32_t, 6> order = {1, 2, 2, 4, 4, 5};
  int tried = 0;
  do {
    kitchen.init();
    // The flag is cleared so that every round unlocks through the item press rather than from the
    // model.
    gGameLogic->logicMinigame[3].sceneMayBePlayed = 0;
    putTopPieceIn();
    for (size_t n = 0; n < order.size(); ++n) {
      EXPECT_EQ(kitchen.isFinished, 0);
      pressPiece(order[n]);
    }
    EXPECT_EQ(kitchen.isFinished, 1);
    ++tried;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(tried, 180);
}

TEST_F(KitchenTest, APieceGoesRoundItsThreePositions) {
  putTopPieceIn();
  for (int32_t k : {0, 3}) {
    pressPiece(k);
    EXPECT_EQ(kitchen.ringPosition[k], 1);
    pressPiece(k);
    EXPECT_EQ(kitchen.ringPosition[k], 2);
    pressPiece(k);
    EXPECT_EQ(kitchen.ringPosition[k], 0);
  }
}

// Piece 0 takes presses only for 580 < x < 700 and 54 < y < 174, inside its picture, which spans
// 550 to 732 by 12 to 222.
TEST_F(KitchenTest, PressRectanglesAreStrictAndLieInsideThePictures) {
  putTopPieceIn();
  struct Case {
    int32_t x, y;  // layout
    bool moves;    // piece 0
  };
  const Case cases[] = {{640, 174, false}, {640, 173, true}, {640, 54, false}, {640, 55, true},
                        {580, 114, false}, {581, 114, true}, {699, 114, true}, {700, 114, false},
                        {560, 30, false}};  // on the picture, outside the rectangle
  for (int32_t width : {1280, 1024}) {
    if (width == 1024) use1024();
    const int32_t off = gScreenOffsetX;
    for (const Case& c : cases) {
      kitchen.reset();
      pressAt(c.x - off, c.y);
      // Piece 0 starts at 0, so one accepted press leaves it at 1.
      EXPECT_EQ(kitchen.ringPosition[0] == 1, c.moves) << c.x << "," << c.y << " off " << off;
    }
  }
}

TEST_F(KitchenTest, ResetPutsThePiecesBackAndKeepsTheTopPiece) {
  putTopPieceIn();
  pressPiece(0);
  pressPiece(1);
  pressAt(1200, 560);
  EXPECT_EQ(positions(), kStart);
  EXPECT_EQ(kitchen.isRing, 1);
}

TEST_F(KitchenTest, WithHelpShownAnEmptyHandPressOnTheBackAreaLeaves) {
  putTopPieceIn();
  pressAt(1200, 500);
  ASSERT_EQ(kitchen.showHelp, 1);
  pressAt(640, 620);
  EXPECT_EQ(kitchen.isAbandon, 1);
  // The back-area press with an empty hand leaves at once without hiding the help.
  EXPECT_EQ(kitchen.showHelp, 1);
  pressPiece(1);  // elsewhere the press only hides the help
  EXPECT_EQ(kitchen.showHelp, 0);
  // Piece 1 stays at its start position 2.
  EXPECT_EQ(kitchen.ringPosition[1], 2);
}

TEST_F(KitchenTest, TheBackArrowShowsOverTheBackAreaIn1024Mode) {
  use1024();
  // The arrow shows for display x from 357 to 667, which is layout 485 to 795 at the 128 offset.
  for (const auto& [x, shows] : {std::pair{356, false}, std::pair{357, true}, std::pair{667, true},
                                 std::pair{668, false}}) {
    hover(x, 620);
    // checkInput is run after hovering so that renderCursor reflects the hover.
    kitchen.checkInput(x, 620, gHeldItem);
    EXPECT_EQ(drawsOf([&] { kitchen.renderCursor(); }).size(), shows ? 1u : 0u) << x;
  }
}

TEST_F(KitchenTest, EachPieceIsDrawnAsTheFrameOfItsPosition) {
  use1024();
  putTopPieceIn();
  pressPiece(3);
  const auto draws = drawsOf([&] { kitchen.render(); });
  for (int32_t k = 0; k < 6; ++k) {
    const auto piece = drawsOfPicture(draws, std::string("levels/minigames/3/") + kFiles[k].name);
    ASSERT_EQ(piece.size(), 1u) << k;
    // Each piece draws the frame that equals its position, one cell wide, at its name's place less
    // the 128 offset.
    EXPECT_EQ(piece[0].frame, kitchen.ringPosition[k]) << k;
    EXPECT_EQ(piece[0].x, kFiles[k].x - 128) << k;
    EXPECT_EQ(piece[0].y, kFiles[k].y) << k;
    EXPECT_EQ(piece[0].w, kFiles[k].cellWidth) << k;
    EXPECT_TRUE(piece[0].drawn) << k;
  }
}

}  // namespace
