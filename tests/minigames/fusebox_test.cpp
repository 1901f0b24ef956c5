// The fuse box: the order of the eight buttons, the button row's edges, the
// click of every press and what is drawn.

#include "minigames/fusebox.h"

#include <algorithm>
#include <string>

#include "board_test.h"

namespace {

// The button indices in the order that solves the box: the first press must be button 4 and the
// last button 2.
constexpr int32_t kOrder[8] = {4, 0, 1, 7, 3, 5, 6, 2};

// Sixteen 24 by 40 pictures are written for minigame 5, and the numbers in a name give the place
// where the picture is drawn. Graphics are loaded before logging starts, so only the presses are
// counted.
class FuseboxTest : public BoardTest {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    std::vector<BoardPicture> pictures;
    for (const char* name : {"btn_547_461.jpg", "btn_571_460.jpg", "btn_595_461.jpg", "btn_620_462.jpg",
                             "btn_645_461.jpg", "btn_668_461.jpg", "btn_692_461.jpg", "btn_716_462.jpg",
                             "s_527_157.jpg", "s_557_157.jpg", "s_585_157.jpg", "s_614_157.jpg", "s_627_157.jpg",
                             "s_643_157.jpg", "s_698_157.jpg", "s_728_157.jpg"})
      pictures.push_back({std::string("levels/minigames/5/") + name, 24, 40});
    writePictures(5, pictures);
    loadEffect(&TGameSounds::soundClickOnButtonMg, "clickOnButtonMg.ogg");
    fuse.init();
    fuse.loadGraphics();
    snd_set_log(true);
  }
  // A press on button i (layout x 548 + 24 i), display pixels.
  void pressButton(int32_t i) { pressOn(fuse, 548 + 24 * i + 5 - gScreenOffsetX, 480); }
  // Counts the buttons that are down, that is, the entries equal to 1.
  int32_t down() const { return static_cast<int32_t>(std::count(fuse.buttonPressed.begin(), fuse.buttonPressed.end(), 1)); }
  int32_t lit() const { return static_cast<int32_t>(std::count(fuse.becAprins.begin(), fuse.becAprins.end(), 1)); }
  bool logged(const std::string& line) const { return std::find(printed.begin(), printed.end(), line) != printed.end(); }

  TMiniGameFusebox fuse;
};

TEST_F(FuseboxTest, TheOrderSolvesOnTheEighthPress) {
  for (int32_t n = 0; n < 7; ++n) pressButton(kOrder[n]);
  EXPECT_EQ(down(), 7);
  EXPECT_EQ(lit(), 7);
  // buttonsStatus counts the correct presses so far.
  EXPECT_EQ(fuse.buttonsStatus, 7);
  EXPECT_EQ(fuse.buttonPressed[2], 0);
  EXPECT_EQ(fuse.isFinished, 0);
  pressButton(2);
  EXPECT_EQ(fuse.isFinished, 1);  // set in checkInput itself
  // buttonsStatus stops at 7 even though the eighth press solved the box.
  EXPECT_EQ(fuse.buttonsStatus, 7);
  EXPECT_EQ(down(), 8);
  EXPECT_EQ(lit(), 8);
  EXPECT_EQ(cues("clickOnButtonMg.ogg"), 8);
}

// The sixth button in the order is 5, so pressing 2 after five correct presses is wrong. It clears
// all five and leaves button 2 up as well.
TEST_F(FuseboxTest, AWrongPressClearsEverythingIncludingItself) {
  for (int32_t n = 0; n < 5; ++n) pressButton(kOrder[n]);
  ASSERT_EQ(lit(), 5);
  pressButton(2);
  EXPECT_EQ(down(), 0);
  EXPECT_EQ(lit(), 0);
  EXPECT_EQ(fuse.buttonsStatus, 0);
  EXPECT_EQ(cues("clickOnButtonMg.ogg"), 6);  // wrong presses click too
  pressButton(0);  // the order starts again from button 4
  EXPECT_EQ(down(), 0);
  pressButton(4);
  EXPECT_EQ(fuse.buttonsStatus, 1);
  EXPECT_EQ(fuse.buttonPressed[4], 1);
  EXPECT_EQ(fuse.becAprins[4], 1);
}

// Repeating the first correct press counts as wrong and clears the box.
TEST_F(FuseboxTest, AButtonAlreadyDownIsAWrongPress) {
  pressButton(4);
  pressButton(4);
  EXPECT_EQ(down(), 0);
  EXPECT_EQ(lit(), 0);
  EXPECT_EQ(fuse.buttonsStatus, 0);
}

// Presses with 547 < x < 740 and 451 < y < 509 reach the button code and print the debug line.
// Layout 739 yields index 8, which names no button, so it prints but does not click. Each case
// runs at both widths with the offset taken off.
TEST_F(FuseboxTest, TheButtonRowEdges) {
  struct Case {
    int32_t x, y;    // layout
    int32_t button;  // pressed, -1 none
    bool logs;       // prints the debug line
    bool clicks;
  };
  // Only button 4 stays down (the first of the order); the line names the button.
  const Case cases[] = {
      {547, 480, -1, false, false}, {548, 480, 0, true, true},   {570, 480, 0, true, true},
      {571, 480, 1, true, true},    {739, 480, -1, true, false}, {740, 480, -1, false, false},
      {600, 451, -1, false, false}, {600, 452, 2, true, true},   {600, 508, 2, true, true},
      {600, 509, -1, false, false},
  };
  for (int32_t width : {1280, 1024}) {
    openDisplay(width);
    const int32_t off = gScreenOffsetX;
    for (const Case& c : cases) {
      fuse.reset();
      printed.clear();
      snd_set_log(true);
      pressOn(fuse, c.x - off, c.y);
      EXPECT_EQ(cues("clickOnButtonMg.ogg"), c.clicks ? 1 : 0) << c.x << "," << c.y << " off " << off;
      EXPECT_EQ(!printed.empty(), c.logs) << c.x << "," << c.y << " off " << off;
      if (c.button >= 0) {
        EXPECT_TRUE(logged("tmpButonApasat: " + std::to_string(c.button)));
      }
      if (c.x == 739) {
        EXPECT_TRUE(logged("tmpButonApasat: 8"));
      }
    }
  }
}

TEST_F(FuseboxTest, DrawsOnlyButtonsDownAndLitBulbsWithBulbsFourAndFiveAtTheirOwnPlaces) {
  // With nothing pressed, render draws the background alone.
  EXPECT_EQ(drawsOf([&] { fuse.render(); }).size(), 1u);  // the background only
  for (int32_t n = 0; n < 3; ++n) pressButton(kOrder[n]);  // 4, 0, 1
  pressButton(7);
  pressButton(3);
  pressButton(5);
  const std::vector<DrawCall> draws = drawsOf([&] { fuse.render(); });
  // The presses 4, 0, 1, 7, 3, 5 are the first six of the order, so six buttons and six bulbs are
  // drawn, plus the background, for 13 draws.
  ASSERT_EQ(draws.size(), 13u);
  const auto bulb4 = drawsOfPicture(draws, "levels/minigames/5/s_627_157.jpg");
  const auto bulb5 = drawsOfPicture(draws, "levels/minigames/5/s_643_157.jpg");
  ASSERT_EQ(bulb4.size(), 1u);
  ASSERT_EQ(bulb5.size(), 1u);
  // Bulbs 4 and 5 are drawn at 643 and 672, not at the x in their file names, while buttons use
  // their names' places.
  EXPECT_EQ(bulb4[0].x, 643);
  EXPECT_EQ(bulb5[0].x, 672);
  const auto button1 = drawsOfPicture(draws, "levels/minigames/5/btn_571_460.jpg");
  ASSERT_EQ(button1.size(), 1u);
  EXPECT_EQ(button1[0].x, 571);
  EXPECT_EQ(button1[0].y, 460);
  EXPECT_TRUE(drawsOfPicture(draws, "levels/minigames/5/btn_595_461.jpg").empty());
}

// Reset also clears isFinished after a solve.
TEST_F(FuseboxTest, TheResetButtonClearsEverythingAndLeavingKeepsTheState) {
  for (int32_t n = 0; n < 8; ++n) pressButton(kOrder[n]);
  ASSERT_EQ(fuse.isFinished, 1);
  pressOn(fuse, 1200, 560);  // the reset button
  EXPECT_EQ(fuse.isFinished, 0);
  EXPECT_EQ(down(), 0);
  EXPECT_EQ(lit(), 0);

  pressButton(4);
  pressButton(0);
  pressOn(fuse, 600, 620);  // the back area
  EXPECT_EQ(fuse.isAbandon, 1);
  // Unloading and loading again keeps the state: the two correct presses are still counted and
  // lit.
  fuse.unloadGraphics();
  fuse.loadGraphics();
  EXPECT_EQ(fuse.buttonsStatus, 2);
  EXPECT_EQ(lit(), 2);
}

}  // namespace
