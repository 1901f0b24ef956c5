// Every kind of screen as a golden draw log, in both display widths, on the
// generated game folder: what a frame drew, one line per drawing call
// (draw_log_text.h), compared with tests/fixtures/golden/screens/. Each
// screen is reached as a player reaches it: presses at layout points, typed
// keys and the clock; the 1024-wide mode is the one the game takes on a
// screen without the 1280-wide full-screen mode.

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "draw_log_text.h"
#include "logic/locations.h"
#include "minigame_play_fixture.h"
#include "minigames/minigame_table.h"
#include "platform/input.h"
#include "support/golden.h"

namespace {

constexpr int32_t kDisplayHeight = 768;

// A trace of screens in a display of a width.
class ScreenTrace : public MinigamePlayTest {
protected:
  virtual int32_t width() const = 0;

  void writeGameFolder() override {
    MinigamePlayTest::writeGameFolder();
    headless_set_pixels_drawn(false);
    // The settings ask for full screen (their default): a screen without
    // the 1280-wide mode gets the 1024-wide one.
    if (width() == 1024) headless_set_modes({{1024, kDisplayHeight, 32, 60}});
  }
  void SetUp() override {
    MinigamePlayTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_EQ(gfx_display_width(), width());
    ASSERT_EQ(gScreenOffsetX, (1280 - width()) / 2);
  }

  // The next frame, as a section of the trace.
  void capture(const std::string& screen) {
    tick();
    trace += std::string(kGoldenSection) + screen + "\n" + drawLogText(headless_frame_draws());
  }
  void expectTrace(const std::string& name) const {
    EXPECT_TRUE(matches_golden("screens/" + name + "_" + std::to_string(width()) + ".txt", trace));
  }

  // A press in the menu and the frames until its action has fired (100 ms
  // after the release).
  void menuClick(int32_t x, int32_t y) {
    click(x, y);
    ticks(5);
  }
  void typeText(const std::string& text) {
    for (const char c : text) {
      headless_type_text(std::string(1, c));
      tick();
    }
  }
  void tapKey(int32_t vk) {
    headless_key_tap(vk);
    ticks(2);
  }
  void mouseTo(int32_t layoutX, int32_t y) {
    headless_move_mouse(layoutX - gScreenOffsetX, y);
    ticks(2);
  }
  void passTheLogos() {
    for (int i = 0; i < 300 && gGameState == kStateLogos; ++i) tick();
    ASSERT_EQ(gGameState, kStateMenu);
  }
  // The mouse on the middle of map icon `icon` (kMapPlaces).
  void hoverMapIcon(int32_t icon);
  // Through the exit of the location on screen that leads to `to`.
  void goThrough(int32_t to) {
    const TScene& scene = *gGame->myScene;
    for (int32_t i = 0; i < scene.numberOfHotspots; ++i) {
      const THotspot& h = scene.sceneHotspot[i];
      if (h.hotspotType != kHotspotExit || h.jumpTo != to) continue;
      click(h.posX + h.width / 2, h.posY + h.height / 2);
      untilNoFade();
      ASSERT_EQ(gGameLogic->currentSceneID, to);
      return;
    }
    FAIL() << "no exit to location " << to;
  }

  std::string trace;
};

class ScreenGoldenTest : public ScreenTrace, public ::testing::WithParamInterface<int32_t> {
protected:
  int32_t width() const override { return GetParam(); }
};

// Layout points a player presses.
// The main menu's buttons, clear of their overlaps.
constexpr int32_t kMainX = 350;
constexpr int32_t kProfilesY = 300, kPlayY = 400, kOptionsY = 470, kCreditsY = 540, kQuitY = 650;
// The menu's panels: OK and back, No of the exit and delete panels, new and
// delete profile, the name entry's OK, the difficulty rows and Start.
constexpr int32_t kOkX = 641, kOkY = 577;
constexpr int32_t kNoX = 733, kYesNoY = 309;
constexpr int32_t kNewX = 536, kDeleteX = 715, kNewDeleteY = 485;
constexpr int32_t kNameOkX = 640, kNameOkY = 327;
constexpr int32_t kNormalX = 640, kNormalY = 320, kStartX = 638, kStartY = 576;
constexpr int32_t kIntroX = 640, kIntroY = 400;
// The in-game menu and the exit confirmation.
constexpr int32_t kMenuEntryX = 640, kResumeY = 227, kMainMenuY = 450;
constexpr int32_t kConfirmYesX = 545, kConfirmNoX = 738, kConfirmY = 450;
// The HUD: the first inventory slot, the right arrow, the map (icons 3 to 6
// on the first map, 0 to 2 on the second) and the journal.
constexpr int32_t kFirstSlotX = 409, kSlotY = 720, kRightArrowX = 961, kRightArrowY = 718;
constexpr int32_t kFirstMapIcons = 3, kMapIcons = 7;
struct MapPlace {
  const char* name;
  int32_t x, y;  // the middle of its icon
};
constexpr MapPlace kMapPlaces[kMapIcons] = {
    {"Ruinen", 721, 159}, {"Y-Gabelung", 679, 366}, {"Inselstrand", 659, 471}, {"Bootshaus", 506, 139},
    {"Haus", 730, 498},   {"Garten", 660, 391},     {"Tor", 609, 576},
};

void ScreenTrace::hoverMapIcon(int32_t icon) {
  const MapPlace& place = kMapPlaces[icon];
  mouseTo(place.x, place.y);
  ASSERT_EQ(gGame->myGui->flagMouseOverScene, icon);
  capture(std::string("map, ") + place.name + " under the mouse");
}
constexpr int32_t kMapButtonX = 247, kMapButtonY = 662, kMapCloseX = 970, kMapCloseY = 75;
constexpr int32_t kJournalButtonX = 162, kJournalButtonY = 677, kJournalCloseX = 1089, kJournalCloseY = 118;
constexpr int32_t kPreviousPageX = 716, kPreviousPageY = 583;
// The help button stands at the display's right edge: 256 pixels further
// left in the 1024-wide mode.
constexpr int32_t kHelpX1280 = 1215, kHelpX1024 = 1086, kHelpY = 506;
// The hint crystal; a continued game starts with its gauge empty, full after
// five 10-second steps at the normal difficulty.
constexpr int32_t kCrystalX = 1078, kCrystalY = 683;
constexpr int32_t kGaugeFillMs = 51000;
// A press in the location clear of its exits and the HUD: it closes the hint
// picture.
constexpr int32_t kClearX = 640, kClearY = 60;

// A new player from the program's start to the first location and back to
// the menu: the logos, every menu screen, the intro's lines, the tutorial pages, the first
// dialogue line, the first location, the in-game menu and its exit.
TEST_P(ScreenGoldenTest, ANewPlayerFromTheLogosToTheFirstLocationAndBack) {
  gProfile->playerName.clear();
  capture("first logo");
  for (int i = 0; i < 300 && gGame->myMenu->logoStatus == 0; ++i) tick();
  capture("second logo");
  ASSERT_NO_FATAL_FAILURE(passTheLogos());
  ASSERT_EQ(gMenuScreen, kMenuNameEntry);
  typeText("Anna");
  capture("name entry of the first profile");
  tapKey(kVkReturn);
  ASSERT_EQ(gMenuScreen, kMenuMain);
  capture("main menu");

  menuClick(kMainX, kProfilesY);
  menuClick(kNewX, kNewDeleteY);
  ASSERT_EQ(gMenuScreen, kMenuNameEntry);
  typeText("Bert");
  menuClick(kNameOkX, kNameOkY);
  ASSERT_EQ(gMenuScreen, kMenuMain);
  menuClick(kMainX, kProfilesY);
  ASSERT_EQ(gMenuScreen, kMenuProfiles);
  capture("profiles, two players");
  menuClick(kDeleteX, kNewDeleteY);
  ASSERT_EQ(gMenuScreen, kMenuDelete);
  capture("delete confirmation");
  menuClick(kNoX, kYesNoY);
  menuClick(kOkX, kOkY);
  ASSERT_EQ(gMenuScreen, kMenuMain);

  menuClick(kMainX, kOptionsY);
  ASSERT_EQ(gMenuScreen, kMenuOptions);
  capture("options");
  menuClick(kOkX, kOkY);
  menuClick(kMainX, kCreditsY);
  ASSERT_EQ(gMenuScreen, kMenuCredits);
  capture("credits");
  menuClick(kOkX, kOkY);
  menuClick(kMainX, kQuitY);
  ASSERT_EQ(gMenuScreen, kMenuExit);
  capture("exit confirmation");
  menuClick(kNoX, kYesNoY);
  ASSERT_EQ(gMenuScreen, kMenuMain);

  menuClick(kMainX, kPlayY);
  ASSERT_EQ(gMenuScreen, kMenuDifficulty);
  menuClick(kNormalX, kNormalY);
  capture("difficulty, normal chosen");
  click(kStartX, kStartY);
  for (int i = 0; i < 12 && gGameState == kStateMenu; ++i) tick();
  ASSERT_EQ(gGameState, kStateIntro);
  // Every line of the intro, each press showing the next.
  for (int32_t line = 0; line < TStory::kIntroLines; ++line) {
    ASSERT_EQ(gStory->textStoryToShow, line);
    capture("intro, line " + std::to_string(line + 1));
    click(kIntroX, kIntroY);
  }
  ASSERT_EQ(gGameState, kStatePlay);
  untilNoFade();
  // Every page of a new game's tutorial, each press showing the next.
  for (int32_t page = 0; page < kTutorialPages && gGuiMode == kGuiModeMessage; ++page) {
    ASSERT_EQ(gGame->myGui->currentTutorial, page);
    capture("tutorial, page " + std::to_string(page + 1));
    click(kOverlayOkX, kOverlayOkY);
  }
  ASSERT_EQ(gGuiMode, kGuiModeDialog);
  capture("dialogue, first line");
  ASSERT_NO_FATAL_FAILURE(closeOverlays());
  capture("first location");

  tapKey(kVkEscape);
  ASSERT_EQ(gGuiMode, kGuiModeIngameMenu);
  capture("in-game menu");
  click(kMenuEntryX, kMainMenuY);
  ASSERT_EQ(gGuiMode, kGuiModeExitFromLocation);
  capture("exit confirmation from a location");
  click(kConfirmYesX, kConfirmY);
  tick();
  ASSERT_EQ(gGameState, kStateMenu);
  capture("main menu after a game");
  expectTrace("new_player");
}

// A saved game continued from the menu: a location with items in the bar,
// an item's name under the mouse, the map with a place under the mouse, the
// journal on the maze page and on a page with a portrait, a hint asked for
// in its location and from another one, a hidden-object
// location with its list, its exit confirmation, and its reward.
class SavedGameScreenGoldenTest : public ScreenGoldenTest {
protected:
  void writeGameFolder() override {
    ScreenGoldenTest::writeGameFolder();
    user.write("TesmarGames/Glimmerhold/profiles.txt", "Anna\r\n");
  }
};

TEST_P(SavedGameScreenGoldenTest, FromTheMenuThroughTheHudOverlays) {
  // Found before the save: more items than the bar's six slots (two with the
  // other spelling of the archive's name), two journal pages (the maze page
  // with all its pieces), every way open.
  TGameLogic model;
  model.createNewGame();
  model.currentSceneID = kLocationRoadCar;
  model.previousScene = kLocationRoadCar;
  for (TLogicScene& location : model.logicScene) location.sceneOpen = 1;
  for (int32_t item : {0, 3, 8, 44, 80, 88, 95}) model.InvetoryObject[item].taken = 1;
  model.logicJournal[3].taken = 1;
  model.logicJournal[3].pageNumber = 1;
  model.logicJournal[6].taken = 1;
  model.logicJournal[6].pageNumber = 2;
  for (int32_t& piece : model.journalMazeItem) piece = 1;
  std::string error;
  ASSERT_TRUE(saveGameLogicFile(model, savePath(), &error)) << error;

  ASSERT_NO_FATAL_FAILURE(passTheLogos());
  ASSERT_EQ(gMenuScreen, kMenuMain);
  click(kMainX, kPlayY);
  for (int i = 0; i < 12 && gGameState == kStateMenu; ++i) tick();
  ASSERT_EQ(gGameState, kStatePlay);
  untilNoFade();
  ASSERT_NO_FATAL_FAILURE(closeOverlays());
  ASSERT_EQ(gGameLogic->currentSceneID, kLocationRoadCar);
  capture("location with items");
  mouseTo(kFirstSlotX, kSlotY);
  capture("location, an item's name under the mouse");

  click(kMapButtonX, kMapButtonY);
  ASSERT_EQ(gGuiMode, kGuiModeMap);
  for (int32_t icon = kFirstMapIcons; icon < kMapIcons; ++icon) hoverMapIcon(icon);
  click(kMapCloseX, kMapCloseY);
  ASSERT_EQ(gGuiMode, kGuiModeNone);
  click(kJournalButtonX, kJournalButtonY);
  ASSERT_EQ(gGuiMode, kGuiModeJournal);
  ASSERT_EQ(gGameLogic->journalPageCurrent, 2);
  capture("journal, the maze page");
  click(kPreviousPageX, kPreviousPageY);
  capture("journal, a page with a portrait");
  click(kJournalCloseX, kJournalCloseY);
  ASSERT_EQ(gGuiMode, kGuiModeNone);

  // A hint asked for here, where its step is: the puff at the step's point.
  ticks(kGaugeFillMs / kFrameMs);
  click(kCrystalX, kCrystalY);
  ASSERT_EQ(gGame->myGui->isSpoofPlaying, 1);
  capture("hint in its location, the puff");
  capture("hint in its location, the puff a frame later");
  // And from the next location: the step's location in the ring of smoke.
  ASSERT_NO_FATAL_FAILURE(goThrough(kLocationFrontGate));
  ticks(kGaugeFillMs / kFrameMs);
  click(kCrystalX, kCrystalY);
  ASSERT_EQ(gGame->myGui->isHintSpoofPlaying, 1);
  capture("hint for another location, the ring of smoke");
  capture("hint for another location, the ring a frame later");
  click(kClearX, kClearY);
  ASSERT_EQ(gGame->myGui->isHintSpoofPlaying, 0);
  ASSERT_NO_FATAL_FAILURE(goThrough(kLocationRoadCar));

  ASSERT_NO_FATAL_FAILURE(goThrough(kLocationCarHiddenObjects));
  ASSERT_NO_FATAL_FAILURE(closeOverlays());
  ASSERT_EQ(gGameLogic->currentSceneType, kSceneTypeHiddenObject);
  capture("hidden-object location");
  tapKey(kVkEscape);
  ASSERT_EQ(gGuiMode, kGuiModeIngameMenu);
  click(kMenuEntryX, kMainMenuY);
  ASSERT_EQ(gGuiMode, kGuiModeExitFromHoOrMinigame);
  capture("exit confirmation from a hidden-object location");
  click(kConfirmNoX, kConfirmY);
  click(kMenuEntryX, kResumeY);
  ASSERT_EQ(gGuiMode, kGuiModeNone);

  // Every object on the list found, the last one first.
  for (int n = 0; n < 100 && gGuiMode == kGuiModeNone; ++n) {
    const TScene& scene = *gGame->myScene;
    bool pressed = false;
    for (size_t i = scene.ho.size(); i-- > 0 && !pressed;) {
      const THiddenObject& o = scene.ho[i];
      if (o.isHO == 0 || o.isVisible == 0 || o.isFade != 0) continue;
      click(o.objectPosX + o.imgWidth / 2, o.objectPosY + o.imgHeight / 2);
      pressed = true;
    }
    if (!pressed) tick();
  }
  ASSERT_EQ(gGuiMode, kGuiModeMessage);
  capture("item found");
  expectTrace("saved_game");
}

// A saved game that holds every item: the bar paged six items at a time by
// its right arrow, and the second map with each of its places under the
// mouse.
TEST_P(SavedGameScreenGoldenTest, EveryItemInTheBarAndTheSecondMap) {
  TGameLogic model;
  model.createNewGame();
  model.currentSceneID = kLocationRoadCar;
  model.previousScene = kLocationRoadCar;
  model.mapLocation = 1;
  for (TInventoryObject& item : model.InvetoryObject) item.taken = 1;
  std::string error;
  ASSERT_TRUE(saveGameLogicFile(model, savePath(), &error)) << error;

  ASSERT_NO_FATAL_FAILURE(passTheLogos());
  click(kMainX, kPlayY);
  for (int i = 0; i < 12 && gGameState == kStateMenu; ++i) tick();
  ASSERT_EQ(gGameState, kStatePlay);
  untilNoFade();
  ASSERT_NO_FATAL_FAILURE(closeOverlays());
  for (int32_t first = 0; first < kNumberOfInventoryItems; first += kInventorySlots) {
    while (gGame->myGui->inventoryStart < first) click(kRightArrowX, kRightArrowY);
    ASSERT_EQ(gGame->myGui->inventoryStart, first);
    capture("items " + std::to_string(first) + " to " + std::to_string(first + kInventorySlots - 1));
  }
  click(kMapButtonX, kMapButtonY);
  ASSERT_EQ(gGuiMode, kGuiModeMap);
  for (int32_t icon = 0; icon < kFirstMapIcons; ++icon) hoverMapIcon(icon);
  expectTrace("saved_game_items");
}

// A minigame entered from its location, with the items it needs used on it.
struct MinigameCase {
  int32_t minigame;
  int32_t location;
  std::vector<int32_t> items;
};

// clang-format off
const MinigameCase kMinigames[] = {
  {0,   kLocationFrontDoor,            {}},
  {1,   kLocationOffice,               {9}},
  {2,   kLocationFrontGate,            {8}},
  {3,   kLocationKitchen,              {46}},
  {5,   kLocationGardenshedExtension,  {}},
  {6,   kLocationCaveEntrance,         {84}},
  {7,   kLocationLabTable,             {36}},
  {8,   kLocationChapelInterior,       {}},
  {9,   kLocationChapelInterior,       {}},
  {10,  kLocationCatacombsRoom2,       {79}},
  {11,  kLocationCatacombsRoom1,       {83}},
  {12,  kLocationCaveTunnel2,          {}},
  {13,  kLocationLabTable,             {90, 91, 92, 93}},
};
// clang-format on

void PrintTo(const MinigameCase& c, std::ostream* os) { *os << "minigame " << c.minigame; }

class MinigameScreenGoldenTest : public ScreenTrace,
                                 public ::testing::WithParamInterface<std::tuple<MinigameCase, int32_t>> {
protected:
  int32_t width() const override { return std::get<1>(GetParam()); }
};

// Before its item (where it needs one), at its start, with its help open,
// and solved by its solver.
TEST_P(MinigameScreenGoldenTest, AtItsStartWithItsHelpAndSolved) {
  const MinigameCase& c = std::get<0>(GetParam());
  ASSERT_NO_FATAL_FAILURE(newGameIn(c.location));
  for (int32_t item : c.items) gGameLogic->InvetoryObject[item].taken = 1;  // found elsewhere
  ASSERT_NO_FATAL_FAILURE(enter(c.minigame));
  ticks(10);  // an opening animation played out
  if (!c.items.empty()) capture("before its item");
  for (int32_t item : c.items) useItemOnBoard(item);
  capture("start");
  click(gScreenOffsetX == 0 ? kHelpX1280 : kHelpX1024, kHelpY);
  capture("help open");
  ASSERT_TRUE(solveMinigame(c.minigame, hands));
  capture("solved");
  expectTrace(std::string("minigames/") + (minigameRow(c.minigame)->className + 1));
}

INSTANTIATE_TEST_SUITE_P(BothWidths, ScreenGoldenTest, ::testing::Values(1280, 1024));
INSTANTIATE_TEST_SUITE_P(BothWidths, SavedGameScreenGoldenTest, ::testing::Values(1280, 1024));
INSTANTIATE_TEST_SUITE_P(EveryMinigame, MinigameScreenGoldenTest,
                         ::testing::Combine(::testing::ValuesIn(kMinigames), ::testing::Values(1280, 1024)),
                         [](const auto& info) {
                           const int32_t minigame = std::get<0>(info.param).minigame;
                           return std::string(minigameRow(minigame)->className + 1) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
