// The front door: six pins flipped three at a time, the opening animation on
// the virtual clock, and what is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "minigame_fixture.h"
#include "minigames/front_door.h"
#include "minigames/minigame_common.h"

namespace {

// Each test starts from a freshly initialised door with the click effect loaded and the sound log
// on, so cues() counts only the presses the test makes.
class FrontDoorTest : public MinigameTest {
protected:
  void SetUp() override {
    MinigameTest::SetUp();
    loadEffect(&TGameSounds::soundClickMg, "clickMg.ogg");
    door.init();
    // The loop tests call this again after each reset, and each case then expects exactly one
    // click, so turning the log on starts the count from zero.
    snd_set_log(true);
  }

  // "+" up, "-" down, pin 0 first.
  std::string layout() const {
    std::string pins;
    // Pins are read in index order, and any position other than kPinUp reads as '-'.
    for (const TPicior& pin : door.leg) pins += pin.position == kPinUp ? '+' : '-';
    return pins;
  }
  // A press in the middle of pin i's rectangle (display pixels).
  void pressPin(int32_t i) {
    const TPicior& pin = door.leg[i];
    // The pin rectangles are in layout pixels and pressOn takes display pixels, so the screen
    // offset is taken off. At 1280 wide it is 0, and at 1024 wide it is 128: layout 688 is pressed
    // as display 560.
    pressOn(door, pin.rectX + pin.rectWidth / 2 - gScreenOffsetX, pin.rectY + pin.rectHeight / 2);
  }
  // Pictures named for what they show, in place of loaded ones.
  void givePictures() {
    door.imageBackground = picture("background");
    for (int32_t i = 0; i < kFrontDoorPins; ++i) {
      door.imageLegUp[i] = picture("up " + std::to_string(i));
      door.imageLegDown[i] = picture("down " + std::to_string(i));
    }
    for (int32_t i = 0; i < kFrontDoorAnimationFrames; ++i) door.imageAnim[i] = picture("frame " + std::to_string(i));
    door.imageHelp = picture("help");
    door.isPlayAnimation = 1;  // as loadGraphics leaves it
  }
  // The pictures the minigame draws now, in order.
  std::vector<std::string> drawn() {
    // Flipping first leaves only this render's draws pending, so the first name is the background
    // and the later ones come in draw order.
    gfx_flip(-1);
    door.render();
    std::vector<std::string> names;
    // Only picture names are kept, so positions have to be checked on headless_pending_draws()
    // directly.
    for (const DrawCall& call : headless_pending_draws()) names.push_back(call.image);
    return names;
  }

  TMiniGameFrontDoor door;
};

// In the start layout pins 0, 2 and 3 are up, and an update with it does not count as solved.
TEST_F(FrontDoorTest, InitSetsTheStartLayoutAndTheAnimationTiming) {
  EXPECT_EQ(layout(), "+-++--");
  EXPECT_EQ(door.NumberOfFrames, 8);
  EXPECT_EQ(door.FrameTime, 25);
  EXPECT_EQ(door.isPlayAnimation, 0);  // only loadGraphics starts it
  door.update(0.0f, 0);
  EXPECT_EQ(door.isFinished, 0);
}

// Each expected layout is the start layout with three pins toggled. For example, pin 0 flips pins
// 0, 3 and 5, so "+-++--" becomes "--+--+", and pin 4 flips pins 0, 4 and 5.
TEST_F(FrontDoorTest, EachPinFlipsItselfAndItsTwoLinkedPins) {
  struct Case {
    int32_t pin;
    const char* layout;
  } cases[] = {{0, "--+--+"}, {1, "+++-+-"}, {2, "-+-+--"}, {3, "++----"}, {4, "--++++"}, {5, "++-+-+"}};
  for (const Case& c : cases) {
    // Resetting and restarting the log makes every case start from "+-++--" with no clicks.
    door.reset();
    snd_set_log(true);
    pressPin(c.pin);
    EXPECT_EQ(layout(), c.layout) << "pin " << c.pin;
    EXPECT_EQ(cues("clickMg.ogg"), 1) << "pin " << c.pin;
  }
}

// Flips are toggles, so the order of presses cannot change the result. next_permutation over the
// sorted {1, 3, 5} visits all six orders, and each must leave every pin up after its third press.
TEST_F(FrontDoorTest, PinsOneThreeAndFiveInAnyOrderOpenTheLock) {
  std::array<int32_t, 3> order = {1, 3, 5};
  do {
    door.reset();
    snd_set_log(true);
    for (size_t k = 0; k < order.size(); ++k) {
      pressPin(order[k]);
      // isFinished is read after an update and must stay 0 until the third press of the order.
      door.update(0.0f, 0);
      EXPECT_EQ(door.isFinished, k + 1 == order.size() ? 1 : 0) << order[0] << order[1] << order[2];
    }
    EXPECT_EQ(layout(), "++++++");
    EXPECT_EQ(cues("clickMg.ogg"), 3);
  } while (std::next_permutation(order.begin(), order.end()));
}

// Both rectangle edges miss on each axis. The 1024 cases pass display x directly, so 560 there is
// layout 688, the first column that hits.
TEST_F(FrontDoorTest, PressesOnARectangleEdgeOrOutsideFlipNothing) {
  struct Case {
    int32_t width, x, y;
    bool flips;
  } cases[] = {
      {1280, 687, 250, false}, {1280, 688, 250, true},  // pin 0: 687 < x < 750
      {1280, 749, 250, true},  {1280, 750, 250, false}, {1280, 700, 224, false},
      {1280, 700, 225, true},  {1280, 700, 292, true},  {1280, 700, 293, false},  // 224 < y < 293
      {1024, 559, 250, false}, {1024, 560, 250, true},
  };
  for (const Case& c : cases) {
    openDisplay(c.width);
    door.reset();
    snd_set_log(true);
    pressOn(door, c.x, c.y);
    SCOPED_TRACE(std::to_string(c.width) + " wide at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(layout(), c.flips ? "--+--+" : "+-++--");
    EXPECT_EQ(cues("clickMg.ogg"), c.flips ? 1 : 0);
  }
}

// givePictures starts the animation. Each later step needs a time strictly more than 25 past the
// last one, and the frames seen are 1 through 6 before the pins return.
TEST_F(FrontDoorTest, AnimationStepsAfterMoreThanItsFrameTimeAndEndsBeforeTheLastFrame) {
  givePictures();
  door.TotalTimeElapsed = 500.0f;  // from an earlier visit
  std::vector<std::string> frames;
  float t = 1000.0f;
  // Here 1000 is far past 500 + 25, so the step is taken, and TotalTimeElapsed takes the new time.
  door.update(t, 0);  // the first update of an entry steps at once
  EXPECT_EQ(door.CurrentFrame, 1);
  EXPECT_EQ(door.TotalTimeElapsed, t);
  frames.push_back(drawn().back());
  while (door.isPlayAnimation == 1) {
    door.update(t + 25.0f, 0);  // not strictly later than last + 25
    ASSERT_EQ(door.TotalTimeElapsed, t);
    t += 26.0f;
    door.update(t, 0);
    const std::vector<std::string> names = drawn();
    frames.push_back(names.back());
    if (door.isPlayAnimation == 1) {
      EXPECT_EQ(names.size(), 2u) << "the frame alone over the background";
    }
  }
  // There are seven entries: six animation frames, then the update that would reach frame 7 stops
  // the animation instead. The last pin drawn is pin 5, which is down in the start layout.
  EXPECT_EQ(frames, (std::vector<std::string>{"frame 1", "frame 2", "frame 3", "frame 4", "frame 5", "frame 6",
                                              "down 5"}));  // then the pins
  EXPECT_EQ(door.CurrentFrame, 0);
}

// While the animation plays at frame 0, only the background and that frame are drawn, even with
// showHelp set. Its x is the layout 306 less the 128 offset at 1024 wide.
TEST_F(FrontDoorTest, AnimationFrameStandsAtItsPlaceAndHidesPinsAndHelp) {
  openDisplay(1024);
  givePictures();
  door.showHelp = 1;
  gfx_flip(-1);
  door.render();
  const auto& draws = headless_pending_draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[1].image, "frame 0");
  EXPECT_EQ(draws[1].x, 306.0f - 128.0f);
  EXPECT_EQ(draws[1].y, 0.0f);
}

// The eight draws are the background, the six pins in index order and then help. Each pin's
// picture follows the start layout "+-++--", and each x is moved left by the 128 offset.
TEST_F(FrontDoorTest, PinsAreDrawnUpOrDownAtTheirPicturePlacesThenHelp) {
  openDisplay(1024);
  givePictures();
  door.isPlayAnimation = 0;
  door.showHelp = 1;
  gfx_flip(-1);
  door.render();
  const auto& draws = headless_pending_draws();
  ASSERT_EQ(draws.size(), 8u);
  struct Expected {
    const char* image;
    float x, y;
  } expected[] = {{"up 0", 666, 209},   {"down 1", 686, 319}, {"up 2", 683, 358},  {"up 3", 509, 358},
                  {"down 4", 503, 319}, {"down 5", 527, 244}, {"help", 281, 462}};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(draws[i + 1].image, expected[i].image);
    EXPECT_EQ(draws[i + 1].x, expected[i].x - 128.0f) << expected[i].image;
    EXPECT_EQ(draws[i + 1].y, expected[i].y) << expected[i].image;
  }
}

// A press during the animation still flips pins: pin 4 turns "+-++--" into "--++++".
TEST_F(FrontDoorTest, PinsTakePressesWhileTheAnimationRuns) {
  givePictures();
  pressPin(4);
  EXPECT_EQ(door.isPlayAnimation, 1);
  EXPECT_EQ(layout(), "--++++");
  // The animation is stopped by hand so that render draws the pins. names[0] is the background, so
  // names[1] is pin 0 and names[5] is pin 4.
  door.isPlayAnimation = 0;
  const std::vector<std::string> names = drawn();
  EXPECT_EQ(names[1], "down 0");
  EXPECT_EQ(names[5], "up 4");
}

// Every loadGraphics sets the animation going, while the reset button at layout 1200, 560 only
// restores the start layout.
TEST_F(FrontDoorTest, EveryEntryReplaysTheAnimationButTheResetButtonDoesNot) {
  door.loadGraphics();
  EXPECT_EQ(door.isPlayAnimation, 1);
  door.isPlayAnimation = 0;
  pressPin(4);
  pressOn(door, 1200, 560);  // the reset button
  EXPECT_EQ(layout(), "+-++--");
  EXPECT_EQ(door.isPlayAnimation, 0);
  door.loadGraphics();  // entered again
  EXPECT_EQ(door.isPlayAnimation, 1);
}

// Target 0 presses a pin and target 1 the back area. With help shown, either press only clears
// showHelp. The same back-area press with help hidden then abandons.
TEST_F(FrontDoorTest, WithHelpShownAPressOnAPinOrTheBackAreaOnlyHidesIt) {
  for (int32_t target : {0, 1}) {
    door.showHelp = 1;
    if (target == 0)
      pressPin(1);
    else
      pressOn(door, 640, 620);
    EXPECT_EQ(door.showHelp, 0);
    EXPECT_EQ(door.isAbandon, 0);
    EXPECT_EQ(layout(), "+-++--");
  }
  pressOn(door, 640, 620);
  EXPECT_EQ(door.isAbandon, 1);
}

// imageBack is set here because givePictures leaves it out, so the test also shows that unloading
// clears it.
TEST_F(FrontDoorTest, UnloadDropsAllPictures) {
  givePictures();
  door.imageBack = picture("back");
  door.unloadGraphics();
  EXPECT_EQ(door.imageBackground, nullptr);
  EXPECT_EQ(door.imageBack, nullptr);
  EXPECT_EQ(door.imageHelp, nullptr);
  for (const Image& image : door.imageLegUp) EXPECT_EQ(image, nullptr);
  for (const Image& image : door.imageLegDown) EXPECT_EQ(image, nullptr);
  for (const Image& image : door.imageAnim) EXPECT_EQ(image, nullptr);
}

}  // namespace
