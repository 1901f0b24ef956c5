/*
 * Tests the memory-pairs minigame on a board fixture. SetUp writes a back picture and eight face
 * pictures, each 60 by 94, for minigame 11, seeds the generator, then runs init and loadGraphics.
 * Presses go through the helpers: pressPlace aims at a place's centre, layInRunes presses with the
 * runes item held, and pair finds two places that are still on the board. The fake clock is moved
 * by hand before update, so each pause is timed to the millisecond.
 */
#include "minigames/match2.h"

#include <algorithm>

#include "board_test.h"
#include "platform/random.h"

namespace {

// The item number held while pressing the board; layInRunes puts it in gHeldItem before pressing
// at (100, 100).
constexpr int32_t kRunes = 83;

class Match2Test : public BoardTest {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    std::vector<BoardPicture> pictures = {{"levels/minigames/11/back.png", 60, 94}};
    for (int v = 0; v < 8; ++v) pictures.push_back({"levels/minigames/11/" + std::to_string(v) + ".png", 60, 94});
    writePictures(11, pictures);
    // A fixed seed makes the deal repeatable; the first test reseeds with this same value and
    // expects the same deal back.
    math_set_seed(20261216);
    match.init();
    match.loadGraphics();
  }
  void pressAt(int32_t x, int32_t y) { pressOn(match, x, y); }
  // Aims at the centre of a place, 30 and 47 being half of the 60 by 94 pictures. The place's x is
  // in layout coordinates, so the screen offset is taken off to get a screen press.
  void pressPlace(int32_t p) { pressAt(match.slot[p].posX + 30 - gScreenOffsetX, match.slot[p].posY + 47); }
  void layInRunes() {
    gHeldItem = kRunes;
    pressAt(100, 100);
  }
  // Two places with equal faces, or with different ones.
  std::pair<int32_t, int32_t> pair(bool equal) const {
    // Scans pairs with a < b in order and skips removed places, which hold -1. Returns the first
    // pair that fits, or {-1, -1} once no such pair is left.
    for (int32_t a = 0; a < kMatchPlaces; ++a)
      for (int32_t b = a + 1; b < kMatchPlaces; ++b)
        if (match.rune[a] != -1 && match.rune[b] != -1 && (match.rune[a] == match.rune[b]) == equal) return {a, b};
    return {-1, -1};
  }
  void update() { match.update(static_cast<float>(sys_clock_ms())); }

  TMiniGameMatch2 match;
};

TEST_F(Match2Test, TheDealIsRandomUnderTheGamesGeneratorAndReproducible) {
  const std::vector<int32_t> first = match.rune;
  for (int32_t deal = 0; deal < 20; ++deal) {
    std::vector<int32_t> counts(8, 0);
    for (int32_t face : match.rune) {
      ASSERT_GE(face, 0);
      ASSERT_LT(face, 8);
      ++counts[face];
    }
    // Twenty-eight places: six faces dealt four times and two faces dealt twice (6*4 + 2*2). Each
    // reset must keep this mix.
    EXPECT_EQ(counts, (std::vector<int32_t>{4, 4, 4, 4, 4, 4, 2, 2}));
    match.reset();
  }
  EXPECT_NE(match.rune, first);  // a reset deals anew
  math_set_seed(20261216);
  match.reset();
  EXPECT_EQ(match.rune, first);
  math_set_seed(7);
  match.reset();
  EXPECT_NE(match.rune, first);
  // The places stay where they are.
  EXPECT_EQ(match.slot[0].posX, 419);
  // Places are 66 apart in rows of seven, so the last place, 27, sits in column 6 of the bottom
  // row.
  EXPECT_EQ(match.slot[27].posX, 419 + 66 * 6);
  EXPECT_EQ(match.slot[27].posY, 429);
}

TEST_F(Match2Test, APairStaysUpForMoreThanASecondThenGoesOrTurnsDown) {
  layInRunes();
  for (bool equal : {false, true}) {
    const auto [a, b] = pair(equal);
    const int32_t faceA = match.rune[a], faceB = match.rune[b];
    pressPlace(a);
    EXPECT_EQ(match.runeSelected1, a);
    EXPECT_EQ(match.timePause, 0);
    pressPlace(b);
    EXPECT_EQ(match.runeSelected2, b);
    EXPECT_EQ(match.timePause, 1);
    EXPECT_EQ(match.timeLastCheck, static_cast<float>(sys_clock_ms()));
    // At exactly 1000 ms the pair is still up; only 1001 ms resolves it, so the pause must be
    // strictly longer than a second.
    sys_clock_advance_ms(1000);
    update();
    EXPECT_EQ(match.timePause, 1);
    EXPECT_EQ(match.runeSelected1, a);
    sys_clock_advance_ms(1);
    update();
    EXPECT_EQ(match.timePause, 0);
    EXPECT_EQ(match.runeSelected1, -1);
    EXPECT_EQ(match.runeSelected2, -1);
    EXPECT_EQ(match.rune[a], equal ? -1 : faceA);
    EXPECT_EQ(match.rune[b], equal ? -1 : faceB);
  }
}

TEST_F(Match2Test, PressesThatTurnNothing) {
  layInRunes();
  const auto [a, b] = pair(true);
  pressPlace(a);
  pressPlace(a);  // the card already up
  EXPECT_EQ(match.runeSelected2, -1);
  EXPECT_EQ(match.timePause, 0);
  pressPlace(b);
  int32_t third = 0;
  while (third == a || third == b) ++third;
  pressPlace(third);  // during the pause
  EXPECT_EQ(match.runeSelected1, a);
  EXPECT_EQ(match.runeSelected2, b);
  sys_clock_advance_ms(1001);
  update();
  ASSERT_EQ(match.rune[a], -1);
  pressPlace(a);  // a removed card
  EXPECT_EQ(match.runeSelected1, -1);
}

TEST_F(Match2Test, ResetDuringThePauseDealsAnewAndTheBoardWaitsForThePause) {
  layInRunes();
  const auto [a, b] = pair(true);
  pressPlace(a);
  pressPlace(b);
  const std::vector<int32_t> before = match.rune;
  sys_clock_advance_ms(500);
  // A reset halfway through the pause deals anew and clears the selection but leaves timePause at
  // 1. The press on place 5 is then ignored until the remaining 501 ms run out.
  pressAt(1200, 560);  // the reset button
  EXPECT_NE(match.rune, before);
  EXPECT_EQ(match.runeSelected1, -1);
  EXPECT_EQ(match.timePause, 1);
  pressPlace(5);
  EXPECT_EQ(match.runeSelected1, -1);
  sys_clock_advance_ms(501);
  update();
  EXPECT_EQ(match.timePause, 0);
  EXPECT_EQ(std::count(match.rune.begin(), match.rune.end(), -1), 0);
  pressPlace(5);
  EXPECT_EQ(match.runeSelected1, 5);
}

TEST_F(Match2Test, RowAndColumnEdgesAreStrict) {
  layInRunes();
  struct Case {
    int32_t x, y;  // layout
    int32_t place;  // turned up, -1 none
  };
  // Traced bounds: y 147..239 turns place 0 while 146 and 240 do not, and 241 is already place 7
  // in the next row. x 420..478 turns place 0, 479 to 485 hit nothing, and 486 is place 1 (419 +
  // 66 + 1). Both edges are exclusive.
  const Case cases[] = {{449, 240, -1}, {449, 239, 0}, {449, 147, 0}, {449, 146, -1}, {449, 241, 7},
                        {419, 200, -1}, {420, 200, 0}, {478, 200, 0}, {479, 200, -1}, {485, 200, -1},
                        {486, 200, 1}};
  // With offset 128 the press is moved left by 128, so the same layout point must hit the same
  // place.
  for (int32_t off : {0, 128}) {
    gScreenOffsetX = off;
    for (const Case& c : cases) {
      match.runeSelected1 = -1;
      pressAt(c.x - off, c.y);
      EXPECT_EQ(match.runeSelected1, c.place) << c.x << "," << c.y << " off " << off;
    }
  }
}

TEST_F(Match2Test, BeforeTheRunesFourPlacesAreEmptyAndNothingTurns) {
  auto backs = drawsOfPicture(drawsOf([&] { match.render(); }), "levels/minigames/11/back.png");
  // Before the runes are laid in, places 2, 6, 10 and 18 are empty, leaving 28 - 4 = 24 backs.
  ASSERT_EQ(backs.size(), 24u);
  for (const DrawCall& back : backs)
    for (int32_t missing : {2, 6, 10, 18})
      EXPECT_FALSE(back.x == match.slot[missing].posX && back.y == match.slot[missing].posY) << missing;
  pressPlace(0);
  EXPECT_EQ(match.runeSelected1, -1);
  pressAt(1200, 500);  // help
  EXPECT_EQ(match.showHelp, 0);

  layInRunes();
  // Laying in the runes sets isRune, makes checkHand report 1 and allows minigame 11's scene to be
  // played.
  EXPECT_EQ(match.isRune, 1);
  EXPECT_EQ(match.checkHand(), 1);
  EXPECT_EQ(gGameLogic->logicMinigame[11].sceneMayBePlayed, 1);
  backs = drawsOfPicture(drawsOf([&] { match.render(); }), "levels/minigames/11/back.png");
  EXPECT_EQ(backs.size(), 28u);
  pressPlace(3);
  const auto draws = drawsOf([&] { match.render(); });
  // Turning place 3 up replaces one back with its face, drawn at place 3's position.
  EXPECT_EQ(drawsOfPicture(draws, "levels/minigames/11/back.png").size(), 27u);
  const auto face =
      drawsOfPicture(draws, "levels/minigames/11/" + std::to_string(match.rune[3]) + ".png");
  ASSERT_EQ(face.size(), 1u);
  EXPECT_EQ(face[0].x, 419 + 66 * 3);
  EXPECT_EQ(face[0].y, 146);
}

TEST_F(Match2Test, TheRunesStayInAfterASaveAndANewDealComes) {
  layInRunes();
  const std::vector<int32_t> before = match.rune;
  ASSERT_NO_FATAL_FAILURE(continueTheSavedModel());
  TMiniGameMatch2 continued;
  continued.init();
  EXPECT_EQ(continued.isRune, 1);
  // After the save is continued, a fresh instance keeps isRune but deals a different layout.
  EXPECT_NE(continued.rune, before);
  pressOn(continued, 449, 200);
  EXPECT_EQ(continued.runeSelected1, 0);
}

TEST_F(Match2Test, FinishedOnlyInTheUpdateThatRemovesTheLastPair) {
  layInRunes();
  // Fourteen pairs clear all 28 places. Each pair gets two 600 ms steps and is removed only on the
  // second, at 1200 ms, so isFinished may turn to 1 only on the last one.
  for (int32_t pairs = 0; pairs < 14; ++pairs) {
    const auto [a, b] = pair(true);
    pressPlace(a);
    update();
    EXPECT_EQ(match.isFinished, 0);
    pressPlace(b);
    sys_clock_advance_ms(600);
    update();
    EXPECT_EQ(match.isFinished, 0);
    sys_clock_advance_ms(600);
    update();
    EXPECT_EQ(match.isFinished, pairs == 13 ? 1 : 0) << pairs;
  }
}

TEST_F(Match2Test, OnceOpenTheBackAreaLeavesEvenWithAnItemCarried) {
  layInRunes();
  gHeldItem = 12;
  // (640, 620) lies in the back area; the press drops item 12 from the hand and abandons the game.
  pressAt(640, 620);
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_EQ(match.isAbandon, 1);
}

}  // namespace
