/*
 * Drives the seasons minigame through the BoardTest harness. SetUp writes the cross picture and
 * twelve 58 x 60 rune pictures, then calls init and loadGraphics, so the game finds its graphics.
 * Each test presses layout points, turning the layout x into the display x the press takes by
 * subtracting gScreenOffsetX. The board stays locked until the cross item is pressed on it. After
 * that, one press on a place lifts a rune into runeUp and a second press drops it, lifting any
 * rune already there; rune[k] holds the place of rune k, and update reports a solved board through
 * isFinished.
 */
#include "minigames/seasons.h"

#include "board_test.h"

namespace {

// The item number setCross holds when it presses the board; the tests use 12 and 30 as items that
// are refused.
constexpr int32_t kCross = 79;

class SeasonsTest : public BoardTest {
protected:
  // The rune pictures are named 1 to 12, one above the rune numbers, as the render test shows with
  // rune 1 drawn from 2.png.
  void SetUp() override {
    BoardTest::SetUp();
    std::vector<BoardPicture> pictures = {{"levels/minigames/10/cruce.png", 190, 200}};
    for (int k = 1; k <= 12; ++k) pictures.push_back({"levels/minigames/10/" + std::to_string(k) + ".png", 58, 60});
    writePictures(10, pictures);
    seasons.init();
    seasons.loadGraphics();
  }
  // A press as the shell makes it: the held item goes along.
  void pressAt(int32_t x, int32_t y) { pressOn(seasons, x, y); }
  // Presses the centre of place s: 29 and 30 are half of the 58 x 60 rune picture. Place 6 at
  // (898, 171) is pressed at (927, 201) when no offset is set.
  void pressPlace(int32_t s) {
    pressAt(seasons.slot[s].posX + 29 - gScreenOffsetX, seasons.slot[s].posY + 30);
  }
  // With the cross held, a press on the board sets isCross; the first test checks that this press
  // lifts no rune.
  void setCross() {
    gHeldItem = kCross;
    pressAt(100, 100);
  }
  // Rune k moved to place s by two presses.
  void moveRune(int32_t k, int32_t s) {
    // rune[k] is the place rune k lies on, so this press lifts k; the asserts stop the test if
    // another rune comes up or a rune stays on the cursor after the drop.
    pressPlace(seasons.rune[k]);
    ASSERT_EQ(seasons.runeUp, k);
    pressPlace(s);
    ASSERT_EQ(seasons.runeUp, -1);
  }

  TMiniGameSeasons seasons;
};

TEST_F(SeasonsTest, LockedUntilTheCrossIsSetThenUnlockedAfterAContinue) {
  // Starting places: rune 0 on place 6, rune 1 on place 4, and so on; no rune starts on place 12
  // or above.
  EXPECT_EQ(seasons.rune, (std::vector<int32_t>{6, 4, 9, 1, 5, 8, 0, 10, 2, 7, 11, 3}));
  // Place 6 holds rune 0, but the locked board lifts nothing and draws no cross.
  pressPlace(6);
  EXPECT_EQ(seasons.runeUp, -1);
  EXPECT_TRUE(drawsOfPicture(drawsOf([&] { seasons.render(); }), "levels/minigames/10/cruce.png").empty());

  gHeldItem = 12;  // a wrong item is only dropped
  pressAt(300, 100);
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_EQ(seasons.isCross, 0);

  setCross();
  EXPECT_EQ(seasons.isCross, 1);
  // Once the cross is set, checkHand returns 1 and the scene is marked playable in the shared game
  // logic.
  EXPECT_EQ(seasons.checkHand(), 1);
  EXPECT_EQ(gGameLogic->logicMinigame[10].sceneMayBePlayed, 1);
  EXPECT_EQ(seasons.runeUp, -1);  // the item press does nothing else
  const auto cross = drawsOfPicture(drawsOf([&] { seasons.render(); }), "levels/minigames/10/cruce.png");
  ASSERT_EQ(cross.size(), 1u);
  EXPECT_EQ(cross[0].x, 544);
  EXPECT_EQ(cross[0].y, 259);

  // Saved and continued: the minigame is made anew from the model read back.
  ASSERT_NO_FATAL_FAILURE(continueTheSavedModel());
  // init on a fresh object reads the continued model, so isCross comes back as 1 and a press on
  // place 6 lifts rune 0 at once.
  TMiniGameSeasons continued;
  continued.init();
  EXPECT_EQ(continued.isCross, 1);
  pressOn(continued, continued.slot[6].posX + 29, continued.slot[6].posY + 30);
  EXPECT_EQ(continued.runeUp, 0);
}

TEST_F(SeasonsTest, ALiftedRuneGoesToAnEmptyPlaceOrStaysOnItsOwn) {
  setCross();
  pressPlace(6);
  EXPECT_EQ(seasons.runeUp, 0);
  // Pressing the lifted rune's own place again keeps it lifted and its recorded place unchanged.
  pressPlace(6);
  EXPECT_EQ(seasons.runeUp, 0);
  EXPECT_EQ(seasons.rune[0], 6);
  // Place 12 starts empty, so the drop only records the new place.
  pressPlace(12);
  EXPECT_EQ(seasons.runeUp, -1);
  EXPECT_EQ(seasons.rune[0], 12);
}

TEST_F(SeasonsTest, PuttingARuneOnAnotherLiftsTheHighestRecordedThere) {
  setCross();
  pressPlace(9);  // rune 2
  pressPlace(8);  // rune 5 lies there
  // The drop records rune 2 at place 8 and lifts rune 5, whose record stays 8.
  EXPECT_EQ(seasons.rune[2], 8);
  EXPECT_EQ(seasons.runeUp, 5);
  pressPlace(8);  // rune 5 is the highest at 8 itself
  EXPECT_EQ(seasons.rune[2], 8);
  EXPECT_EQ(seasons.rune[5], 8);
  EXPECT_EQ(seasons.runeUp, 5);
}

TEST_F(SeasonsTest, TheOtherWayRoundTheLiftedRuneComesBack) {
  setCross();
  pressPlace(8);  // rune 5
  pressPlace(9);  // rune 2 lies there
  EXPECT_EQ(seasons.runeUp, 2);
  EXPECT_EQ(seasons.rune[5], 9);
  pressPlace(9);  // 5 is now the highest recorded at 9
  EXPECT_EQ(seasons.runeUp, 5);
  EXPECT_EQ(seasons.rune[2], 9);
}

TEST_F(SeasonsTest, PlaceEdgesAreStrict) {
  setCross();
  // Place 6 (898, 171), 58 x 60, holding rune 0.
  struct Case {
    int32_t x, y;  // layout
    bool hit;
  };
  // Place 6 spans x 898 to 956 and y 171 to 231; points on those lines miss and points one pixel
  // inside hit, so both sides are strict.
  const Case cases[] = {{898, 200, false}, {956, 200, false}, {920, 171, false}, {920, 231, false},
                        {899, 200, true},  {955, 200, true},  {920, 172, true},  {920, 230, true}};
  // With offset 128, the layout point (899, 200) is pressed at display x 771.
  for (int32_t off : {0, 128}) {
    gScreenOffsetX = off;
    for (const Case& c : cases) {
      // reset drops any lifted rune between cases and, as the reset test shows, keeps the cross.
      seasons.reset();
      pressAt(c.x - off, c.y);
      EXPECT_EQ(seasons.runeUp == 0, c.hit) << c.x << "," << c.y << " off " << off;
    }
  }
}

TEST_F(SeasonsTest, EveryGroupHoldingItsRunesSolvesEvenWithARuneLifted) {
  setCross();
  // Runes 0, 1 and 2 go to places 14, 12 and 13, which alone do not finish the board.
  moveRune(0, 14);
  moveRune(1, 12);
  moveRune(2, 13);
  seasons.update();
  EXPECT_EQ(seasons.isFinished, 0);
  moveRune(6, 18);
  moveRune(7, 19);
  moveRune(8, 20);
  moveRune(9, 21);
  moveRune(10, 22);
  moveRune(11, 23);
  moveRune(3, 15);
  moveRune(5, 16);
  // With eleven runes moved, the board is still unfinished.
  seasons.update();
  EXPECT_EQ(seasons.isFinished, 0);
  // Rune 4 onto rune 3's place: 4 is recorded there and 3 goes on the cursor.
  pressPlace(seasons.rune[4]);
  pressPlace(15);
  EXPECT_EQ(seasons.runeUp, 3);
  // update finishes although rune 3 is on the cursor, so the check accepts a lifted rune.
  seasons.update();
  EXPECT_EQ(seasons.isFinished, 1);
}

TEST_F(SeasonsTest, ResetWhileLiftedPutsEveryRuneBackAndKeepsTheCross) {
  setCross();
  moveRune(0, 12);
  // Place 4 holds rune 1, lifted here so the reset has something to drop.
  pressPlace(4);
  ASSERT_EQ(seasons.runeUp, 1);
  pressAt(1200, 560);  // the reset button
  EXPECT_EQ(seasons.runeUp, -1);
  EXPECT_EQ(seasons.rune, (std::vector<int32_t>{6, 4, 9, 1, 5, 8, 0, 10, 2, 7, 11, 3}));
  EXPECT_EQ(seasons.isCross, 1);
}

TEST_F(SeasonsTest, TheLiftedRuneIsDrawnAtTheMouseByRender) {
  setCross();
  // Under use1024, layout x is shifted by 128, as rune 0's draw at 898 - 128 shows.
  use1024();
  pressPlace(4);  // rune 1
  moveTo(400, 300);
  const auto draws = drawsOf([&] { seasons.render(); });
  // Rune 1 is centred on the mouse in display pixels: 400 - 29 = 371 and 300 - 30 = 270.
  const auto lifted = drawsOfPicture(draws, "levels/minigames/10/2.png");
  ASSERT_EQ(lifted.size(), 1u);
  EXPECT_EQ(lifted[0].x, 371);
  EXPECT_EQ(lifted[0].y, 270);
  const auto other = drawsOfPicture(draws, "levels/minigames/10/1.png");
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0].x, 898 - 128);
  EXPECT_EQ(other[0].y, 171);
  // The lifted rune is drawn by render, so renderCursor draws nothing here.
  EXPECT_TRUE(drawsOf([&] { seasons.renderCursor(); }).empty());
}

TEST_F(SeasonsTest, OnceOpenTheBackAreaLeavesEvenWithAnItemCarried) {
  gHeldItem = 30;
  pressAt(640, 620);  // locked: the wrong item is dropped, nothing else
  EXPECT_EQ(seasons.isAbandon, 0);
  EXPECT_EQ(gHeldItem, -1);

  setCross();
  gHeldItem = 30;
  // Once the cross is set, the back area abandons the game and still drops the carried item.
  pressAt(640, 620);
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_EQ(seasons.isAbandon, 1);
}

}  // namespace
