// Each minigame solved by its solver on the generated game folder, entered
// from its location, its items used on it from the inventory bar, after a
// few presses of a player who started on it (in both display widths), or
// after a dozen presses anywhere above the back area, the help left open.

#include <gtest/gtest-spi.h>

#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "logic/locations.h"
#include "minigame_play_fixture.h"
#include "minigames/minigame_table.h"

namespace {

struct Press {
  int32_t x, y;
};

struct SolverCase {
  int32_t minigame;
  int32_t location;             // the location with its hotspot
  std::vector<int32_t> items;   // used on it first
  std::vector<Press> before;     // presses of a player who started (layout)
  int32_t backTo;               // the location after the solve
};

void PrintTo(const SolverCase& c, std::ostream* os) { *os << "minigame " << c.minigame; }

// clang-format off
const SolverCase kCases[] = {
  // minigame, location with its hotspot, items, presses before, location after
  {0,   kLocationFrontDoor,            {},                {{718, 258}},              kLocationFrontDoor          },  // pin A
  {1,   kLocationOffice,               {9},               {{419, 273}},              kLocationOffice             },  // a book selected
  {2,   kLocationFrontGate,            {8},               {{840, 329}},              kLocationFrontGate          },  // the outer ring turned
  {3,   kLocationKitchen,              {46},              {{640, 114}},              kLocationKitchen            },  // piece 0 moved
  {5,   kLocationGardenshedExtension,  {},                {{655, 480}},              kLocationGardenshedExtension},  // button 4
  {6,   kLocationCaveEntrance,         {84},              {{669, 356}},              kLocationCaveEntrance       },  // ring 0 turned
  {7,   kLocationLabTable,             {36},              {{937, 383}},              kLocationLabTable           },  // card 2
  {8,   kLocationChapelInterior,       {},                {{472, 480}},              kLocationChapelInterior     },  // a ring lifted
  {9,   kLocationChapelInterior,       {},                {{449, 178}},              kLocationChapelInterior     },  // a strip lifted
  {10,  kLocationCatacombsRoom2,       {79},              {{927, 201}},              kLocationCatacombsRoom2     },  // rune 0 lifted
  {11,  kLocationCatacombsRoom1,       {83},              {{449, 193}},              kLocationCatacombsRoom1     },  // a card turned
  {12,  kLocationCaveTunnel2,          {},                {{283, 379}},              kLocationSafeRoom           },  // a coin picked
  {13,  kLocationLabTable,             {90, 91, 92, 93},  {{643, 217}, {625, 339}},  kLocationLabTable           },  // red poured
};
// clang-format on

// A case in a display of a width.
class MinigameSolverTest : public MinigamePlayTest,
                           public ::testing::WithParamInterface<std::tuple<SolverCase, int32_t>> {};

TEST_P(MinigameSolverTest, SolvesItAfterAFewPressesOfAPlayer) {
  const auto& [c, width] = GetParam();
  gfx_open_display(width, 768, 0, 60, 0);
  gScreenOffsetX = (1280 - width) / 2;
  ASSERT_NO_FATAL_FAILURE(newGameIn(c.location));
  for (int32_t item : c.items) gGameLogic->InvetoryObject[item].taken = 1;  // found elsewhere
  ASSERT_NO_FATAL_FAILURE(enter(c.minigame));
  for (int32_t item : c.items) useItemOnBoard(item);
  for (const Press& at : c.before) click(at.x, at.y);
  ASSERT_EQ(gGameLogic->currentSceneID, c.minigame);
  ASSERT_EQ(gScreenOffsetX, (1280 - width) / 2);

  snd_set_log(true);
  EXPECT_TRUE(solveMinigame(c.minigame, hands));
  EXPECT_EQ(gGameLogic->logicMinigame[c.minigame].sceneOpen, 0);
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
  untilNoFade();
  EXPECT_EQ(gGameLogic->currentSceneType, kSceneTypeAdventure);
  EXPECT_EQ(gGameLogic->currentSceneID, c.backTo);
}

TEST_F(MinigamePlayTest, SolverRefusesAMinigameNotOnScreenOrStillWaitingForItsItem) {
  ASSERT_NO_FATAL_FAILURE(newGameIn(kLocationCatacombsRoom2));
  bool solved = true;
  EXPECT_NONFATAL_FAILURE(solved = solveMinigame(10, hands), "minigame 10 is not on screen");
  EXPECT_FALSE(solved);
  ASSERT_NO_FATAL_FAILURE(enter(10));
  solved = true;
  EXPECT_NONFATAL_FAILURE(solved = solveMinigame(10, hands), "minigame 10 still waits for its item");
  EXPECT_FALSE(solved);
  EXPECT_EQ(gGameLogic->currentSceneID, 10);
}

class MinigameSolverAfterStrayPressesTest : public MinigamePlayTest,
                                            public ::testing::WithParamInterface<SolverCase> {};

TEST_P(MinigameSolverAfterStrayPressesTest, SolvesIt) {
  const SolverCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(newGameIn(c.location));
  for (int32_t item : c.items) gGameLogic->InvetoryObject[item].taken = 1;  // found elsewhere
  ASSERT_NO_FATAL_FAILURE(enter(c.minigame));
  for (int32_t item : c.items) useItemOnBoard(item);
  // Help and reset buttons included; the back area (y > 593) left out.
  std::mt19937 random(static_cast<uint32_t>(1000 + c.minigame));
  std::uniform_int_distribution<int32_t> x(150, 1250), y(20, 590);
  for (int32_t i = 0; i < 12; ++i) {
    const int32_t px = x(random);
    click(px, y(random));
  }
  click(1215, 506);  // the help button
  ASSERT_EQ(gGameLogic->currentSceneID, c.minigame);

  snd_set_log(true);
  EXPECT_TRUE(solveMinigame(c.minigame, hands));
  EXPECT_EQ(soundCalls("cue", "winmg.ogg"), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryMinigame, MinigameSolverAfterStrayPressesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(minigameRow(info.param.minigame)->className + 1); });

INSTANTIATE_TEST_SUITE_P(EveryMinigame, MinigameSolverTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(1280, 1024)),
                         [](const auto& info) {
                           const int32_t minigame = std::get<0>(info.param).minigame;
                           return std::string(minigameRow(minigame)->className + 1) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
