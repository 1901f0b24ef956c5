// The office shelves, gate, kitchen, fuse box, beach rings and codex played
// on the generated game folder through the frame loop: entered through their
// location's hotspot; where an item is needed, refused with the caption until
// it is picked in the inventory bar and used, and still open after the game
// is saved and continued from the menu; then solved by the presses of their
// solving sequence, the last of which runs the completion rule.

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "logic/locations.h"
#include "minigames/beach.h"
#include "minigames/codex.h"
#include "minigames/fusebox.h"
#include "minigames/gate.h"
#include "minigames/kitchen.h"
#include "minigames/office_shelfs.h"
#include "minigame_play_fixture.h"

namespace {

constexpr int32_t kNone = -1;
constexpr const char* kMissingPartText = "Ich muss erst das fehlende Teil finden.";

using Press = std::pair<int32_t, int32_t>;  // layout
using Presses = std::vector<Press>;

Presses repeated(Press at, int32_t times) { return Presses(static_cast<size_t>(times), at); }
Presses joined(std::initializer_list<Presses> parts) {
  Presses all;
  for (const Presses& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The shelves from their start layout: each book in turn swapped onto its
// own place (books 0-6 on the top shelf, 7-13 below), two presses a swap.
Presses shelfSwaps() {
  // place, shelf of books 0 to 13
  std::vector<Press> at = {{2, 1}, {5, 0}, {6, 1}, {4, 0}, {5, 1}, {1, 0}, {0, 1},
                           {3, 1}, {0, 0}, {4, 1}, {3, 0}, {1, 1}, {2, 0}, {6, 0}};
  const auto pressPoint = [](Press place) { return Press{386 + 67 * place.first + 33, place.second == 0 ? 270 : 500}; };
  Presses presses;
  for (int32_t i = 0; i < kShelfBooks; ++i) {
    const Press home = {i % kShelfPlaces, i / kShelfPlaces};
    if (at[i] == home) continue;
    for (Press& other : at)
      if (other == home) other = at[i];
    presses.push_back(pressPoint(at[i]));
    presses.push_back(pressPoint(home));
    at[i] = home;
  }
  return presses;
}

// The codex's five settings, each made by the vertical slider, the
// horizontal slider and a card (the first press point of each step).
Presses codexSettings() {
  const int32_t verticalY[21] = {135, 149, 163, 176, 190, 204, 217, 231, 244, 258, 272,
                                 285, 299, 312, 326, 340, 353, 367, 380, 394, 408};
  const int32_t horizontalX[14] = {454, 469, 483, 498, 512, 527, 541, 556, 570, 584, 599, 613, 628, 642};
  const Press card[4] = {{}, {950, 200}, {900, 400}, {1100, 400}};
  struct Setting {
    int32_t horizontal, vertical, card;
  };
  Presses presses;
  for (const Setting& s : {Setting{2, 3, 1}, Setting{11, 17, 3}, Setting{11, 9, 2}, Setting{6, 5, 3}, Setting{1, 17, 2}}) {
    presses.push_back({780, verticalY[s.vertical]});
    presses.push_back({horizontalX[s.horizontal], 580});
    presses.push_back(card[s.card]);
  }
  return presses;
}

// One minigame as a player meets it.
struct ItemMinigameCase {
  const char* name;
  int32_t minigame, location;
  int32_t item;                                    // kNoItem: it needs none
  std::function<int32_t()> itemFlag;               // the minigame's own record of the item
  std::function<std::vector<int32_t>()> board;     // what its presses change
  std::function<Presses()> solving;                // from the start layout
  int32_t flag, flagValue, opens, hintRow;         // completion effects, kNone where there is none
};

void PrintTo(const ItemMinigameCase& c, std::ostream* os) { *os << c.name; }

const ItemMinigameCase kCases[] = {
    {"OfficeShelves", 1, kLocationOffice, 9, [] { return gGame->minigameOfficeShelfs->isAlphabet; },
     [] {
       std::vector<int32_t> places;
       for (const TBook& b : gGame->minigameOfficeShelfs->book) places.push_back(b.posX + 7 * b.posY);
       places.push_back(gGame->minigameOfficeShelfs->bookUp);
       return places;
     },
     shelfSwaps, 28, 1, kLocationLibrary, 50},
    {"Gate", 2, kLocationFrontGate, 8, [] { return gGame->minigameGate->isRing; },
     [] { return gGame->minigameGate->ringAngle; },
     [] {  // outer to 0, inner to 0, the middle last to 225
       return joined({repeated({840, 329}, 11), repeated({725, 329}, 3), repeated({785, 329}, 4)});
     },
     3, 1, kLocationFrontDoor, 3},
    {"Kitchen", 3, kLocationKitchen, 46, [] { return gGame->minigameKitchen->isRing; },
     [] { return gGame->minigameKitchen->ringPosition; },
     [] {  // pieces 1, 5, 2, 2, 4, 4
       return Presses{{810, 214}, {472, 214}, {810, 410}, {810, 410}, {472, 410}, {472, 410}};
     },
     38, 1, kNone, 54},
    {"FuseBox", 5, kLocationGardenshedExtension, kNoItem, nullptr,
     [] { return gGame->minigameFuse->buttonPressed; },
     [] {
       Presses presses;
       for (int32_t button : {4, 0, 1, 7, 3, 5, 6, 2}) presses.push_back({553 + 24 * button, 480});
       return presses;
     },
     18, 2, kLocationRightCorridor, 14},
    {"BeachRings", 6, kLocationCaveEntrance, 84, [] { return gGame->minigameBeach->isArtefact; },
     [] { return gGame->minigameBeach->ringAngle; },
     [] {  // rings 0, 2 and 3 to 120 degrees, where ring 1 starts
       return joined({repeated({667, 356}, 3), repeated({757, 356}, 5), repeated({807, 356}, 12)});
     },
     109, 1, kLocationCave, 153},
    {"Codex", 7, kLocationLabTable, 36, [] { return gGame->minigameCodex->isCapsule; },
     [] {
       const TMiniGameCodex& codex = *gGame->minigameCodex;
       std::vector<int32_t> state = {codex.verticalButon, codex.horizontalButon, codex.cardId};
       state.insert(state.end(), codex.phraseDone.begin(), codex.phraseDone.end());
       return state;
     },
     codexSettings, kNone, 0, kLocationBedroom2HiddenObjects, 93},
};

class ItemMinigamesPlayTest : public MinigamePlayTest, public testing::WithParamInterface<ItemMinigameCase> {
protected:
  int winSounds() const { return soundCalls("cue", "winmg.ogg"); }
  bool mayBePlayed() const { return gGameLogic->logicMinigame[GetParam().minigame].sceneMayBePlayed == 1; }
};

TEST_P(ItemMinigamesPlayTest, EnteredUnlockedByItsItemThroughASaveAndSolved) {
  const ItemMinigameCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(newGameIn(c.location));
  ASSERT_NO_FATAL_FAILURE(enter(c.minigame));
  const Presses solving = c.solving();
  ASSERT_GE(solving.size(), 2u);

  if (c.item != kNoItem) {
    // Locked: the first press of the solution only brings the caption.
    const std::vector<int32_t> start = c.board();
    click(solving[0].first, solving[0].second);
    EXPECT_EQ(gGame->myGui->blackLabelActive, 1);
    EXPECT_EQ(gGame->myGui->textToDisplay, kMissingPartText);
    EXPECT_EQ(c.board(), start);
    EXPECT_FALSE(mayBePlayed());

    gGameLogic->InvetoryObject[c.item].taken = 1;  // found elsewhere
    useItemOnBoard(c.item);
    EXPECT_TRUE(mayBePlayed());
    EXPECT_EQ(c.itemFlag(), 1);
    EXPECT_EQ(gGameLogic->InvetoryObject[c.item].taken, 0);
    EXPECT_EQ(gHeldItem, kNoItem);
    EXPECT_EQ(c.board(), start);  // the press that used the item did nothing else

    click(kBackAreaX, kBackAreaY);
    untilNoFade();
    ASSERT_EQ(gGameLogic->currentSceneID, c.location);
    ASSERT_NO_FATAL_FAILURE(saveAndContinue());
    ASSERT_EQ(gGameLogic->currentSceneID, c.location);
    ASSERT_NO_FATAL_FAILURE(enter(c.minigame));
    EXPECT_TRUE(mayBePlayed());
    EXPECT_EQ(c.itemFlag(), 1);
  }

  snd_set_log(true);
  for (size_t k = 0; k + 1 < solving.size(); ++k) click(solving[k].first, solving[k].second);
  EXPECT_EQ(gGameLogic->logicMinigame[c.minigame].sceneOpen, 1) << "solved before the last press";
  EXPECT_EQ(winSounds(), 0);
  click(solving.back().first, solving.back().second);
  EXPECT_EQ(winSounds(), 1);
  EXPECT_EQ(gGameLogic->logicMinigame[c.minigame].sceneOpen, 0);
  if (c.flag != kNone) {
    EXPECT_EQ(gGameLogic->logicFlag[c.flag], c.flagValue);
  }
  if (c.opens != kNone) {
    EXPECT_EQ(gGameLogic->logicScene[c.opens].sceneOpen, 1);
  }
  EXPECT_EQ(gGameLogic->logicHint[c.hintRow].status, 1);
  untilNoFade();
  EXPECT_EQ(gGameLogic->currentSceneType, kSceneTypeAdventure);
  EXPECT_EQ(gGameLogic->currentSceneID, c.location);
}

INSTANTIATE_TEST_SUITE_P(Six, ItemMinigamesPlayTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ItemMinigameCase>& info) { return info.param.name; });

}  // namespace
