// The codex: the capsule gate, the slider steps at their boundaries, the
// cards, the five settings, the knob positions and what is drawn.

#include "minigames/codex.h"

#include <algorithm>
#include <string>

#include "board_test.h"

namespace {

// A press made while this item is held opens the codex.
constexpr int32_t kCapsule = 36;
const std::string kFolder = "levels/minigames/7/";

class CodexTest : public BoardTest {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    std::vector<BoardPicture> pictures;
    // These names carry the draw positions the tests compare against, except where a test notes
    // otherwise.
    for (const char* name : {"capsula2_78_250.png", "hartie_capsula_156_39.png", "card1_859_140.png",
                             "card2_864_290.png", "card3_992_250.png", "butonVertical_761_114.png",
                             "butonOrizontal_426_589.png", "rigla_438_139.png", "c1.png", "c2.png", "c3.png",
                             "linie_taiat_164_120.png", "msg1_761_577.png", "msg1_846_559.png", "msg3_923_543.png",
                             "msg4_761_597.png", "msg5_873_586.png"})
      pictures.push_back({kFolder + name, 20, 20});
    writePictures(7, pictures);
    codex.init();
    codex.loadGraphics();
  }
  void setCapsule() {
    gHeldItem = kCapsule;
    pressOn(codex, 100, 100);
  }
  // Presses in layout positions.
  void pressAt(int32_t layoutX, int32_t y) { pressOn(codex, layoutX - gScreenOffsetX, y); }
  // The vertical slider is pressed in the column at layout x 780, and the horizontal slider in the
  // row at y 580.
  void vertical(int32_t y) { pressAt(780, y); }
  void horizontal(int32_t layoutX) { pressAt(layoutX, 580); }
  void card(int32_t c) {
    // One press point inside each of cards 1, 2 and 3, indexed by c - 1.
    const int32_t at[3][2] = {{950, 200}, {900, 400}, {1100, 400}};
    pressAt(at[c - 1][0], at[c - 1][1]);
  }
  // Sliders on the steps' first positions, then the card.
  void set(int32_t h, int32_t v, int32_t c) {
    // ys[n] and xs[n] are the first press positions of step n. The asserts report a slider press
    // that missed its step here, rather than as a wrong phrase later.
    const int32_t ys[21] = {135, 149, 163, 176, 190, 204, 217, 231, 244, 258, 272,
                            285, 299, 312, 326, 340, 353, 367, 380, 394, 408};
    const int32_t xs[14] = {454, 469, 483, 498, 512, 527, 541, 556, 570, 584, 599, 613, 628, 642};
    vertical(ys[v]);
    horizontal(xs[h]);
    ASSERT_EQ(codex.verticalButon, v);
    ASSERT_EQ(codex.horizontalButon, h);
    card(c);
    ASSERT_EQ(codex.cardId, c);
  }
  // Checks whether the board printed exactly this line.
  bool logged(const std::string& line) const { return std::find(printed.begin(), printed.end(), line) != printed.end(); }

  TMiniGameCodex codex;
};

// Before the capsule is set, presses leave the sliders at 1 and 1 and the card at 1, and neither
// the capsule nor the paper is drawn. A wrong item is dropped. Setting the capsule sets
// logicMinigame[7].sceneMayBePlayed, so after a save and reload a fresh board is already open.
// There, pressing y 300 lands between 299 and 312 and gives step 12.
TEST_F(CodexTest, LockedUntilTheCapsuleIsSetThenUnlockedAfterAContinue) {
  vertical(300);
  horizontal(600);
  card(3);
  EXPECT_EQ(codex.verticalButon, 1);
  EXPECT_EQ(codex.horizontalButon, 1);
  EXPECT_EQ(codex.cardId, 1);
  const std::vector<DrawCall> locked = drawsOf([&] { codex.render(); });
  EXPECT_TRUE(drawsOfPicture(locked, kFolder + "capsula2_78_250.png").empty());
  EXPECT_TRUE(drawsOfPicture(locked, kFolder + "hartie_capsula_156_39.png").empty());

  gHeldItem = 12;
  vertical(300);
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_EQ(codex.isCapsule, 0);
  EXPECT_EQ(codex.verticalButon, 1);

  setCapsule();
  EXPECT_EQ(codex.isCapsule, 1);
  EXPECT_EQ(codex.checkHand(), 1);
  EXPECT_EQ(gGameLogic->logicMinigame[7].sceneMayBePlayed, 1);
  const std::vector<DrawCall> open = drawsOf([&] { codex.render(); });
  const auto capsule = drawsOfPicture(open, kFolder + "capsula2_78_250.png");
  const auto paper = drawsOfPicture(open, kFolder + "hartie_capsula_156_39.png");
  ASSERT_EQ(capsule.size(), 1u);
  ASSERT_EQ(paper.size(), 1u);
  EXPECT_EQ(capsule[0].x, 78);
  EXPECT_EQ(capsule[0].y, 250);
  EXPECT_EQ(paper[0].x, 156);
  EXPECT_EQ(paper[0].y, 39);

  ASSERT_NO_FATAL_FAILURE(continueTheSavedModel());
  TMiniGameCodex continued;
  continued.init();
  EXPECT_EQ(continued.isCapsule, 1);
  pressOn(continued, 780, 300);
  EXPECT_EQ(continued.verticalButon, 12);
}

// Each row is a boundary on the vertical slider: y 148 is still step 0 and 149 is step 1, up to
// 408 for step 20. The press column runs from layout x 768 to 793 inclusive, and y 134 or 409
// leaves the step unchanged. Every accepted press prints slotY= followed by the step.
TEST_F(CodexTest, VerticalSliderSteps) {
  setCapsule();
  const int32_t table[][2] = {{135, 0},  {148, 0},  {149, 1},  {203, 4},  {204, 5},  {271, 9},
                              {272, 10}, {339, 14}, {407, 19}, {408, 20}};
  for (int32_t width : {1280, 1024}) {
    openDisplay(width);
    for (const auto& row : table) {
      codex.verticalButon = 7;
      vertical(row[0]);
      EXPECT_EQ(codex.verticalButon, row[1]) << "y " << row[0] << " width " << width;
      EXPECT_TRUE(logged("slotY= " + std::to_string(row[1])));
    }
    for (const int32_t x : {768, 793}) {
      codex.verticalButon = 7;
      pressAt(x, 300);
      EXPECT_EQ(codex.verticalButon, 12) << x;
    }
    for (const int32_t x : {767, 794}) {
      codex.verticalButon = 7;
      pressAt(x, 300);
      EXPECT_EQ(codex.verticalButon, 7) << x;
    }
    for (const int32_t y : {134, 409}) {
      codex.verticalButon = 7;
      vertical(y);
      EXPECT_EQ(codex.verticalButon, 7) << y;
    }
  }
}

// Steps run from x 451 for step 0 to 647 for step 13, while 648 and 450 change nothing. The press
// row accepts y 572 to 589 only. x 500 falls between 498 and 512 and therefore gives step 3.
TEST_F(CodexTest, HorizontalSliderSteps) {
  setCapsule();
  const int32_t table[][2] = {{451, 0}, {453, 0}, {468, 0}, {469, 1},  {482, 1},
                              {483, 2}, {554, 6}, {555, 7}, {626, 11}, {647, 13}};
  for (int32_t width : {1280, 1024}) {
    openDisplay(width);
    for (const auto& row : table) {
      codex.horizontalButon = 5;
      horizontal(row[0]);
      EXPECT_EQ(codex.horizontalButon, row[1]) << "x " << row[0] << " width " << width;
      EXPECT_TRUE(logged("slotX= " + std::to_string(row[1])));
    }
    codex.horizontalButon = 5;
    horizontal(648);
    horizontal(450);
    pressAt(500, 571);
    pressAt(500, 590);
    EXPECT_EQ(codex.horizontalButon, 5);
    pressAt(500, 572);
    pressAt(500, 589);
    EXPECT_EQ(codex.horizontalButon, 3);
  }
}

// Where the cards overlap, the first matching card wins: 1029,280 is card 1 but 1030,280 is card
// 3, and 1029,296 is still card 1.
TEST_F(CodexTest, CardsFirstMatchWins) {
  setCapsule();
  struct Case {
    int32_t x, y;  // layout
    int32_t card;  // chosen, 0 none
  };
  const Case cases[] = {{1029, 280, 1}, {1030, 280, 3}, {900, 297, 0}, {871, 298, 2}, {881, 146, 1},
                        {1143, 426, 3}, {1144, 426, 0}, {870, 400, 0}, {1003, 469, 2}, {1029, 296, 1}};
  for (const Case& c : cases) {
    codex.cardId = 0;  // a value no card gives
    pressAt(c.x, c.y);
    EXPECT_EQ(codex.cardId, c.card) << c.x << "," << c.y;
  }
}

// The first setting matches no phrase. set(2,3,1) completes phrase 1, which draws its strike line
// at 168,98 and shows msg1. Each later setting completes one more phrase, and isFinished stays 0
// until all five are done.
TEST_F(CodexTest, EachSettingDoesItsPhrase) {
  setCapsule();
  set(11, 17, 2);  // phrase 4 needs horizontal step 1
  EXPECT_EQ(codex.phraseDone, (std::vector<int32_t>{0, 0, 0, 0, 0}));
  set(2, 3, 1);
  EXPECT_EQ(codex.phraseDone, (std::vector<int32_t>{1, 0, 0, 0, 0}));
  const std::vector<DrawCall> draws = drawsOf([&] { codex.render(); });
  const auto strike = drawsOfPicture(draws, kFolder + "linie_taiat_164_120.png");
  const auto message = drawsOfPicture(draws, kFolder + "msg1_761_577.png");
  ASSERT_EQ(strike.size(), 1u);
  ASSERT_EQ(message.size(), 1u);
  EXPECT_EQ(strike[0].x, 168);
  EXPECT_EQ(strike[0].y, 98);
  EXPECT_EQ(message[0].x, 761);
  EXPECT_EQ(message[0].y, 577);

  set(11, 17, 3);
  set(11, 9, 2);
  set(6, 5, 3);
  codex.update();
  EXPECT_EQ(codex.isFinished, 0);
  set(1, 17, 2);
  EXPECT_EQ(codex.phraseDone, (std::vector<int32_t>{1, 1, 1, 1, 1}));
  const auto last = drawsOfPicture(drawsOf([&] { codex.render(); }), kFolder + "msg5_873_586.png");
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].x, 837);  // not where the file name says
  codex.update();
  EXPECT_EQ(codex.isFinished, 1);
}

// The reset button at layout 1200,560 clears phraseDone and puts both sliders and the card back at
// 1, while the capsule stays set.
TEST_F(CodexTest, TheResetButtonClearsThePhrasesAndSetsStepOne) {
  setCapsule();
  set(2, 3, 1);
  set(6, 5, 3);
  pressAt(1200, 560);
  EXPECT_EQ(codex.phraseDone, (std::vector<int32_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(codex.verticalButon, 1);
  EXPECT_EQ(codex.horizontalButon, 1);
  EXPECT_EQ(codex.cardId, 1);
  EXPECT_EQ(codex.isCapsule, 1);
}

// On update, each knob follows its step. The vertical knob's y comes from ys[n] with x fixed at
// 761, and the horizontal knob's x comes from xs[n] with y fixed at 565; each value is 22 below
// the first press position of its step. At width 1024, every drawn x is shifted left by 128. The
// ruler sits at the vertical knob's y, and the card 2 marker sits 20 right of the horizontal knob.
TEST_F(CodexTest, KnobsRulerAndMarkerFollowTheSteps) {
  const int32_t ys[21] = {113, 126, 140, 153, 167, 181, 194, 208, 221, 235, 249,
                          262, 276, 289, 303, 317, 330, 344, 357, 371, 385};
  const int32_t xs[14] = {432, 446, 461, 475, 490, 504, 519, 533, 548, 562, 577, 591, 606, 620};
  for (int32_t n = 0; n <= 20; ++n) {
    codex.verticalButon = n;
    codex.update();
    EXPECT_EQ(codex.verticalButonY, ys[n]) << n;
    EXPECT_EQ(codex.verticalButonX, 761);
  }
  for (int32_t n = 0; n <= 13; ++n) {
    codex.horizontalButon = n;
    codex.update();
    EXPECT_EQ(codex.horizontalButonX, xs[n]) << n;
    EXPECT_EQ(codex.horizontalButonY, 565);
  }
  use1024();
  codex.verticalButon = 3;
  codex.horizontalButon = 2;
  codex.cardId = 2;
  codex.update();
  const std::vector<DrawCall> draws = drawsOf([&] { codex.render(); });
  const auto ruler = drawsOfPicture(draws, kFolder + "rigla_438_139.png");
  const auto marker = drawsOfPicture(draws, kFolder + "c2.png");
  const auto knob = drawsOfPicture(draws, kFolder + "butonOrizontal_426_589.png");
  ASSERT_EQ(ruler.size(), 1u);
  ASSERT_EQ(marker.size(), 1u);
  ASSERT_EQ(knob.size(), 1u);
  EXPECT_EQ(ruler[0].x, 438 - 128);
  EXPECT_EQ(ruler[0].y, 153);
  EXPECT_EQ(marker[0].x, 461 + 20 - 128);
  EXPECT_EQ(marker[0].y, 156);
  EXPECT_EQ(knob[0].x, 461 - 128);
  EXPECT_EQ(knob[0].y, 565);
}

// Sound: the knobs stand at their steps from the start, before any update.
TEST_F(CodexTest, TheFirstDrawBeforeAnyUpdateShowsTheKnobsAtTheirSteps) {
  // init alone must place both knobs at step 1 (126 and 446), because render can run before any
  // update.
  TMiniGameCodex fresh;
  fresh.init();
  EXPECT_EQ(fresh.verticalButonY, 126);
  EXPECT_EQ(fresh.horizontalButonX, 446);
  EXPECT_EQ(fresh.verticalButonX, 761);
  EXPECT_EQ(fresh.horizontalButonY, 565);
}

// Hovering lights the back arrow only for y 628 to 661, yet a press at y 600 still abandons, and
// the press clears mouseOverAbandon.
TEST_F(CodexTest, TheBackArrowShowsLowerThanThePressLeaves) {
  setCapsule();
  for (int32_t width : {1280, 1024}) {
    openDisplay(width);
    const int32_t off = gScreenOffsetX;
    for (const int32_t y : {627, 628, 661, 662, 600}) {
      moveTo(600 - off, y);
      codex.checkInput(600 - off, y, gHeldItem);
      EXPECT_EQ(codex.mouseOverAbandon, y > 627 && y < 662 ? 1 : 0) << y;
    }
    codex.isAbandon = 0;
    pressOn(codex, 600 - off, 600);
    EXPECT_EQ(codex.isAbandon, 1);
    EXPECT_EQ(codex.mouseOverAbandon, 0);
  }
}

}  // namespace
