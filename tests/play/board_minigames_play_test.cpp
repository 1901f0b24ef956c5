// Six minigames played on the generated game folder as a player does:
// entered through their hotspots, items picked in the inventory bar, presses
// at layout positions, the clock advanced, the rest left to the minigame
// solvers; the model and the minigame objects are read only to check.

#include <functional>
#include <utility>
#include <vector>

#include "logic/locations.h"
#include "minigames/lab.h"
#include "minigames/match2.h"
#include "minigames/puzzle.h"
#include "minigames/seif.h"
#include "minigames/towers.h"
#include "platform/random.h"
#include "minigame_play_fixture.h"

namespace {

// Press points (layout) of the towers.
constexpr int32_t kTowerX[3] = {472, 648, 821};
constexpr int32_t kTowerY = 480;

// Hands that count their clicks and look at the game before each.
struct WatchedHands : PlayerHands {
  PlayerHands& inner;
  std::function<void()> before;
  int32_t clicks = 0;
  WatchedHands(PlayerHands& hands, std::function<void()> look) : inner(hands), before(std::move(look)) {}
  void click(int32_t x, int32_t y) override {
    before();
    ++clicks;
    inner.click(x, y);
  }
  void frames(int32_t n) override { inner.frames(n); }
};

class BoardMinigamesPlayTest : public MinigamePlayTest {};

TEST_F(BoardMinigamesPlayTest, TowersSolvedInFifteenMovesAfterALeaveWithARingInHand) {
  ASSERT_NO_FATAL_FAILURE(newGameIn(kLocationChapelInterior));
  ASSERT_NO_FATAL_FAILURE(enter(8));
  const TMiniGameTowers& towers = *gGame->minigameTowers;

  // Lift the top ring and leave: it is still carried on coming back.
  click(kTowerX[0], kTowerY);
  click(kBackAreaX, kBackAreaY);
  untilNoFade();
  ASSERT_EQ(gGameLogic->currentSceneID, kLocationChapelInterior);
  ASSERT_NO_FATAL_FAILURE(enter(8));
  EXPECT_EQ(towers.pieceInHand, 3);

  // The solver sets the ring down and moves fifteen times; the tower stays
  // open until the last move.
  WatchedHands watched(hands, [] { EXPECT_EQ(gGameLogic->logicMinigame[8].sceneOpen, 1); });
  snd_set_log(true);
  EXPECT_TRUE(solveMinigame(8, watched));
  EXPECT_EQ(watched.clicks, 1 + 2 * 15);
  EXPECT_EQ(towers.isFinished, 1);
  EXPECT_EQ(gGameLogic->logicMinigame[8].sceneOpen, 0);
  EXPECT_EQ(gGameLogic->logicFlag[72], 1);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  untilNoFade();
  EXPECT_EQ(gGameLogic->currentSceneID, kLocationChapelInterior);
}

TEST_F(BoardMinigamesPlayTest, MemoryPairsPlayedByAPlayerWhoRemembersTheFaces) {
  math_set_seed(424242);
  ASSERT_NO_FATAL_FAILURE(newGameIn(kLocationCatacombsRoom1));
  const std::vector<int32_t> deal = gGame->minigameMatch->rune;
  gGameLogic->InvetoryObject[83].taken = 1;  // the runes, found elsewhere
  ASSERT_NO_FATAL_FAILURE(enter(11));
  useItemOnBoard(83);
  ASSERT_EQ(gGameLogic->logicMinigame[11].sceneMayBePlayed, 1);

  snd_set_log(true);
  EXPECT_TRUE(solveMinigame(11, hands));
  EXPECT_EQ(gGameLogic->logicMinigame[11].sceneOpen, 0);
  EXPECT_EQ(gGameLogic->logicScene[kLocationTomb].sceneOpen, 1);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);

  // The same seed deals the same board in a new game.
  untilNoFade();
  math_set_seed(424242);
  ASSERT_NO_FATAL_FAILURE(startNewGame());
  EXPECT_EQ(gGame->minigameMatch->rune, deal);
}

TEST_F(BoardMinigamesPlayTest, SafeFilledCoinByCoinLeadsOnToTheSafeRoom) {
  ASSERT_NO_FATAL_FAILURE(newGameIn(kLocationCaveTunnel2));
  ASSERT_NO_FATAL_FAILURE(enter(12));
  // Coin 7 (the middle of its table place) into the compartment of coin 3:
  // back on the table.
  click(292, 312);
  click(975, 114);
  EXPECT_EQ(gGame->minigameSeif->coinPlaced[3] + gGame->minigameSeif->coinPlaced[7], 0);
  snd_set_log(true);
  EXPECT_TRUE(solveMinigame(12, hands));
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  EXPECT_EQ(gGameLogic->logicScene[kLocationSafeRoom].sceneOpen, 1);
  untilNoFade();
  EXPECT_EQ(gGameLogic->currentSceneID, kLocationSafeRoom);
}

TEST_F(BoardMinigamesPlayTest, LaboratoryFromTheFourItemsThroughASaveToTheAcid) {
  ASSERT_NO_FATAL_FAILURE(newGameIn(kLocationLabTable));
  for (int32_t item : {90, 91, 92, 93}) gGameLogic->InvetoryObject[item].taken = 1;  // found elsewhere
  ASSERT_NO_FATAL_FAILURE(enter(13));
  const TMiniGameLab* lab = gGame->minigameLab.get();
  useItemOnBoard(91);
  useItemOnBoard(93);
  EXPECT_EQ(gGameLogic->InvetoryObject[91].taken, 0);
  EXPECT_EQ(gGameLogic->labChemicalRedUsed, 1);
  EXPECT_EQ(lab->isPlayable, 0);

  // Left, saved and continued: what was used stays used.
  click(kBackAreaX, kBackAreaY);
  untilNoFade();
  ASSERT_NO_FATAL_FAILURE(saveAndContinue());
  ASSERT_EQ(gGameLogic->currentSceneID, kLocationLabTable);
  ASSERT_NO_FATAL_FAILURE(enter(13));
  lab = gGame->minigameLab.get();
  EXPECT_EQ(lab->pahar[0].isFill, 1);
  EXPECT_NE(drawnAt("minigames/13/hint_490_381.png").first, -1);
  useItemOnBoard(92);
  useItemOnBoard(90);
  ASSERT_EQ(lab->isPlayable, 1);
  EXPECT_EQ(gGameLogic->logicMinigame[13].sceneMayBePlayed, 1);

  snd_set_log(true);
  EXPECT_TRUE(solveMinigame(13, hands));
  EXPECT_EQ(lab->cele3Facute, 1);
  EXPECT_EQ(gGameLogic->labChemicalAcidFacut, 1);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  EXPECT_EQ(gGameLogic->InvetoryObject[95].taken, 1);
  EXPECT_EQ(gGameLogic->logicMinigame[13].sceneOpen, 0);
}

TEST_F(BoardMinigamesPlayTest, SeasonsUnlockedByTheCrossThroughASaveThenSolved) {
  ASSERT_NO_FATAL_FAILURE(newGameIn(kLocationCatacombsRoom2));
  gGameLogic->InvetoryObject[79].taken = 1;  // the cross, found elsewhere
  ASSERT_NO_FATAL_FAILURE(enter(10));
  // Rune 0 on its start place (the middle of place 6).
  auto pressRuneZero = [&] { click(898 + 29, 171 + 30); };
  pressRuneZero();  // locked: nothing moves
  EXPECT_EQ(gGame->minigameSeasons->runeUp, -1);
  useItemOnBoard(79);
  EXPECT_NE(drawnAt("minigames/10/cruce.png").first, -1);
  click(kBackAreaX, kBackAreaY);
  untilNoFade();
  ASSERT_NO_FATAL_FAILURE(saveAndContinue());
  ASSERT_NO_FATAL_FAILURE(enter(10));
  EXPECT_EQ(drawnAt("minigames/10/cruce.png").first, 544);

  snd_set_log(true);
  EXPECT_TRUE(solveMinigame(10, hands));
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  EXPECT_EQ(gGameLogic->logicMinigame[10].sceneOpen, 0);
  EXPECT_EQ(gGameLogic->logicScene[kLocationCatacombsHiddenObjects].sceneOpen, 1);
  untilNoFade();
  EXPECT_EQ(gGameLogic->currentSceneID, kLocationCatacombsRoom2);
}

TEST_F(BoardMinigamesPlayTest, PicturePuzzleDoorsCloseOnAWrongArrangementAndOpenOnTheRightOne) {
  ASSERT_NO_FATAL_FAILURE(newGameIn(kLocationChapelInterior));
  ASSERT_NO_FATAL_FAILURE(enter(9));
  auto pullLever = [&] { click(930, 360); };
  auto seconds = [&](int32_t n) { ticks(n * 1000 / kFrameMs); };

  pullLever();  // the start layout is wrong: the doors open and close again
  EXPECT_EQ(drawnAt("tossel_918_202.png").second, 252);
  seconds(4);
  EXPECT_EQ(drawnAt("tossel_918_202.png").second, 202);
  EXPECT_EQ(drawnAt("door_left_500_152.png").first, 500);

  // The solver swaps the strips into their cells, pulls the lever and, with
  // the doors open, presses the ring.
  bool sawOpen = false;
  WatchedHands watched(hands, [&] {
    if (gGame->minigamePuzzle->isDone == 0) return;
    sawOpen = true;
    EXPECT_EQ(drawnAt("door_left_500_152.png").first, 442);
    EXPECT_EQ(drawnAt("door_right_633_152.png").first, 691);
  });
  snd_set_log(true);
  EXPECT_TRUE(solveMinigame(9, watched));
  EXPECT_TRUE(sawOpen);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  EXPECT_EQ(gGameLogic->InvetoryObject[62].taken, 1);
  EXPECT_EQ(gGameLogic->logicMinigame[9].sceneOpen, 0);
}

}  // namespace
