// The bar's hover forms as a golden trace (tests/fixtures/golden/
// hud_hover.txt), on the generated game folder: the mouse held over each
// button of the bar in an adventure location, over the crystal in the way
// back in time and over the bar of a hidden-object location, the clock
// moved on 10 ms a frame. Per button: the bar's drawing at the first frame
// that sees the mouse there, then each drawing call that is new against the frame before with the time
// since the mouse came, so an animation shows each of its frames and when it
// turns back to its first.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "draw_log_text.h"
#include "logic/locations.h"
#include "minigame_play_fixture.h"
#include "support/golden.h"

namespace {

constexpr int32_t kStepMs = 10;
constexpr const char* kGuiFolder = "zip::graphics.zip//graphics/gui/";

struct Hover {
  const char* what;
  int32_t x, y;     // a layout point inside it
  int32_t forMs;    // how long the mouse stays
};
// Each long enough for its animation to come back to its first frame.
constexpr Hover kBar[] = {
    {"map button", 247, 662, 3900},     {"menu button", 210, 747, 1000}, {"journal button", 162, 677, 700},
    {"crystal", 1078, 683, 1600},       {"left arrow", 322, 718, 100},   {"right arrow", 961, 718, 100},
    {"nothing", 640, 60, 100},
};
constexpr Hover kCrystal[] = {{"crystal", 1078, 683, 1600}, {"nothing", 640, 60, 100}};
constexpr Hover kHiddenObjectBar[] = {
    {"crystal", 1078, 683, 1600}, {"left arrow", 322, 718, 100}, {"right arrow", 961, 718, 100}};

class HudHoverGoldenTest : public MinigamePlayTest {
protected:
  void writeGameFolder() override {
    MinigamePlayTest::writeGameFolder();
    headless_set_pixels_drawn(false);
  }
  // The bar's drawing calls of the last frame: the pictures of the gui
  // folder, the cursor's left out (it follows the mouse).
  static std::vector<std::string> barLines() {
    std::vector<std::string> lines;
    for (const DrawCall& call : headless_frame_draws()) {
      if (call.kind != DrawKind::Image || call.image.rfind(kGuiFolder, 0) != 0) continue;
      if (call.image == std::string(kGuiFolder) + "cursor.png") continue;
      std::string line = drawCallText(call);
      line.erase(line.find(kGuiFolder), std::string(kGuiFolder).size());
      lines.push_back(line);
    }
    return lines;
  }
  void step() {
    sys_clock_advance_ms(kStepMs);
    runFrame();
  }

  void hover(const std::string& where, const Hover& h) {
    trace += std::string(kGoldenSection) + where + ", the mouse over the " + h.what + "\n";
    headless_move_mouse(h.x - gScreenOffsetX, h.y);
    step();  // the move is drained
    step();  // and seen
    std::vector<std::string> before = barLines();
    for (const std::string& line : before) trace += line + "\n";
    for (int32_t ms = kStepMs; ms < h.forMs; ms += kStepMs) {
      step();
      const std::vector<std::string> now = barLines();
      const std::set<std::string> had(before.begin(), before.end());
      for (const std::string& line : now) {
        if (!had.count(line)) trace += "+" + std::to_string(ms) + " ms " + line + "\n";
      }
      for (const std::string& line : before) {
        if (std::find(now.begin(), now.end(), line) == now.end() && !drawnLike(now, line))
          trace += "+" + std::to_string(ms) + " ms gone " + line + "\n";
      }
      before = now;
    }
  }
  // Whether a picture of the line's is drawn in `lines` (another frame of it).
  static bool drawnLike(const std::vector<std::string>& lines, const std::string& line) {
    const std::string picture = line.substr(0, line.find(" frame "));
    return std::any_of(lines.begin(), lines.end(),
                       [&picture](const std::string& l) { return l.substr(0, l.find(" frame ")) == picture; });
  }

  std::string trace;
};

TEST_F(HudHoverGoldenTest, EveryButtonOfTheBarWithItsAnimation) {
  ASSERT_NO_FATAL_FAILURE(newGameIn(kLocationRoadCar));
  for (int32_t item : {0, 3, 8}) gGameLogic->InvetoryObject[item].taken = 1;  // found before
  for (const Hover& h : kBar) hover("adventure location", h);

  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationBedroom2Past));
  for (const Hover& h : kCrystal) hover("the way back in time", h);

  ASSERT_NO_FATAL_FAILURE(walkTo(kLocationCarHiddenObjects));
  ASSERT_EQ(gGameLogic->currentSceneType, kSceneTypeHiddenObject);
  for (const Hover& h : kHiddenObjectBar) hover("hidden-object location", h);
  EXPECT_TRUE(matches_golden("hud_hover.txt", trace));
}

}  // namespace
