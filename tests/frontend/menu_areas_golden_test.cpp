// The menu's buttons and screen areas pressed at their edges: each press, on
// its screen, from the menu as start-up leaves it, goes through checkInput
// with the button held; the outcome is what lies under the mouse, what is
// pressed and waiting, the difficulty chosen and the levels of the sliders.
#include <string>
#include <utility>
#include <vector>

#include "menu_fixture.h"
#include "support/edge_trace.h"
#include "support/golden.h"

namespace {

// Turns each observed value into its decimal text, so the values before and after a press can be
// compared as strings and written straight into the trace.
std::string text(int32_t v) { return std::to_string(v); }

// Each test here starts from the menu as the end of the logos leaves it. pressOnce puts the menu
// back into one fixed state, makes a single press and reports only the fields that changed.
class MenuAreasGolden : public MenuTest {
protected:
  void SetUp() override {
    MenuTest::SetUp();
    startMenuAfterLogos();
  }

  // The pairs come in a fixed order. pressOnce compares the lists from before and after the press
  // index by index, so both calls must build the same names in the same order.
  std::vector<std::pair<std::string, std::string>> observed() const {
    return {{"mouseOverButton", text(menu->mouseOverButton)},
            {"buttonPressed", text(menu->buttonPressed)},
            {"checkpoint", text(menu->checkpoint)},
            {"profileSelected", text(menu->profileSelected)},
            {"gMenuScreen", text(gMenuScreen)},
            {"audioVolumeMusic", text(gSettings->audioVolumeMusic)},
            {"audioVolumeEffects", text(gSettings->audioVolumeEffects)}};
  }

  // The selections, pressed buttons and both sliders are reset before every press. That way each
  // outcome depends only on the point pressed, not on earlier presses. Because the sliders start
  // at 2, a press that sets a slider to 2 adds no line.
  std::string pressOnce(int32_t screen, int32_t x, int32_t y) {
    gMenuScreen = screen;
    menu->mouseOverButton = kNothing;
    menu->buttonPressed = kNothing;
    menu->timerButtonPressed = kNothing;
    menu->checkpoint = kNothing;
    menu->profileSelected = kNothing;
    for (auto& slot : menu->menuProfile) slot.isSelected = 0;
    gSettings->audioVolumeMusic = 2;
    gSettings->audioVolumeEffects = 2;
    const auto before = observed();
    // The flip after the press drains the input before checkInput runs. checkInput runs once here,
    // not twice as in frame(), so the state read straight after shows this one pass. Releasing and
    // flipping again leaves the button up for the next press.
    headless_move_mouse(x, y);
    headless_press(kMouseLeft);
    gfx_flip(-1);
    menu->checkInput();
    const auto after = observed();
    headless_release(kMouseLeft);
    gfx_flip(-1);
    // Only the fields that differ become lines of the form "name before -> after". A press over
    // nothing changes nothing and gives no line.
    std::vector<std::string> lines;
    for (size_t i = 0; i < before.size(); ++i)
      if (before[i].second != after[i].second)
        lines.push_back(after[i].first + " " + before[i].second + " -> " + after[i].second);
    return joinOutcome(lines);
  }

  // Turns a box given as position and size into its edges. Button 0 at (150, 272), 408 by 140,
  // becomes x 150..558 and y 272..412.
  std::string rect(int32_t screen, const std::string& name, int32_t x, int32_t y, int32_t w, int32_t h) {
    return area(screen, name, x, x + w, y, y + h);
  }
  // The box is labelled with its screen and name. edgeTrace calls pressOnce at each point it picks
  // for that box, and its text becomes the part of the trace for that box.
  std::string area(int32_t screen, const std::string& name, int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
    return edgeTrace({"screen " + text(screen) + " " + name, x1, x2, y1, y2},
                     [&](int32_t x, int32_t y) { return pressOnce(screen, x, y); });
  }
};

// Every area's trace is joined into one string in a fixed order and compared with the stored file.
// Any shift of an edge or change of an outcome changes that file.
TEST_F(MenuAreasGolden, ButtonsAndAreasAtTheirEdges) {
  std::string trace;
  trace += rect(kMenuMain, "button 0 profiles", 150, 272, 408, 140);
  trace += rect(kMenuMain, "button 1 play", 150, 351, 408, 137);
  trace += rect(kMenuMain, "button 2 options", 150, 429, 408, 137);
  trace += rect(kMenuMain, "button 3 credits", 150, 506, 408, 137);
  trace += rect(kMenuMain, "button 4 exit", 150, 584, 408, 137);
  trace += rect(kMenuProfiles, "button 5 OK", 603, 552, 77, 51);
  trace += rect(kMenuProfiles, "button 6 new profile", 473, 459, 126, 51);
  trace += rect(kMenuProfiles, "button 7 delete profile", 628, 459, 175, 51);
  trace += rect(kMenuDifficulty, "button 8 start", 561, 551, 154, 51);
  trace += rect(kMenuOptions, "button 9 OK", 603, 552, 77, 51);
  trace += rect(kMenuCredits, "button 10 back", 603, 552, 77, 51);
  trace += rect(kMenuExit, "button 11 yes", 484, 284, 126, 51);
  trace += rect(kMenuExit, "button 12 no", 670, 284, 126, 51);
  trace += rect(kMenuNameEntry, "button 13 OK", 602, 302, 77, 51);
  trace += rect(kMenuDelete, "button 14 yes", 484, 284, 126, 51);
  trace += rect(kMenuDelete, "button 15 no", 670, 284, 126, 51);
  // Five profiles, so every row holds one.
  for (int32_t k = 0; k < 5; ++k) {
    // Only rows marked used hold a profile. With all five filled, a press on any row can select
    // one.
    menu->menuProfile[k].isUsed = 1;
    menu->menuProfile[k].name = "Spieler" + text(k);
  }
  // The rows are 41 pixels tall and start at y 228. Row 2, for example, spans y 310..351.
  for (int32_t row = 0; row < 5; ++row)
    trace += area(kMenuProfiles, "profile row " + text(row), 503, 769, 228 + 41 * row, 228 + 41 * row + 41);
  // The normal area ends at y 383 and the hard area starts at 382, so the trace also records which
  // one a press on the shared edge selects.
  trace += area(kMenuDifficulty, "normal difficulty", 481, 806, 264, 383);
  trace += area(kMenuDifficulty, "hard difficulty", 481, 806, 382, 501);
  trace += area(kMenuOptions, "full-screen check box", 522, 735, 413, 502);
  trace += area(kMenuOptions, "music slider", 514, 741, 280, 305);
  trace += area(kMenuOptions, "effects slider", 514, 741, 357, 383);
  EXPECT_TRUE(matches_golden("edges/menu.txt", trace));
}

}  // namespace
