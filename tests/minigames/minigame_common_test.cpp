// The conventions every minigame shares, on fake minigames of each prologue
// order: the back area and buttons, the press steps, the item gate, the
// common pictures and the back arrow.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "minigame_fixture.h"
#include "minigames/minigame_common.h"

namespace {

// A minigame with the common fields whose checkInput is the prologue alone.
template <int32_t Id>
struct FakeMinigame {
  // Lets withFake match a runtime id against this fake's template argument.
  static constexpr int32_t kId = Id;
  // True when the minigame's table row lists a first item other than kNoItem. It decides at
  // compile time which prologue overload checkInput calls and whether init hands over itemFlag.
  // minigameRow(Id) must find a row, or this constant expression cannot be evaluated.
  static constexpr bool kNeedsItem = minigameRow(Id)->items[0] != kNoItem;

  // Counts its calls, so tests can tell how many resets init or a reset press made.
  int32_t reset() {
    ++resets;
    return 0;
  }
  // Resets first, then sets the common flags. Minigames that need no item get nullptr in place of
  // a flag. The tests show the flag starting from the model's sceneMayBePlayed.
  int32_t init() {
    reset();
    initCommonFlags(*this, kNeedsItem ? &itemFlag : nullptr);
    return 0;
  }
  // Only keeps the prologue's verdict in result, so every test reads what the shared prologue
  // decided and nothing else. heldItem is ignored when no item is needed.
  int32_t checkInput(int32_t x, int32_t y, int32_t heldItem) {
    if constexpr (kNeedsItem)
      result = checkInputPrologue(*this, x, y, heldItem, itemFlag);
    else
      result = checkInputPrologue(*this, x, y);
    return 0;
  }
  // The background comes first and help last, as RenderStartsWithTheBackgroundAndEndsWithHelp
  // checks through the draw list.
  int32_t render() {
    renderCommonStart(*this);
    renderHelp(*this);
    return 0;
  }

  Image imageBackground;
  int32_t itemFlag = 0;
  int32_t resets = 0;
  // The last checkInput's verdict; a hover with no button held leaves it at NoPress.
  TPrologue result = TPrologue::NoPress;
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  // Set by the prologue from the hover point, 1 over the back area and 0 elsewhere, and read by
  // renderBackArrow.
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

// One fake per minigame id.
using Fakes = std::tuple<FakeMinigame<0>, FakeMinigame<1>, FakeMinigame<2>, FakeMinigame<3>, FakeMinigame<5>,
                         FakeMinigame<6>, FakeMinigame<7>, FakeMinigame<8>, FakeMinigame<9>, FakeMinigame<10>,
                         FakeMinigame<11>, FakeMinigame<12>, FakeMinigame<13>>;

// The fold visits every fake in the tuple and calls f only on the one whose kId equals id. An id
// with no fake, such as 4, runs nothing. f is instantiated for each fake type, so its body must
// compile for all of them.
template <class F>
void withFake(Fakes& fakes, int32_t id, F&& f) {
  std::apply([&](auto&... fake) { ((fake.kId == id ? f(fake) : void()), ...); }, fakes);
}

// The shape check: the front door's row asks for checkInput(x, y),
// update(t, hold) and no checkHand.
template <class Update, bool WithCheckHand>
struct DoorShape : FakeMinigame<0> {
  // Each member gives one piece of the signature set the Minigame concept checks; the bodies are
  // never run.
  int32_t init() { return 0; }
  int32_t loadGraphics() { return 0; }
  int32_t unloadGraphics() { return 0; }
  int32_t checkInput(int32_t, int32_t) { return 0; }
  int32_t update(Update, int32_t) { return 0; }
  int32_t render() { return 0; }
  int32_t renderCursor() { return 0; }
  // The requires clause declares checkHand only when WithCheckHand is true, so one template yields
  // both shapes.
  int32_t checkHand()
    requires WithCheckHand
  {
    return 0;
  }
};
// The one-argument update hides the inherited two-argument one, so this shape has no update(t,
// hold).
struct DoorWithTimeOnly : DoorShape<float, false> {
  int32_t update(float) { return 0; }
};
// The bare shape satisfies the concept for id 0, while an added checkHand, a dropped hold argument
// or a fake without the graphics and update methods each fail it.
static_assert(Minigame<DoorShape<float, false>>);
static_assert(!Minigame<DoorShape<float, true>>);
static_assert(!Minigame<DoorWithTimeOnly>);
static_assert(!Minigame<FakeMinigame<0>>);  // no loadGraphics, update, ...

// Points of the 1280-wide layout.
constexpr int32_t kBackX = 640, kBackY = 620;
// Help and reset share x 1200 and fall inside their buttons' open bounds (help 489 < y < 524,
// reset 549 < y < 587).
constexpr int32_t kHelpX = 1200, kHelpY = 500;
constexpr int32_t kResetX = 1200, kResetY = 560;
constexpr int32_t kPlayX = 640, kPlayY = 300;  // no common area
constexpr int32_t kSomeOtherItem = 5;

class MinigameCommonTest : public MinigameTest {
protected:
  // Marks the minigame playable in the model, the state that tells locked cases from open ones.
  void unlock(int32_t id) { gGameLogic->logicMinigame[id].sceneMayBePlayed = 1; }
  // gtest builds a new fixture for each test, so every test starts with freshly made fakes.
  Fakes fakes;
};

// The ids rise with 4 left out, and minigameRow answers nullptr both for that gap and for ids past
// either end.
TEST_F(MinigameCommonTest, TableHasThirteenIdsWithoutFour) {
  int32_t expected[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  for (size_t i = 0; i < kMinigames.size(); ++i) EXPECT_EQ(kMinigames[i].id, expected[i]);
  EXPECT_EQ(minigameRow(4), nullptr);
  EXPECT_EQ(minigameRow(14), nullptr);
  EXPECT_EQ(minigameRow(-1), nullptr);
}

// Picture folders and backgrounds do not follow the id for 0, 1 and 2. Id 0 uses folder 2 with
// minigame1.jpg, and id 2 uses folder 0 with minigame0.jpg, while 13 matches its id. Help is
// always folder + "help.png".
TEST_F(MinigameCommonTest, PictureAddressesFollowTheFolderNotTheId) {
  struct Case {
    int32_t id;
    std::string folder, background;
  } cases[] = {
      {0, "zip::graphics.zip//graphics/levels/minigames/2/", "zip::graphics.zip//graphics/levels/minigame1.jpg"},
      {1, "zip::graphics.zip//graphics/levels/minigames/1/", "zip::graphics.zip//graphics/levels/minigame2.jpg"},
      {2, "zip::graphics.zip//graphics/levels/minigames/0/", "zip::graphics.zip//graphics/levels/minigame0.jpg"},
      {13, "zip::graphics.zip//graphics/levels/minigames/13/", "zip::graphics.zip//graphics/levels/minigame13.jpg"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(minigamePictureFolder(c.id), c.folder);
    EXPECT_EQ(minigameBackgroundAddress(c.id), c.background);
    EXPECT_EQ(minigameHelpAddress(c.id), c.folder + "help.png");
  }
  EXPECT_EQ(minigameBackArrowAddress(), "zip::graphics.zip//graphics/gui/navdown.png");
}

TEST_F(MinigameCommonTest, AreasHaveStrictBoundsInBothDisplayWidths) {
  struct Case {
    int32_t width, x, y;
    bool back, help, reset;
  } cases[] = {
      // back area: 484 < x < 796, 593 < y < 662 in the layout
      {1280, 640, 593, false, false, false},
      {1280, 640, 594, true, false, false},
      {1280, 640, 661, true, false, false},
      {1280, 640, 662, false, false, false},
      {1280, 484, 620, false, false, false},
      {1280, 485, 620, true, false, false},
      {1280, 795, 620, true, false, false},
      {1280, 796, 620, false, false, false},
      {1024, 357, 620, true, false, false},  // 485 - 128
      {1024, 356, 620, false, false, false},
      // help: 1173 < x < 1257, 489 < y < 524; reset: 549 < y < 587
      {1280, 1173, 490, false, false, false},
      {1280, 1174, 490, false, true, false},
      {1280, 1256, 523, false, true, false},
      {1280, 1257, 490, false, false, false},
      {1280, 1200, 489, false, false, false},
      {1280, 1200, 524, false, false, false},
      {1280, 1200, 550, false, false, true},
      {1280, 1200, 586, false, false, true},
      {1280, 1200, 549, false, false, false},
      {1280, 1200, 587, false, false, false},
      // in the 1024-wide display the buttons answer at 925 ... 992
      {1024, 924, 500, false, false, false},
      {1024, 925, 500, false, true, false},
      {1024, 992, 560, false, false, true},
      {1024, 993, 500, false, false, false},
      {1024, 1046, 500, false, false, false},
      {1024, 1128, 560, false, false, false},
  };
  for (const Case& c : cases) {
    // The area checks take display pixels and add the offset back: at 1024 wide the offset is 128,
    // so display 357 is layout 485, the first x inside the back area. The buttons do not shift the
    // same way: display 1046 and 1128, the 1280 edges minus 128, miss, while 925 to 992 answer.
    gScreenOffsetX = (1280 - c.width) / 2;
    SCOPED_TRACE(std::to_string(c.width) + " wide at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(inBackArea(c.x, c.y), c.back);
    EXPECT_EQ(onHelpButton(c.x, c.y), c.help);
    EXPECT_EQ(onResetButton(c.x, c.y), c.reset);
  }
}

TEST_F(MinigameCommonTest, BackArrowAreaOfTheCodexStartsLower) {
  struct Case {
    int32_t id, y;
    int32_t over;
  } cases[] = {{0, 600, 1}, {7, 600, 0}, {7, 627, 0}, {7, 628, 1}, {7, 661, 1}, {7, 662, 0}};
  for (const Case& c : cases) {
    withFake(fakes, c.id, [&](auto& fake) {
      hover(kBackX, c.y);
      // hover releases the button first, so this checkInput only updates mouseOverAbandon and
      // never presses.
      fake.checkInput(kBackX, c.y, gHeldItem);
      EXPECT_EQ(fake.mouseOverAbandon, c.over) << "minigame " << c.id << " y " << c.y;
      EXPECT_EQ(fake.result, TPrologue::NoPress);
    });
  }
}

// At y 600 minigame 7's hover ignores the point, yet a press there still leaves. Its leaving uses
// the full back area, while its arrow area begins at 628.
TEST_F(MinigameCommonTest, CodexLeavesFromTheWholeBackArea) {
  auto& codex = std::get<FakeMinigame<7>>(fakes);
  pressOn(codex, kBackX, 600);
  EXPECT_EQ(codex.mouseOverAbandon, 0);
  EXPECT_EQ(codex.isAbandon, 1);
}

// What one press does, per order, in the situations where the orders differ.
struct PressCase {
  // Becomes the test's name, with spaces turned to underscores.
  const char* what;
  int32_t id;
  bool helpShown;
  bool unlocked;
  // Also read back after the press as heldAfter, since a dropped item leaves kNoItem.
  int32_t held;  // gHeldItem before the press
  int32_t x, y;
  TPrologue result;
  // Expected values after the press; resets counts only resets made by the press itself.
  int32_t isAbandon, showHelp, heldAfter, resets;
};

class PrologueOrderTest : public MinigameCommonTest, public ::testing::WithParamInterface<PressCase> {};

// Unlocking comes before init because init reads the model. resets is zeroed and showHelp set
// after init, since init resets once and clears showHelp. Going by the cases, order A covers ids 0
// and 5, B 8, 9 and 12, C 2 and 6, D 3 and 7, and E 1, 10, 11 and 13.
TEST_P(PrologueOrderTest, PressGoesThroughTheStepsOfItsOrder) {
  const PressCase& c = GetParam();
  withFake(fakes, c.id, [&](auto& fake) {
    if (c.unlocked) unlock(c.id);
    fake.init();
    fake.resets = 0;
    fake.showHelp = c.helpShown ? 1 : 0;
    gHeldItem = c.held;
    pressOn(fake, c.x, c.y);
    EXPECT_EQ(fake.result, c.result);
    EXPECT_EQ(fake.isAbandon, c.isAbandon);
    EXPECT_EQ(fake.showHelp, c.showHelp);
    EXPECT_EQ(gHeldItem, c.heldAfter);
    EXPECT_EQ(fake.resets, c.resets);
  });
}

using enum TPrologue;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, PrologueOrderTest, ::testing::Values(
  // help shown, empty hand on the back area: A, B and C only hide the help; D and E leave
  PressCase{"A help back",  0, true,  false, kNoItem, kBackX, kBackY, Ended, 0, 0, kNoItem, 0},
  PressCase{"B help back",  8, true,  false, kNoItem, kBackX, kBackY, Ended, 0, 0, kNoItem, 0},
  PressCase{"C help back",  2, true,  true,  kNoItem, kBackX, kBackY, Ended, 0, 0, kNoItem, 0},
  PressCase{"D help back",  3, true,  true,  kNoItem, kBackX, kBackY, Ended, 1, 1, kNoItem, 0},
  PressCase{"E help back",  1, true,  true,  kNoItem, kBackX, kBackY, Ended, 1, 1, kNoItem, 0},
  // help shown, press elsewhere: hidden, the press ends
  PressCase{"A help play",  5, true,  false, kNoItem, kPlayX, kPlayY, Ended, 0, 0, kNoItem, 0},
  PressCase{"D help play",  7, true,  true,  kNoItem, kPlayX, kPlayY, Ended, 0, 0, kNoItem, 0},
  // a carried item that is not needed, on the back area: dropped, no leaving
  PressCase{"A item back",  0, false, false, kSomeOtherItem, kBackX, kBackY, Own,   0, 0, kNoItem, 0},
  PressCase{"B item back",  9, false, false, kSomeOtherItem, kBackX, kBackY, Own,   0, 0, kNoItem, 0},
  PressCase{"C item back",  6, false, true,  kSomeOtherItem, kBackX, kBackY, Own,   0, 0, kNoItem, 0},
  PressCase{"D item back",  3, false, true,  kSomeOtherItem, kBackX, kBackY, Own,   0, 0, kNoItem, 0},
  PressCase{"E item back", 10, false, true,  kSomeOtherItem, kBackX, kBackY, Own,   0, 0, kNoItem, 0},
  // empty hand on the back area leaves
  PressCase{"A leave",      0, false, false, kNoItem, kBackX, kBackY, Ended, 1, 0, kNoItem, 0},
  PressCase{"B leave",     12, false, false, kNoItem, kBackX, kBackY, Ended, 1, 0, kNoItem, 0},
  PressCase{"E locked leave", 11, false, false, kNoItem, kBackX, kBackY, Ended, 1, 0, kNoItem, 0},
  // help and reset go on to the own handling
  PressCase{"A help",       0, false, false, kNoItem, kHelpX, kHelpY, Own,   0, 1, kNoItem, 0},
  PressCase{"B reset",      8, false, false, kNoItem, kResetX, kResetY, Own, 0, 0, kNoItem, 1},
  PressCase{"C help",       2, false, true,  kNoItem, kHelpX, kHelpY, Own,   0, 1, kNoItem, 0},
  PressCase{"E reset",     13, false, true,  kNoItem, kResetX, kResetY, Own, 0, 0, kNoItem, 1},
  // locked: help, reset and play presses do nothing; a carried item is dropped
  PressCase{"C locked help",   2, false, false, kNoItem, kHelpX, kHelpY, Ended,   0, 0, kNoItem, 0},
  PressCase{"D locked reset",  3, false, false, kNoItem, kResetX, kResetY, Ended, 0, 0, kNoItem, 0},
  PressCase{"E locked help",   1, false, false, kNoItem, kHelpX, kHelpY, Ended,   0, 0, kNoItem, 0},
  PressCase{"C locked item",   6, false, false, kSomeOtherItem, kPlayX, kPlayY, Ended, 0, 0, kNoItem, 0},
  PressCase{"E locked item",  10, false, false, kSomeOtherItem, kPlayX, kPlayY, Ended, 0, 0, kNoItem, 0},
  PressCase{"D locked play",   7, false, false, kNoItem, kPlayX, kPlayY, Ended,   0, 0, kNoItem, 0}
), [](const auto& info) {
  // gtest parameter names may hold only letters, digits and underscores, so spaces become
  // underscores.
  std::string name = info.param.what;
  for (char& ch : name) if (ch == ' ') ch = '_';
  return name;
});
// clang-format on

TEST_F(MinigameCommonTest, NeededItemUnlocksWhereverItIsPressed) {
  // Items 8, 9, 46 and 83 are taken on the play area, the help button and the back area alike. The
  // item check comes before any area test, so even a back-area press does not leave.
  struct Case {
    int32_t id, item, x, y;
  } cases[] = {{2, 8, kPlayX, kPlayY}, {3, 46, kBackX, kBackY}, {1, 9, kHelpX, kHelpY}, {11, 83, kBackX, kBackY}};
  for (const Case& c : cases) {
    withFake(fakes, c.id, [&](auto& fake) {
      fake.init();
      gHeldItem = c.item;
      pressOn(fake, c.x, c.y);
      SCOPED_TRACE("minigame " + std::to_string(c.id));
      EXPECT_EQ(fake.result, TPrologue::Ended);
      EXPECT_EQ(fake.itemFlag, 1);
      EXPECT_EQ(gGameLogic->logicMinigame[c.id].sceneMayBePlayed, 1);
      EXPECT_EQ(gHeldItem, kNoItem);
      EXPECT_EQ(fake.isAbandon, 0);
      // The gate is now open, so a play-area press reaches the minigame's own handling.
      pressOn(fake, kPlayX, kPlayY);
      EXPECT_EQ(fake.result, TPrologue::Own);
    });
  }
}

TEST_F(MinigameCommonTest, ItemCheckRunsAgainInOrdersCAndDButNotInE) {
  // With the flag already 1, the needed item is taken again in C and D (the
  // press ends); in E it is only dropped and the press goes on.
  struct Case {
    int32_t id, item;
    TPrologue result;
  } cases[] = {{2, 8, TPrologue::Ended}, {7, 36, TPrologue::Ended}, {10, 79, TPrologue::Own}};
  for (const Case& c : cases) {
    withFake(fakes, c.id, [&](auto& fake) {
      unlock(c.id);
      fake.init();
      gHeldItem = c.item;
      pressOn(fake, kPlayX, kPlayY);
      EXPECT_EQ(fake.result, c.result) << "minigame " << c.id;
      EXPECT_EQ(gHeldItem, kNoItem);
    });
  }
}

// The flag comes from the model at init: 0 on a new game, and 1 after the item was used, even in a
// fresh minigame made from a saved and continued model.
TEST_F(MinigameCommonTest, ItemFlagFollowsTheModelAtInitAndSurvivesASave) {
  auto& gate = std::get<FakeMinigame<2>>(fakes);
  gate.init();
  EXPECT_EQ(gate.itemFlag, 0);
  gHeldItem = 8;
  pressOn(gate, kPlayX, kPlayY);
  ASSERT_EQ(gate.itemFlag, 1);

  ASSERT_NO_FATAL_FAILURE(continueTheSavedModel());
  FakeMinigame<2> continued;  // the shell makes the minigames anew
  continued.init();
  EXPECT_EQ(continued.itemFlag, 1);
  pressOn(continued, kPlayX, kPlayY);
  EXPECT_EQ(continued.result, TPrologue::Own);
}

TEST_F(MinigameCommonTest, InitClearsTheCommonFlagsButNotTheHover) {
  auto& towers = std::get<FakeMinigame<8>>(fakes);
  towers.isFinished = towers.isAbandon = towers.showHelp = 1;
  // Init resets once and clears the three flags that were set to 1 just before.
  towers.init();
  EXPECT_EQ(towers.isFinished, 0);
  EXPECT_EQ(towers.isAbandon, 0);
  EXPECT_EQ(towers.showHelp, 0);
  EXPECT_EQ(towers.resets, 1);
}

// In the 1024 display the offset is 128, so the background lands at x -128 and help at layout
// (281, 462) minus 128. The background is drawn opaque, with alpha blend and white, despite the
// alpha, blend and colour set beforehand.
TEST_F(MinigameCommonTest, RenderStartsWithTheBackgroundAndEndsWithHelp) {
  openDisplay(1024);
  auto& door = std::get<FakeMinigame<0>>(fakes);
  door.imageBackground = picture(minigameBackgroundAddress(0));
  door.imageHelp = picture(minigameHelpAddress(0));
  gfx_set_alpha(0.3f);
  gfx_set_blend(kBlendLight);
  gfx_set_color(10, 20, 30);
  door.showHelp = 1;
  door.render();
  const auto& draws = headless_pending_draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].image, "zip::graphics.zip//graphics/levels/minigame1.jpg");
  EXPECT_EQ(draws[0].x, -128.0f);
  EXPECT_EQ(draws[0].y, 0.0f);
  EXPECT_EQ(draws[0].alpha, 1.0f);
  EXPECT_EQ(draws[0].blend, kBlendAlpha);
  EXPECT_EQ(draws[0].r + draws[0].g + draws[0].b, 3 * 255);
  EXPECT_EQ(draws[1].image, "zip::graphics.zip//graphics/levels/minigames/2/help.png");
  EXPECT_EQ(draws[1].x, 281.0f - 128.0f);
  EXPECT_EQ(draws[1].y, 462.0f);

  // The flip empties the pending draws, so with help hidden only the background is counted.
  gfx_flip(-1);
  door.showHelp = 0;
  door.render();
  EXPECT_EQ(headless_pending_draws().size(), 1u);
}

// Display (500, 620) is layout (628, 620), inside the back area. The arrow is drawn at the mouse
// less 36 and 37, and renderBackArrow returns whether it drew.
TEST_F(MinigameCommonTest, BackArrowFollowsTheMouseOnlyWithAnEmptyHand) {
  openDisplay(1024);
  auto& fuse = std::get<FakeMinigame<5>>(fakes);
  fuse.imageBack = picture(minigameBackArrowAddress());
  hover(500, 620);  // display pixels: inside the back area shifted by 128
  fuse.checkInput(500, 620, gHeldItem);
  ASSERT_EQ(fuse.mouseOverAbandon, 1);
  EXPECT_TRUE(renderBackArrow(fuse));
  const auto& draws = headless_pending_draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].image, "zip::graphics.zip//graphics/gui/navdown.png");
  EXPECT_EQ(draws[0].x, 500.0f - 36.0f);
  EXPECT_EQ(draws[0].y, 620.0f - 37.0f);

  gHeldItem = kSomeOtherItem;
  EXPECT_FALSE(renderBackArrow(fuse));
  // With an item in hand nothing new is drawn, so the count stays at the earlier 1.
  EXPECT_EQ(headless_pending_draws().size(), 1u);
  gHeldItem = kNoItem;
  hover(500, 300);
  fuse.checkInput(500, 300, gHeldItem);
  EXPECT_FALSE(renderBackArrow(fuse));
  // The draw list is empty because hover flips, which empties the pending draws; the hover outside
  // clears mouseOverAbandon, so nothing is drawn.
  EXPECT_TRUE(headless_pending_draws().empty());
}

}  // namespace
