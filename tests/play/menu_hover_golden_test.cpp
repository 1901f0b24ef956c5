// The menu's hover and pressed forms as a golden trace (tests/fixtures/
// golden/menu_hover.txt), on the generated game folder: on every screen the
// mouse over each button and area, then the press that leads on, each
// written as the drawing calls it adds to and takes from the screen with
// the mouse away (two frames of 30 ms after each move or press).

#include <algorithm>
#include <string>
#include <vector>

#include "draw_log_text.h"
#include "minigame_play_fixture.h"
#include "platform/input.h"
#include "support/golden.h"

namespace {

struct Point {
  const char* what;
  int32_t x, y;  // layout
};
constexpr Point kAway = {"nothing", 1270, 760};

// The main menu's buttons, clear of their overlaps.
constexpr Point kProfiles = {"profiles", 350, 300}, kPlay = {"play", 350, 400}, kOptions = {"options", 350, 470},
                kCredits = {"credits", 350, 540}, kQuit = {"quit", 350, 650};
// The panels' buttons and areas.
constexpr Point kOk = {"ok", 641, 577}, kNew = {"new profile", 536, 485}, kDelete = {"delete profile", 715, 485};
constexpr Point kYes = {"yes", 547, 309}, kNo = {"no", 733, 309}, kNameOk = {"ok", 640, 327};
constexpr Point kNormal = {"normal row", 640, 320}, kHard = {"hard row", 640, 440}, kStart = {"start", 638, 576};
constexpr Point kFullScreen = {"full-screen box", 628, 457}, kMusic = {"music band", 600, 292},
                kEffects = {"effects band", 600, 370};

class MenuHoverGoldenTest : public MinigamePlayTest {
protected:
  void writeGameFolder() override {
    MinigamePlayTest::writeGameFolder();
    headless_set_pixels_drawn(false);
    user.write("TesmarGames/Glimmerhold/profiles.txt", "Anna\r\n");
  }

  // The frame's drawing calls; the portraits of the main menu left out, as
  // they fade in and out whatever the mouse does.
  static std::vector<std::string> frameLines() {
    std::vector<std::string> lines;
    for (const DrawCall& call : headless_frame_draws()) {
      const auto& bio = gGame->myMenu->imageBio;
      const Image picture = call.picture.lock();
      if (picture && std::find(bio.begin(), bio.end(), picture) != bio.end()) continue;
      lines.push_back(drawCallText(call));
    }
    return lines;
  }
  void moveTo(const Point& p) {
    headless_move_mouse(p.x - gScreenOffsetX, p.y);
    ticks(2);
  }
  // The screen with the mouse away, which the hovers are written against.
  void screen(const std::string& name) {
    this->name = name;
    moveTo(kAway);
    resting = frameLines();
  }
  // What the frame draws besides and instead of the resting screen.
  void write(const std::string& what) {
    trace += std::string(kGoldenSection) + name + ", " + what + "\n";
    const std::vector<std::string> now = frameLines();
    for (const std::string& line : now)
      if (std::find(resting.begin(), resting.end(), line) == resting.end()) trace += "+ " + line + "\n";
    for (const std::string& line : resting)
      if (std::find(now.begin(), now.end(), line) == now.end()) trace += "- " + line + "\n";
  }
  void hover(const Point& p) {
    moveTo(p);
    write(std::string("the mouse over ") + p.what);
  }
  // Held down on it, written, released; then the frames until its action.
  void press(const Point& p) {
    moveTo(p);
    headless_press(kMouseLeft);
    ticks(2);
    write(std::string("held on ") + p.what);
    headless_release(kMouseLeft);
    ticks(5);
  }

  std::string name;
  std::vector<std::string> resting;
  std::string trace;
};

TEST_F(MenuHoverGoldenTest, EveryButtonAndAreaUnderTheMouseAndHeld) {
  for (int i = 0; i < 300 && gGameState == kStateLogos; ++i) tick();
  ASSERT_EQ(gMenuScreen, kMenuMain);

  screen("main menu");
  for (const Point& p : {kProfiles, kPlay, kOptions, kCredits, kQuit}) hover(p);
  press(kOptions);
  ASSERT_EQ(gMenuScreen, kMenuOptions);
  screen("options");
  for (const Point& p : {kFullScreen, kMusic, kEffects, kOk}) hover(p);
  press(kOk);
  screen("main menu");
  press(kCredits);
  ASSERT_EQ(gMenuScreen, kMenuCredits);
  screen("credits");
  hover(kOk);
  press(kOk);
  screen("main menu");
  press(kQuit);
  ASSERT_EQ(gMenuScreen, kMenuExit);
  screen("exit confirmation");
  for (const Point& p : {kYes, kNo}) hover(p);
  press(kNo);
  screen("main menu");
  press(kProfiles);
  ASSERT_EQ(gMenuScreen, kMenuProfiles);
  screen("profiles");
  for (const Point& p : {kOk, kNew, kDelete}) hover(p);
  press(kDelete);
  ASSERT_EQ(gMenuScreen, kMenuDelete);
  screen("delete confirmation");
  for (const Point& p : {kYes, kNo}) hover(p);
  press(kNo);
  ASSERT_EQ(gMenuScreen, kMenuProfiles);
  screen("profiles");
  press(kNew);
  ASSERT_EQ(gMenuScreen, kMenuNameEntry);
  screen("name entry");
  hover(kNameOk);
  for (const char c : std::string("Bert")) {
    headless_type_text(std::string(1, c));
    tick();
  }
  press(kNameOk);
  ASSERT_EQ(gMenuScreen, kMenuMain);
  screen("main menu");
  press(kPlay);
  ASSERT_EQ(gMenuScreen, kMenuDifficulty);
  screen("difficulty");
  for (const Point& p : {kNormal, kHard, kStart}) hover(p);
  press(kHard);
  EXPECT_TRUE(matches_golden("menu_hover.txt", trace));
}

}  // namespace
