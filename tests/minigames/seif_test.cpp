/*
 * Drives the safe minigame, in which each of kSafeCoins coins lies at a table place (slotDown) and
 * belongs in its own compartment (slot). SetUp calls init before writing pictures because each
 * coin's two pictures take their sizes from those rectangles, and loadGraphics comes last. A press
 * on a free coin's table place sets coinSelected. A press on that coin's compartment sets
 * coinPlaced and clears the selection, and update turns the placements into isFinished. Presses
 * are given in display x, the layout x minus gScreenOffsetX.
 */
#include "minigames/seif.h"

#include "board_test.h"

namespace {

class SeifTest : public BoardTest {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    seif.init();
    // Each coin's pictures sized as its compartment and its table place.
    std::vector<BoardPicture> pictures = {{"levels/minigames/12/buzunare.png", 290, 440}};
    for (int32_t i = 0; i < kSafeCoins; ++i) {
      pictures.push_back({"levels/minigames/12/coinUp" + std::to_string(i) + ".png", seif.slot[i].width,
                          seif.slot[i].height});
      pictures.push_back({"levels/minigames/12/coinDown" + std::to_string(i) + ".png", seif.slotDown[i].width,
                          seif.slotDown[i].height});
    }
    writePictures(12, pictures);
    seif.loadGraphics();
  }
  // Presses the middle of a rectangle with integer halves: a 51-wide rectangle at layout x 100 is
  // pressed at 125 minus the offset.
  static void pressCentre(TMiniGameSeif& game, const TSlotSeif& r) {
    pressOn(game, r.posX + r.width / 2 - gScreenOffsetX, r.posY + r.height / 2);
  }
  void pressTable(int32_t i) { pressCentre(seif, seif.slotDown[i]); }
  void pressCompartment(int32_t i) { pressCentre(seif, seif.slot[i]); }

  TMiniGameSeif seif;
};

// True when the rectangles share area; right and bottom edges are exclusive, so rectangles that
// only touch do not overlap.
bool overlap(const TSlotSeif& a, const TSlotSeif& b) {
  return a.posX < b.posX + b.width && b.posX < a.posX + a.width && a.posY < b.posY + b.height &&
         b.posY < a.posY + a.height;
}

// No point inside a compartment can also lie in another compartment or on any table place.
TEST_F(SeifTest, NoTwoCompartmentsOverlapAndTheTableLiesApart) {
  for (int32_t i = 0; i < kSafeCoins; ++i) {
    for (int32_t j = 0; j < kSafeCoins; ++j) {
      if (i != j) {
        EXPECT_FALSE(overlap(seif.slot[i], seif.slot[j])) << i << " " << j;
      }
      EXPECT_FALSE(overlap(seif.slot[i], seif.slotDown[j])) << i << " " << j;
    }
  }
}

TEST_F(SeifTest, OnlyItsOwnCompartmentTakesACoin) {
  pressTable(7);
  EXPECT_EQ(seif.coinSelected, 7);
  // The wrong compartment clears the selection without placing either coin.
  pressCompartment(3);
  EXPECT_EQ(seif.coinSelected, -1);
  EXPECT_EQ(seif.coinPlaced[3], 0);
  EXPECT_EQ(seif.coinPlaced[7], 0);
  pressTable(7);
  pressCompartment(7);
  EXPECT_EQ(seif.coinPlaced[7], 1);
  EXPECT_EQ(seif.coinSelected, -1);

  // A placed coin's compartment only clears the selection.
  pressTable(2);
  pressCompartment(7);
  EXPECT_EQ(seif.coinSelected, -1);
  EXPECT_EQ(seif.coinPlaced[2], 0);
  // The bare table keeps it.
  pressTable(2);
  pressOn(seif, 100, 650);
  EXPECT_EQ(seif.coinSelected, 2);
}

TEST_F(SeifTest, WhereCoinsOverlapTheHighestNumberedFreeOneIsTaken) {
  // (310, 380) lies on the table places of at least coins 0 and 16; coin 16 is taken first.
  pressOn(seif, 310, 380);
  EXPECT_EQ(seif.coinSelected, 16);
  pressOn(seif, 310, 380);  // 16 is not drawn on the table but still caught
  EXPECT_EQ(seif.coinSelected, 16);
  pressCompartment(16);
  ASSERT_EQ(seif.coinPlaced[16], 1);
  // Once 16 is placed it no longer counts, and coin 0 is taken there.
  pressOn(seif, 310, 380);
  EXPECT_EQ(seif.coinSelected, 0);
}

// Points on and just inside the edges of a rectangle, and whether they hit.
struct EdgePoint {
  int32_t x, y;
  bool hit;
};
// In each pair, the first point lies on an edge and misses and the second lies one pixel inside
// and hits. x edges are probed 10 pixels below the top, and y edges 10 pixels right of the left
// side.
std::vector<EdgePoint> edgePoints(const TSlotSeif& r) {
  return {{r.posX, r.posY + 10, false},
          {r.posX + 1, r.posY + 10, true},
          {r.posX + r.width, r.posY + 10, false},
          {r.posX + r.width - 1, r.posY + 10, true},
          {r.posX + 10, r.posY, false},
          {r.posX + 10, r.posY + 1, true},
          {r.posX + 10, r.posY + r.height, false},
          {r.posX + 10, r.posY + r.height - 1, true}};
}

TEST_F(SeifTest, RectangleEdgesAreStrict) {
  // Coin 19's places: no other coin lies over them.
  for (int32_t off : {0, 128}) {
    gScreenOffsetX = off;
    for (const EdgePoint& p : edgePoints(seif.slotDown[19])) {
      seif.reset();
      pressOn(seif, p.x - off, p.y);
      EXPECT_EQ(seif.coinSelected == 19, p.hit) << "table " << p.x << "," << p.y << " off " << off;
    }
    for (const EdgePoint& p : edgePoints(seif.slot[19])) {
      seif.reset();
      // Coin 19 is selected first so a compartment press can place it; a miss leaves it selected.
      pressTable(19);
      pressOn(seif, p.x - off, p.y);
      EXPECT_EQ(seif.coinPlaced[19], p.hit ? 1 : 0) << "compartment " << p.x << "," << p.y << " off " << off;
      EXPECT_EQ(seif.coinSelected, p.hit ? -1 : 19);
    }
  }
}

TEST_F(SeifTest, TheLastCoinPlacedFinishesInThatFramesUpdateAndResetClearsAll) {
  // Coins are placed from the last to the first, with update run before each press, so isFinished
  // stays 0 until the final placement and the next update sets it.
  for (int32_t i = kSafeCoins - 1; i >= 0; --i) {
    seif.update();
    EXPECT_EQ(seif.isFinished, 0);
    pressTable(i);
    ASSERT_EQ(seif.coinSelected, i);
    pressCompartment(i);
  }
  seif.update();
  EXPECT_EQ(seif.isFinished, 1);

  pressTable(0);  // placed coins are not picked
  EXPECT_EQ(seif.coinSelected, -1);
  // A selection is forced so the reset is seen to clear it.
  seif.coinSelected = 4;
  pressOn(seif, 1200, 560);  // the reset button
  EXPECT_EQ(seif.coinSelected, -1);
  for (int32_t i = 0; i < kSafeCoins; ++i) EXPECT_EQ(seif.coinPlaced[i], 0);
  // update recomputes isFinished, which drops back to 0 once the coins are off their compartments.
  seif.update();
  EXPECT_EQ(seif.isFinished, 0);
}

TEST_F(SeifTest, DrawingPlacedAndTableCoinsUnderThePocketFront) {
  use1024();
  pressTable(5);
  pressCompartment(5);
  pressTable(9);
  const auto draws = drawsOf([&] { seif.render(); });
  // One draw comes before the coins, then one per coin in coin order, and the pocket front comes
  // last on top. The coins give 19 draws because the selected coin 9 is left off the table, and
  // the placed coin 5 is drawn in its turn as coinUp5 at index 6.
  ASSERT_EQ(draws.size(), 1u + 19u + 1u);
  EXPECT_EQ(draws[6].image, address("levels/minigames/12/coinUp5.png"));
  // Compartment 5 lies at layout (808, 186), shifted left by the 128 of use1024.
  EXPECT_EQ(draws[6].x, 808 - 128);
  EXPECT_EQ(draws[6].y, 186);
  EXPECT_EQ(draws[1].image, address("levels/minigames/12/coinDown0.png"));
  EXPECT_EQ(draws[1].x, 249 - 128);
  EXPECT_TRUE(drawsOfPicture(draws, "levels/minigames/12/coinDown9.png").empty());
  EXPECT_EQ(draws[20].image, address("levels/minigames/12/buzunare.png"));
  EXPECT_EQ(draws[20].x, 724 - 128);
  EXPECT_EQ(draws[20].y, 121);
}

TEST_F(SeifTest, TheSelectedCoinIsCentredOnTheMouseWithTheBackArrowToo) {
  pressTable(19);  // 51 x 51
  moveTo(600, 620);
  seif.checkInput(600, 620);
  const auto draws = drawsOf([&] { seif.renderCursor(); });
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].image, address("levels/minigames/12/coinUp19.png"));
  // Centred with integer halves of 51: 600 - 25 = 575 and 620 - 25 = 595. The back arrow follows
  // the coin because the mouse is over the back area.
  EXPECT_EQ(draws[0].x, 575);
  EXPECT_EQ(draws[0].y, 595);
  EXPECT_EQ(draws[1].image, address("gui/navdown.png"));

  // Leaving with the coin selected and coming back keeps it.
  pressOn(seif, 600, 620);
  EXPECT_EQ(seif.isAbandon, 1);
  EXPECT_EQ(seif.coinSelected, 19);
}

}  // namespace
