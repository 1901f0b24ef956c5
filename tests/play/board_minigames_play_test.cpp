// Six minigames played on the generated game folder as a player does:
// entered through their hotspots, items picked in the inventory bar, presses
// at layout positions, the clock advanced; the model and the minigame
// objects are read only to check.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "logic/locations.h"
#include "minigames/lab.h"
#include "minigames/match2.h"
#include "minigames/seif.h"
#include "minigames/towers.h"
#include "platform/random.h"
#include "play_fixture.h"

namespace {

constexpr int32_t kFrameMs = 30;

// Press points (layout) of the boards.
constexpr int32_t kTowerX[3] = {472, 648, 821};
constexpr int32_t kTowerY = 480;
constexpr int32_t kBackAreaX = 640, kBackAreaY = 620;
constexpr int32_t kTableX = 300, kTableY = 100;  // a free spot of every board here

class BoardMinigamesPlayTest : public PlayTest {
protected:
  void writeGameFolder() override { io_set_game_folder(GLIMMER_GAME_DIR); }
  void SetUp() override {
    PlayTest::SetUp();
    if (io_file_type(std::string(GLIMMER_GAME_DIR) + "/MANIFEST") != 1)
      GTEST_SKIP() << "the game folder is written by the game_data target";
  }

  void tick() {
    sys_clock_advance_ms(kFrameMs);
    frame();
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }
  // A click at a layout point: drained by one frame, acted on by the next.
  void click(int32_t x, int32_t y) {
    headless_click_layout(x, y);
    ticks(2);
  }
  void untilNoFade() {
    for (int i = 0; i < 200 && gFadeState != kFadeNone; ++i) tick();
  }
  void newGameIn(int32_t location) {
    startNewGame();
    gGuiMode = kGuiModeNone;  // the tutorial pages put aside
    walkTo(location);
  }
  void walkTo(int32_t location) {
    requestFade(kFadeToLocation, location);
    untilNoFade();
    ASSERT_EQ(gGameLogic->currentSceneID, location);
  }
  // Through the location's hotspot into the minigame. What opens the way is
  // played elsewhere: the test opens it.
  void enter(int32_t minigame) {
    gGameLogic->logicMinigame[minigame].sceneOpen = 1;
    const TScene& scene = *gGame->myScene;
    for (int32_t i = 0; i < scene.numberOfHotspots; ++i) {
      const THotspot& h = scene.sceneHotspot[i];
      if (h.hotspotType != kHotspotMinigame || h.jumpToMinigame != minigame) continue;
      click(h.posX + h.width / 2, h.posY + h.height / 2);
      untilNoFade();
      ASSERT_EQ(gGameLogic->currentSceneType, kSceneTypeMinigame);
      ASSERT_EQ(gGameLogic->currentSceneID, minigame);
      return;
    }
    FAIL() << "no hotspot to minigame " << minigame;
  }
  // The item picked in the inventory bar, at the slot the bar shows it in.
  void pickItem(int32_t item) {
    static constexpr int32_t kSlotX[6] = {372, 468, 561, 654, 749, 843};
    const int32_t place = gGameLogic->InvetoryObject[item].inventorySlot;
    ASSERT_EQ(gGameLogic->InvetoryObject[item].taken, 1);
    ASSERT_LT(place, 6);
    click(kSlotX[place] + 37, 683 + 37);
    ASSERT_EQ(gHeldItem, item);
  }
  void useItemOnBoard(int32_t item) {
    pickItem(item);
    click(kTableX, kTableY);
  }
  // The saved game continued from the menu.
  void saveAndContinue() {
    std::string error;
    ASSERT_TRUE(saveGameLogicFile(*gGameLogic, savePath(), &error)) << error;
    gGameState = kStateMenu;
    sys_show_mouse();
    menuChoosesPlay();
    frame();
    ASSERT_EQ(gGameState, kStatePlay);
    gGuiMode = kGuiModeNone;
  }
  // Layout x and y of a picture of the last frame, or (-1, -1).
  std::pair<float, float> drawnAt(const std::string& tail) const {
    for (const DrawCall& call : headless_frame_draws())
      if (call.kind == DrawKind::Image && call.image.ends_with(tail)) return {call.x + gScreenOffsetX, call.y};
    return {-1, -1};
  }
};

TEST_F(BoardMinigamesPlayTest, TowersSolvedInFifteenMovesAfterALeaveWithARingInHand) {
  newGameIn(kLocationChapelInterior);
  enter(8);
  const TMiniGameTowers& towers = *gGame->minigameTowers;

  // Lift the top ring and leave: it is still carried on coming back.
  click(kTowerX[0], kTowerY);
  click(kBackAreaX, kBackAreaY);
  untilNoFade();
  ASSERT_EQ(gGameLogic->currentSceneID, kLocationChapelInterior);
  enter(8);
  EXPECT_EQ(towers.pieceInHand, 3);
  click(kTowerX[0], kTowerY);  // and put back

  // The smallest-first moves of four rings from the left to the right tower.
  std::vector<std::pair<int32_t, int32_t>> moves;
  auto hanoi = [&](auto&& self, int32_t n, int32_t from, int32_t to, int32_t via) -> void {
    if (n == 0) return;
    self(self, n - 1, from, via, to);
    moves.emplace_back(from, to);
    self(self, n - 1, via, to, from);
  };
  hanoi(hanoi, 4, 0, 2, 1);
  ASSERT_EQ(moves.size(), 15u);
  snd_set_log(true);
  for (const auto& [from, to] : moves) {
    EXPECT_EQ(gGameLogic->logicMinigame[8].sceneOpen, 1);
    click(kTowerX[from], kTowerY);
    click(kTowerX[to], kTowerY);
  }
  EXPECT_EQ(towers.isFinished, 1);
  EXPECT_EQ(gGameLogic->logicMinigame[8].sceneOpen, 0);
  EXPECT_EQ(gGameLogic->logicFlag[72], 1);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  untilNoFade();
  EXPECT_EQ(gGameLogic->currentSceneID, kLocationChapelInterior);
}

TEST_F(BoardMinigamesPlayTest, MemoryPairsPlayedByAPlayerWhoRemembersTheFaces) {
  math_set_seed(424242);
  newGameIn(kLocationCatacombsRoom1);
  const std::vector<int32_t> deal = gGame->minigameMatch->rune;
  gGameLogic->InvetoryObject[83].taken = 1;  // the runes, found elsewhere
  enter(11);
  useItemOnBoard(83);
  ASSERT_EQ(gGameLogic->logicMinigame[11].sceneMayBePlayed, 1);

  static constexpr int32_t kRowY[4] = {146, 240, 335, 429};
  auto placeXY = [](int32_t p) { return std::pair<int32_t, int32_t>{419 + 66 * (p % 7), kRowY[p / 7]}; };
  // Turns a card up and reads its face from the frame.
  auto turn = [&](int32_t p) {
    const auto [x, y] = placeXY(p);
    click(x + 30, y + 47);
    for (const DrawCall& call : headless_frame_draws())
      for (int32_t v = 0; v < 8; ++v)
        if (call.image.ends_with("minigames/11/" + std::to_string(v) + ".png") && call.x + gScreenOffsetX == x &&
            call.y == y)
          return v;
    return -1;
  };
  auto wait = [&] { ticks(1020 / kFrameMs + 1); };
  std::map<int32_t, int32_t> seen;  // place -> face, of cards still there
  std::vector<bool> gone(kMatchPlaces, false);
  snd_set_log(true);
  for (int32_t guard = 0; guard < 100 && std::count(gone.begin(), gone.end(), true) < kMatchPlaces; ++guard) {
    // A pair already known goes first.
    bool tookPair = false;
    for (auto a = seen.begin(); a != seen.end() && !tookPair; ++a)
      for (auto b = std::next(a); b != seen.end() && !tookPair; ++b)
        if (a->second == b->second) {
          const int32_t pa = a->first, pb = b->first;
          turn(pa);
          turn(pb);
          wait();
          gone[pa] = gone[pb] = true;
          seen.erase(pa);
          seen.erase(pb);
          tookPair = true;
        }
    if (tookPair) continue;
    int32_t first = 0;
    while (gone[first] || seen.count(first)) ++first;
    const int32_t face = turn(first);
    ASSERT_GE(face, 0);
    int32_t second = -1;
    for (const auto& [p, v] : seen)
      if (v == face) second = p;
    if (second < 0) {
      second = first + 1;
      while (gone[second] || seen.count(second)) ++second;
    }
    const int32_t secondFace = turn(second);
    ASSERT_GE(secondFace, 0);
    EXPECT_EQ(gGame->minigameMatch->timePause, 1);
    wait();
    if (face == secondFace) {
      gone[first] = gone[second] = true;
      seen.erase(second);
    } else {
      seen[first] = face;
      seen[second] = secondFace;
    }
  }
  EXPECT_EQ(gGameLogic->logicMinigame[11].sceneOpen, 0);
  EXPECT_EQ(gGameLogic->logicScene[kLocationTomb].sceneOpen, 1);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);

  // The same seed deals the same board in a new game.
  untilNoFade();
  math_set_seed(424242);
  startNewGame();
  EXPECT_EQ(gGame->minigameMatch->rune, deal);
}

TEST_F(BoardMinigamesPlayTest, SafeFilledCoinByCoinLeadsOnToTheSafeRoom) {
  newGameIn(kLocationCaveTunnel2);
  enter(12);
  // Coin i: the middle of its table place and of its compartment.
  struct Coin {
    int32_t tableX, tableY, boxX, boxY;
  };
  const Coin coins[kSafeCoins] = {
      {283, 379, 761, 119}, {224, 372, 839, 116}, {300, 348, 911, 115}, {311, 502, 975, 114},
      {240, 505, 763, 219}, {244, 348, 839, 217}, {464, 305, 911, 217}, {292, 312, 975, 215},
      {429, 380, 764, 318}, {328, 318, 840, 316}, {242, 403, 911, 315}, {359, 501, 975, 313},
      {483, 353, 767, 423}, {221, 245, 841, 423}, {190, 497, 913, 422}, {426, 339, 974, 421},
      {338, 390, 766, 523}, {390, 318, 841, 520}, {360, 358, 912, 522}, {395, 354, 974, 519},
  };
  // Highest first, so that no other free coin lies over the one picked.
  click(coins[7].tableX, coins[7].tableY);
  click(coins[3].boxX, coins[3].boxY);  // the wrong compartment: back on the table
  EXPECT_EQ(gGame->minigameSeif->coinPlaced[3] + gGame->minigameSeif->coinPlaced[7], 0);
  snd_set_log(true);
  for (int32_t i = kSafeCoins - 1; i >= 0; --i) {
    click(coins[i].tableX, coins[i].tableY);
    click(coins[i].boxX, coins[i].boxY);
  }
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  EXPECT_EQ(gGameLogic->logicScene[kLocationSafeRoom].sceneOpen, 1);
  untilNoFade();
  EXPECT_EQ(gGameLogic->currentSceneID, kLocationSafeRoom);
}

TEST_F(BoardMinigamesPlayTest, LaboratoryFromTheFourItemsThroughASaveToTheAcid) {
  newGameIn(kLocationLabTable);
  for (int32_t item : {90, 91, 92, 93}) gGameLogic->InvetoryObject[item].taken = 1;  // found elsewhere
  enter(13);
  const TMiniGameLab* lab = gGame->minigameLab.get();
  useItemOnBoard(91);
  useItemOnBoard(93);
  EXPECT_EQ(gGameLogic->InvetoryObject[91].taken, 0);
  EXPECT_EQ(gGameLogic->labChemicalRedUsed, 1);
  EXPECT_EQ(lab->isPlayable, 0);

  // Left, saved and continued: what was used stays used.
  click(kBackAreaX, kBackAreaY);
  untilNoFade();
  saveAndContinue();
  ASSERT_EQ(gGameLogic->currentSceneID, kLocationLabTable);
  enter(13);
  lab = gGame->minigameLab.get();
  EXPECT_EQ(lab->pahar[0].isFill, 1);
  EXPECT_NE(drawnAt("minigames/13/hint_490_381.png").first, -1);
  useItemOnBoard(92);
  useItemOnBoard(90);
  ASSERT_EQ(lab->isPlayable, 1);
  EXPECT_EQ(gGameLogic->logicMinigame[13].sceneMayBePlayed, 1);

  // Glass press points and the jar.
  const int32_t glassX[6] = {643, 699, 759, 682, 762, 833};
  const int32_t glassY[6] = {217, 248, 230, 446, 446, 559};
  auto pour = [&](int32_t glass) {
    click(glassX[glass], glassY[glass]);
    click(620, 340);
  };
  auto react = [&] { ticks(1020 / kFrameMs + 1); };
  for (const auto& [a, b] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
    pour(a);
    pour(b);
    react();
  }
  EXPECT_EQ(lab->cele3Facute, 1);
  pour(3);
  pour(4);
  pour(5);
  react();
  EXPECT_EQ(gGameLogic->labChemicalAcidFacut, 1);
  snd_set_log(true);
  click(700, 300);  // the acid
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  EXPECT_EQ(gGameLogic->InvetoryObject[95].taken, 1);
  EXPECT_EQ(gGameLogic->logicMinigame[13].sceneOpen, 0);
}

TEST_F(BoardMinigamesPlayTest, SeasonsUnlockedByTheCrossThroughASaveThenSolved) {
  newGameIn(kLocationCatacombsRoom2);
  gGameLogic->InvetoryObject[79].taken = 1;  // the cross, found elsewhere
  enter(10);
  // Place s: its top-left corner; a press at its middle.
  struct Place {
    int32_t x, y;
  };
  const Place places[24] = {{332, 171}, {332, 236}, {332, 301}, {332, 365}, {332, 431}, {332, 496},
                            {898, 171}, {898, 236}, {898, 301}, {898, 365}, {898, 431}, {898, 496},
                            {546, 200}, {613, 200}, {674, 200}, {742, 265}, {742, 331}, {742, 396},
                            {546, 460}, {613, 460}, {674, 460}, {481, 266}, {481, 331}, {481, 396}};
  auto pressPlace = [&](int32_t s) { click(places[s].x + 29, places[s].y + 30); };
  const int32_t start[12] = {6, 4, 9, 1, 5, 8, 0, 10, 2, 7, 11, 3};

  pressPlace(start[0]);  // locked: nothing moves
  EXPECT_EQ(gGame->minigameSeasons->runeUp, -1);
  useItemOnBoard(79);
  EXPECT_NE(drawnAt("minigames/10/cruce.png").first, -1);
  click(kBackAreaX, kBackAreaY);
  untilNoFade();
  saveAndContinue();
  enter(10);
  EXPECT_EQ(drawnAt("minigames/10/cruce.png").first, 544);

  snd_set_log(true);
  for (int32_t k = 0; k < 12; ++k) {
    pressPlace(start[k]);
    pressPlace(12 + 3 * (k / 3) + (2 - k % 3));  // each group in its own order
  }
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  EXPECT_EQ(gGameLogic->logicMinigame[10].sceneOpen, 0);
  EXPECT_EQ(gGameLogic->logicScene[kLocationCatacombsHiddenObjects].sceneOpen, 1);
  untilNoFade();
  EXPECT_EQ(gGameLogic->currentSceneID, kLocationCatacombsRoom2);
}

TEST_F(BoardMinigamesPlayTest, PicturePuzzleDoorsCloseOnAWrongArrangementAndOpenOnTheRightOne) {
  newGameIn(kLocationChapelInterior);
  enter(9);
  auto pressCell = [&](int32_t column, int32_t row) { click(column == 0 ? 449 : 826, 178 + 50 * row); };
  auto pullLever = [&] { click(930, 360); };
  auto seconds = [&](int32_t n) { ticks(n * 1000 / kFrameMs); };

  pullLever();  // the start layout is wrong: the doors open and close again
  EXPECT_EQ(drawnAt("tossel_918_202.png").second, 252);
  seconds(4);
  EXPECT_EQ(drawnAt("tossel_918_202.png").second, 202);
  EXPECT_EQ(drawnAt("door_left_500_152.png").first, 500);

  // The strips as the player sees them, from the start layout: swap each
  // into its own cell.
  std::vector<std::pair<int32_t, int32_t>> cell = {{1, 3}, {1, 5}, {1, 4}, {1, 1}, {1, 6}, {1, 7}, {1, 2}, {1, 0},
                                                   {0, 5}, {0, 7}, {0, 3}, {0, 4}, {0, 0}, {0, 6}, {0, 2}, {0, 1}};
  for (int32_t k = 0; k < 16; ++k) {
    const std::pair<int32_t, int32_t> home = {k / 8, k % 8};
    if (cell[k] == home) continue;
    const int32_t other = static_cast<int32_t>(std::find(cell.begin(), cell.end(), home) - cell.begin());
    pressCell(cell[k].first, cell[k].second);
    pressCell(home.first, home.second);
    std::swap(cell[k], cell[other]);
  }
  pullLever();
  seconds(3);
  EXPECT_EQ(drawnAt("door_left_500_152.png").first, 442);
  EXPECT_EQ(drawnAt("door_right_633_152.png").first, 691);
  snd_set_log(true);
  click(630, 350);  // the ring
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  EXPECT_EQ(gGameLogic->InvetoryObject[62].taken, 1);
  EXPECT_EQ(gGameLogic->logicMinigame[9].sceneOpen, 0);
}

}  // namespace
