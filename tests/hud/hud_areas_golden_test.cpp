// The HUD's press and hover areas pressed at their edges: the bar in a
// location and over a minigame, the in-game menu, both exit confirmations,
// the map, the journal, the item box and the hover names. Each press starts
// from the same HUD and model and goes through checkInput, checkInputMinigame
// or update; the outcome is what changed on the HUD and in the game-wide
// state, the effects started, the log lines and whether the press was used up.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hud_fixture.h"
#include "support/edge_trace.h"
#include "support/golden.h"

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// Integers are written in decimal so the snapshot and the change lines compare plain strings.
std::string text(int32_t v) { return std::to_string(v); }

// A snapshot of every watched value, as name and text, in a fixed order that changes pairs by
// index. The label is quoted so an empty label still shows as "". The caption shows its text only
// while blackLabelActive is 1 and otherwise reads off, so text swapped under a hidden caption is
// not reported.
Values observed(const TGui& gui) {
  return {
      {"gGuiMode", text(gGuiMode)},
      {"gHeldItem", text(gHeldItem)},
      {"gFadeState", text(gFadeState)},
      {"gFadeTargetId", text(gFadeTargetId)},
      {"gFadeTargetKind", text(gFadeTargetKind)},
      {"gFadeColor", text(gFadeColor)},
      {"gGameState", text(gGameState)},
      {"gMenuScreen", text(gMenuScreen)},
      {"previousScene", text(gGameLogic->previousScene)},
      {"currentSceneType", text(gGameLogic->currentSceneType)},
      {"currentSceneID", text(gGameLogic->currentSceneID)},
      {"journalPageCurrent", text(gGameLogic->journalPageCurrent)},
      {"audioVolumeMusic", text(gSettings->audioVolumeMusic)},
      {"audioVolumeEffects", text(gSettings->audioVolumeEffects)},
      {"inventoryStart", text(gui.inventoryStart)},
      {"invetoryLabel", "\"" + gui.invetoryLabel + "\""},
      {"caption", gui.blackLabelActive == 1 ? "\"" + gui.textToDisplay + "\"" : "off"},
      {"isSkipButtonPressed", text(gui.isSkipButtonPressed)},
      {"hintGauge", text(gui.animBlueCrystalFillCurrentFrame)},
      {"flagPlayHintAnimation", text(gui.flagPlayHintAnimation)},
      {"isHintSpoofPlaying", text(gui.isHintSpoofPlaying)},
      {"flagCursorAnimation", text(gui.flagCursorAnimation)},
      {"flagMouseOverScene", text(gui.flagMouseOverScene)},
      {"flagUIAnimationName", gui.flagUIAnimationName},
      {"flagMsgType", text(gui.flagMsgType)},
  };
}

// Both vectors must come from observed, so index i names the same value in each. A page turn, for
// example, yields "inventoryStart 0 -> 1".
std::vector<std::string> changes(const Values& before, const Values& after) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < before.size(); ++i)
    if (before[i].second != after[i].second)
      lines.push_back(after[i].first + " " + before[i].second + " -> " + after[i].second);
  return lines;
}

// Either slash separates, so "sounds/closeMap.ogg" gives "closeMap.ogg", and a path with no slash
// comes back whole.
std::string fileName(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Which HUD step takes the press.
enum class Step { Location, Minigame, Hover };

class HudAreasGolden : public HudTest {
protected:
  // loadGraphics runs first so the probe cursor set after it is the one kept. The inventory and
  // volumes are settled before baseGui and baseModel are copied, so every press starts from this
  // same snapshot.
  void SetUp() override {
    HudTest::SetUp();
    gui.loadGraphics();  // the layout tables; no pictures in this game folder
    gui.cursorImage = solidPicture("probe", 4, 4, 0xFFFFFFFFu);
    gui.resetCrystal(0);
    // Seven items, so every slot holds one and the arrows can page.
    for (int32_t id : {3, 10, 11, 13, 14, 15, 16}) take(id);
    numberInventory();
    gui.inventoryStart = 0;
    gSettings->audioVolumeMusic = 2;
    gSettings->audioVolumeEffects = 2;
    gGameLogic->previousScene = 5;
    // These copies are the only source pressOnce restores from; changing the set-up after them
    // would not reach any press.
    baseGui = gui;
    baseModel = *gGameLogic;
  }

  // One press at (x, y) after `setUp`, from the state SetUp left.
  std::string pressOnce(Step step, const std::function<void()>& setUp, int32_t x, int32_t y) {
    // The HUD, the model and every global that observed reports are put back, so nothing one press
    // changed leaks into the next.
    gui = baseGui;
    *gGameLogic = baseModel;
    gGuiMode = kGuiModeNone;
    gHeldItem = kNoItem;
    gFadeState = kFadeNone;
    gFadeTargetId = -1;
    gFadeTargetKind = 0;
    gFadeColor = 0;
    gGameState = kStatePlay;
    gMenuScreen = 0;
    gSettings->audioVolumeMusic = 2;
    gSettings->audioVolumeEffects = 2;
    scene = TScene();
    // Adventure scene 10 is the default location, built before setUp so a set-up such as
    // hidden-object scene 2 can replace it.
    makeScene(kSceneTypeAdventure, 10);
    // setUp runs before the before snapshot, so its own changes never show in the outcome; only
    // the press's do.
    setUp();
    const Values before = observed(gui);
    // The sound log is switched on and printed is cleared here, so only sounds and lines from this
    // one step are reported.
    snd_set_log(true);
    printed.clear();
    // A hover is not a press: update runs at the current clock with the mouse at the point, and no
    // button is touched.
    if (step == Step::Hover) {
      mouseAt(x, y);
      gui.update(static_cast<float>(sys_clock_ms()), x, y);
    } else {
      pressAt(x, y);
      if (step == Step::Location) gui.checkInput(scene);
      else gui.checkInputMinigame();
    }
    std::vector<std::string> lines = changes(before, observed(gui));
    // Only cue calls become lines, each named by its bare file name.
    for (const SndLogEntry& e : snd_log())
      if (e.call == "cue") lines.push_back("sound " + fileName(e.path));
    // A missing picture is reported once, at its first load.
    for (const std::string& line : printed)
      if (line.rfind("picture not loaded", 0) != 0) lines.push_back("log \"" + line + "\"");
    // For a press, the left button no longer reading down afterwards means the step used it up,
    // and this is recorded as flush.
    if (step != Step::Hover && inp_mouse_down(kMouseLeft) == 0) lines.push_back("flush");
    // The button is released so the next probe starts with it up.
    release();
    return joinOutcome(lines);
  }

  // The section of an area written (x1, y1)-(x2, y2).
  std::string area(const std::string& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Step step,
                   const std::function<void()>& setUp) {
    // edgeTrace takes its bounds as x1, x2, y1, y2, unlike this method's x1, y1, x2, y2 order.
    // Each probed point becomes a fresh pressOnce with the same step and set-up.
    return edgeTrace({name, x1, x2, y1, y2}, [&](int32_t x, int32_t y) { return pressOnce(step, setUp, x, y); });
  }
  // The section of a rectangle X, Y, Width, Height.
  std::string rect(const std::string& name, int32_t x, int32_t y, int32_t w, int32_t h, Step step,
                   const std::function<void()>& setUp) {
    // Width and height become far edges: the crystal at 1036,643 sized 85 by 81 covers x 1036 to
    // 1121 and y 643 to 724.
    return area(name, x, y, x + w, y + h, step, setUp);
  }

  TGui baseGui;
  TGameLogic baseModel;
};

// Used where a probe needs nothing beyond the shared base state.
void nothingMore() {}

// Over minigame 5 (no item needed), or one that still misses its part.
void overAMinigame() {
  // Minigame 5 is marked playable, so presses go to the bar of a running minigame.
  gGameLogic->currentSceneType = kSceneTypeMinigame;
  gGameLogic->currentSceneID = 5;
  gGameLogic->logicMinigame[5].sceneMayBePlayed = 1;
}
// Minigame 1 is marked not playable, which gives the missing-part case.
void overALockedMinigame() {
  gGameLogic->currentSceneType = kSceneTypeMinigame;
  gGameLogic->currentSceneID = 1;
  gGameLogic->logicMinigame[1].sceneMayBePlayed = 0;
}

// The positions of the inventory slots and the map icons, as the layout has them.
constexpr int32_t kSlotX[6] = {372, 468, 561, 654, 749, 843};
// Each slot is 74 pixels square, so slot 0 spans x 372 to 446.
constexpr int32_t kSlotY = 683, kSlotSize = 74;
struct Icon {
  const char* name;
  int32_t x, y;
};
// The icon positions match the layout tables; "Tor" at 593,560 is the rectangle gui_setup_test
// expects for icon 6.
constexpr Icon kIcons[7] = {{"Ruinen", 705, 143},   {"Y-Gabelung", 663, 350}, {"Inselstrand", 643, 455},
                            {"Bootshaus", 490, 123}, {"Haus", 714, 482},       {"Garten", 644, 375},
                            {"Tor", 593, 560}};
constexpr int32_t kIconSize = 33;

TEST_F(HudAreasGolden, TheBarInALocation) {
  std::string trace;
  trace += rect("location: map button", 210, 619, 74, 87, Step::Location, nothingMore);
  trace += rect("location: journal button", 129, 631, 66, 92, Step::Location, nothingMore);
  trace += rect("location: menu button", 146, 732, 128, 31, Step::Location, nothingMore);
  // A full hint gauge is set so the crystal press has something to use.
  trace += rect("location: hint crystal, full gauge", 1036, 643, 85, 81, Step::Location,
                [this] { gui.animBlueCrystalFillCurrentFrame = kGaugeFull; });
  // Adventure scene 36 with backInTime 37 gives a location whose crystal sends the player back.
  trace += rect("location: time crystal, type 3", 1036, 643, 85, 81, Step::Location, [this] {
    makeScene(kSceneTypeAdventureBack, 36);
    scene.backInTime = 37;
  });
  trace += rect("hidden-object location: hint crystal, full gauge", 1036, 643, 85, 81, Step::Location, [this] {
    makeScene(kSceneTypeHiddenObject, 2);
    gui.animBlueCrystalFillCurrentFrame = kGaugeFull;
  });
  for (int32_t k = 0; k < 6; ++k)
    trace += rect("location: inventory slot " + text(k), kSlotX[k], kSlotY, kSlotSize, kSlotSize, Step::Location,
                  nothingMore);
  // Starting at 2 gives the left arrow room to page back.
  trace += rect("location: left arrow, started at 2", 292, 679, 61, 79, Step::Location,
                [this] { gui.inventoryStart = 2; });
  trace += rect("location: right arrow", 931, 679, 61, 79, Step::Location, nothingMore);
  // An item box and message mode are both set, so the OK button is live.
  trace += area("location: item box OK", 705, 387, 781, 420, Step::Location, [this] {
    gui.showMsgBox(3);
    gGuiMode = kGuiModeMessage;
  });
  EXPECT_TRUE(matches_golden("edges/hud_location.txt", trace));
}

TEST_F(HudAreasGolden, TheBarOverAMinigame) {
  std::string trace;
  // A full and a not-full yellow gauge are traced against the same rectangle, so the two outcomes
  // can be compared.
  trace += rect("minigame: skip crystal, full gauge", 1036, 643, 85, 81, Step::Minigame,
                [this] { overAMinigame(); gui.animYellowCrystalFillCurrentFrame = kGaugeFull; });
  trace += rect("minigame: skip crystal, gauge not full", 1036, 643, 85, 81, Step::Minigame, overAMinigame);
  trace += rect("minigame: map button", 210, 619, 74, 87, Step::Minigame, overAMinigame);
  trace += rect("minigame: journal button", 129, 631, 66, 92, Step::Minigame, overAMinigame);
  trace += rect("minigame: menu button", 146, 732, 128, 31, Step::Minigame, overAMinigame);
  for (int32_t k = 0; k < 6; ++k)
    trace += rect("minigame: inventory slot " + text(k), kSlotX[k], kSlotY, kSlotSize, kSlotSize, Step::Minigame,
                  overAMinigame);
  trace += rect("minigame: left arrow, started at 2", 292, 679, 61, 79, Step::Minigame,
                [this] { overAMinigame(); gui.inventoryStart = 2; });
  trace += rect("minigame: right arrow", 931, 679, 61, 79, Step::Minigame, overAMinigame);
  trace += rect("minigame missing its part: crystal", 1036, 643, 85, 81, Step::Minigame, overALockedMinigame);
  // The caption is set first, so pressing over the inventory area with it already showing is
  // traced.
  trace += area("minigame missing its part: inventory area, caption on", 484, 593, 796, 662, Step::Minigame,
                [this] { overALockedMinigame(); gui.showMessage("Ich muss erst das fehlende Teil finden."); });
  // Above the bar every press shows the caption: y 607 and above, at an x clear of the crystal.
  trace += std::string(kGoldenSection) + "minigame missing its part: above y 608\n";
  // Two rows on each side of the border are probed at x 300.
  for (int32_t y : {606, 607, 608, 609})
    trace += "press 300," + text(y) + " -> " + pressOnce(Step::Minigame, overALockedMinigame, 300, y) + "\n";
  EXPECT_TRUE(matches_golden("edges/hud_minigame.txt", trace));
}

TEST_F(HudAreasGolden, TheMenuAndTheExitConfirmations) {
  std::string trace;
  // The menu lambda sets only the mode; the scene stays the default adventure scene 10.
  const auto menu = [] { gGuiMode = kGuiModeIngameMenu; };
  trace += area("in-game menu: resume", 559, 206, 727, 249, Step::Location, menu);
  trace += area("in-game menu: main menu", 559, 429, 727, 470, Step::Location, menu);
  trace += area("in-game menu: main menu, hidden-object location", 559, 429, 727, 470, Step::Location, [this] {
    makeScene(kSceneTypeHiddenObject, 2);
    gGuiMode = kGuiModeIngameMenu;
  });
  trace += area("in-game menu over a minigame: main menu", 559, 429, 727, 470, Step::Minigame,
                [] { overAMinigame(); gGuiMode = kGuiModeIngameMenu; });
  trace += area("in-game menu: music bar", 541, 304, 733, 330, Step::Location, menu);
  trace += area("in-game menu: effects bar", 541, 388, 733, 410, Step::Location, menu);
  trace += area("exit confirmation from a location: yes", 463, 427, 628, 476, Step::Location,
                [] { gGuiMode = kGuiModeExitFromLocation; });
  trace += area("exit confirmation from a location: no", 654, 427, 822, 476, Step::Location,
                [] { gGuiMode = kGuiModeExitFromLocation; });
  trace += area("exit confirmation over a minigame: yes", 463, 427, 628, 476, Step::Minigame,
                [] { overAMinigame(); gGuiMode = kGuiModeExitFromHoOrMinigame; });
  trace += area("exit confirmation over a minigame: no", 654, 427, 822, 476, Step::Minigame,
                [] { overAMinigame(); gGuiMode = kGuiModeExitFromHoOrMinigame; });
  EXPECT_TRUE(matches_golden("edges/hud_menu.txt", trace));
}

TEST_F(HudAreasGolden, TheMapAndTheJournal) {
  std::string trace;
  // Icons 0 to 2 are probed on map 1 and icons 3 to 6 on map 0; for example i 2 gives map 1 and i
  // 3 gives map 0. Every scene is opened, so no icon is held back by a closed scene.
  for (int32_t i = 0; i < 7; ++i) {
    const int32_t mapLocation = i <= 2 ? 1 : 0;
    const auto onTheMap = [mapLocation] {
      gGuiMode = kGuiModeMap;
      gGameLogic->mapLocation = mapLocation;
      for (TLogicScene& s : gGameLogic->logicScene) s.sceneOpen = 1;
    };
    const std::string name = "map " + text(mapLocation) + " icon " + text(i) + " \"" + kIcons[i].name + "\"";
    trace += rect(name + ": press", kIcons[i].x, kIcons[i].y, kIconSize, kIconSize, Step::Location, onTheMap);
    trace += rect(name + ": hover", kIcons[i].x, kIcons[i].y, kIconSize, kIconSize, Step::Hover, onTheMap);
  }
  // Only logicScene[3] is closed, and mapLocation keeps the base model's value.
  trace += rect("map 0 icon 4 \"Haus\", closed: press", kIcons[4].x, kIcons[4].y, kIconSize, kIconSize,
                Step::Location, [] { gGuiMode = kGuiModeMap; gGameLogic->logicScene[3].sceneOpen = 0; });
  trace += area("map: close", 935, 42, 1006, 107, Step::Location, [] { gGuiMode = kGuiModeMap; });
  trace += area("map over a minigame: close", 935, 42, 1006, 107, Step::Minigame,
                [] { overAMinigame(); gGuiMode = kGuiModeMap; });
  // Three pages taken, the second one open.
  const auto journal = [] {
    gGuiMode = kGuiModeJournal;
    for (int32_t p = 0; p < 3; ++p) {
      gGameLogic->logicJournal[p].taken = 1;
      gGameLogic->logicJournal[p].pageNumber = p;
    }
    gGameLogic->journalPageCollected = 3;
    gGameLogic->journalPageCurrent = 1;
  };
  trace += area("journal: close", 1060, 87, 1118, 150, Step::Location, journal);
  trace += area("journal: previous page", 676, 565, 756, 602, Step::Location, journal);
  trace += area("journal: next page", 953, 565, 1042, 602, Step::Location, journal);
  // The journal lambda is captured by reference and runs after the minigame set-up.
  trace += area("journal over a minigame: next page", 953, 565, 1042, 602, Step::Minigame,
                [&] { overAMinigame(); journal(); });
  EXPECT_TRUE(matches_golden("edges/hud_map_journal.txt", trace));
}

TEST_F(HudAreasGolden, TheHoverNames) {
  std::string trace;
  trace += rect("hover: map button", 210, 619, 74, 87, Step::Hover, nothingMore);
  trace += rect("hover: menu button", 146, 732, 128, 31, Step::Hover, nothingMore);
  trace += rect("hover: journal button", 129, 631, 66, 92, Step::Hover, nothingMore);
  trace += rect("hover: crystal", 1036, 643, 85, 81, Step::Hover, nothingMore);
  trace += rect("hover: left arrow", 292, 679, 61, 79, Step::Hover, nothingMore);
  trace += rect("hover: right arrow", 931, 679, 61, 79, Step::Hover, nothingMore);
  for (int32_t k = 0; k < 6; ++k)
    trace += rect("hover: inventory slot " + text(k), kSlotX[k], kSlotY, kSlotSize, kSlotSize, Step::Location,
                  [this] { gui.flagUIAnimationName = "null"; });
  // Each test writes its whole trace to one golden file, so any change in any section fails the
  // match.
  EXPECT_TRUE(matches_golden("edges/hud_hover.txt", trace));
}

}  // namespace
