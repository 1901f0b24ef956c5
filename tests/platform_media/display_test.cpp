// The headless display model: the mode table, opening and closing, frames,
// the clock step, the pointer and the focus window.

#include <gtest/gtest.h>

#include "media_fixture.h"
#include "platform/gfx.h"

namespace {

using DisplayTest = HeadlessTest;

// One row of the mode table: the list installed as the display's modes, the mode queried, and the
// 0 or 1 the query must give.
struct ModeCase {
  std::vector<HeadlessMode> listed;
  HeadlessMode asked;
  int exists;
};

// Each row installs its own list first, so no row sees the modes of the one before. A zero field
// in the query matches any value: {0, 768, 0, 0} finds 1024x768 in the one-mode list by height
// alone. Depths 24 and 32 match each other either way round, 16 matches neither, and an empty list
// answers 0 even to the all-zero query.
TEST_F(DisplayTest, ModeQueryMatchesTheListWithZeroAsWildcard) {
  const std::vector<HeadlessMode> both = {{1280, 768, 32, 60}, {1024, 768, 32, 60}};
  const std::vector<HeadlessMode> narrow = {{1024, 768, 32, 60}};
  const std::vector<HeadlessMode> rgb24 = {{1280, 768, 24, 60}};
  const ModeCase cases[] = {
      {both, {1280, 768, 32, 0}, 1},   {both, {1024, 768, 32, 60}, 1}, {both, {1280, 768, 24, 0}, 1},
      {both, {800, 600, 32, 0}, 0},    {both, {1280, 768, 32, 75}, 0}, {both, {0, 0, 0, 0}, 1},
      {both, {1280, 768, 16, 0}, 0},   {narrow, {1280, 768, 32, 0}, 0}, {narrow, {0, 768, 0, 0}, 1},
      {rgb24, {1280, 768, 32, 0}, 1},  {{}, {0, 0, 0, 0}, 0},
  };
  for (const ModeCase& c : cases) {
    headless_set_modes(c.listed);
    EXPECT_EQ(gfx_graphics_mode_exists(c.asked.width, c.asked.height, c.asked.depth, c.asked.hertz), c.exists)
        << c.asked.width << "x" << c.asked.height << "x" << c.asked.depth << "@" << c.asked.hertz << " among "
        << c.listed.size() << " modes";
  }
}

TEST_F(DisplayTest, DefaultModesOfferBothLayouts) {
  EXPECT_EQ(gfx_graphics_mode_exists(1280, 768, 32, 0), 1);
  EXPECT_EQ(gfx_graphics_mode_exists(1024, 768, 32, 60), 1);
}

// Width reads 0 before any display opens. Depth 0 opens a window and depth 32 a full screen, as
// the fullscreen checks show.
TEST_F(DisplayTest, OpenGivesTheSizeAndReopenClosesTheOldDisplay) {
  EXPECT_EQ(gfx_display_width(), 0);
  ASSERT_EQ(gfx_open_display(1280, 768, 0, 60, 0), 1);
  EXPECT_EQ(gfx_display_width(), 1280);
  EXPECT_EQ(gfx_display_height(), 768);
  EXPECT_FALSE(headless_display_fullscreen());
  ASSERT_EQ(gfx_open_display(1024, 768, 32, 60, 0), 1);
  EXPECT_EQ(gfx_display_width(), 1024);
  EXPECT_TRUE(headless_display_fullscreen());
  gfx_close_display();
  gfx_close_display();  // nothing open: not recorded
  EXPECT_EQ(gfx_display_open(), 0);

  // Reopening logs a close of the 1280 display before the 1024 open, so two opens give four events
  // with the final close; the second close adds none.
  const auto& events = headless_display_events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_TRUE(events[0].open && events[0].ok);
  EXPECT_EQ(events[0].mode.depth, 0);
  EXPECT_FALSE(events[1].open);
  EXPECT_EQ(events[1].mode.width, 1280);
  EXPECT_TRUE(events[2].open);
  EXPECT_EQ(events[2].mode.width, 1024);
  EXPECT_EQ(events[2].mode.depth, 32);
  EXPECT_FALSE(events[3].open);
}

TEST_F(DisplayTest, RefusedOpenReportsFailureAndLeavesNoDisplay) {
  // The filter admits only depth-0 modes, so the 32-bit request is refused. The refusal is still
  // logged with ok false, but width, open flag and focus window stay 0.
  headless_set_open_filter([](const HeadlessMode& m) { return m.depth == 0; });
  EXPECT_EQ(gfx_open_display(1280, 768, 32, 60, 0), 0);
  EXPECT_EQ(gfx_display_open(), 0);
  EXPECT_EQ(gfx_display_width(), 0);
  EXPECT_EQ(sys_focus_window(), 0);
  ASSERT_EQ(headless_display_events().size(), 1u);
  EXPECT_FALSE(headless_display_events()[0].ok);
  EXPECT_EQ(gfx_open_display(1280, 768, 0, 60, 0), 1);
}

TEST_F(DisplayTest, ImpossibleSizesDoNotOpen) {
  EXPECT_EQ(gfx_open_display(0, 768, 0, 60, 0), 0);
  EXPECT_EQ(gfx_open_display(1280, -1, 0, 60, 0), 0);
  EXPECT_EQ(gfx_open_display(100000, 768, 0, 60, 0), 0);
}

TEST_F(DisplayTest, EveryOpenGetsItsOwnWindowHandle) {
  ASSERT_EQ(gfx_open_display(1280, 768, 0, 60, 0), 1);
  const intptr_t first = sys_focus_window();
  ASSERT_EQ(gfx_open_display(1280, 768, 0, 60, 0), 1);
  // A reopen yields a fresh handle, and the new window is both focused and active.
  EXPECT_NE(sys_focus_window(), first);
  EXPECT_EQ(sys_active_window(), sys_focus_window());
  gfx_close_display();
  EXPECT_EQ(sys_focus_window(), 0);
  EXPECT_EQ(sys_active_window(), 0);
}

TEST_F(DisplayTest, FocusLostBeforeAReopenIsForgottenByTheNewWindow) {
  ASSERT_EQ(gfx_open_display(1280, 768, 0, 60, 0), 1);
  headless_set_focus(false);
  // The lost focus shows in the active window only after a flip; the reopen then starts with focus
  // again.
  gfx_flip(-1);
  ASSERT_EQ(sys_active_window(), 0);
  ASSERT_EQ(gfx_open_display(1280, 768, 32, 60, 0), 1);
  EXPECT_EQ(sys_active_window(), sys_focus_window());
}

TEST_F(DisplayTest, FlipAdvancesTheVirtualClockByTheFrameStep) {
  ASSERT_EQ(gfx_open_display(1280, 768, 0, 60, 0), 1);
  // The clock starts at 1000 ms and a flip with no step leaves it there.
  gfx_flip(-1);
  EXPECT_EQ(sys_clock_ms(), 1000) << "no step set";
  // With 17 ms the next two flips give 1000 + 2 * 17 = 1034, while the flip count includes all
  // three.
  headless_set_frame_step_ms(17);
  gfx_flip(-1);
  gfx_flip(-1);
  EXPECT_EQ(sys_clock_ms(), 1034);
  EXPECT_EQ(headless_flips(), 3);
}

TEST_F(DisplayTest, StopAfterFlipsEndsALoopWithoutExit) {
  ASSERT_EQ(gfx_open_display(1280, 768, 0, 60, 0), 1);
  // The fifth flip throws HeadlessStop, and frames is incremented before each flip, so it reads 5.
  // That throwing flip is still counted, so one more flip makes 6 and does not throw again.
  headless_stop_after_flips(5);
  int frames = 0;
  try {
    for (;;) {
      gfx_clear_screen();
      ++frames;
      gfx_flip(-1);
    }
  } catch (const HeadlessStop&) {
  }
  EXPECT_EQ(frames, 5);
  gfx_flip(-1);  // the stop fired once
  EXPECT_EQ(headless_flips(), 6);
}

TEST_F(DisplayTest, PointerStateIsOnOffAndSurvivesReopen) {
  // The pointer starts shown, and hide and show just set a flag: two hides are undone by one show,
  // and the hidden state outlives both opens.
  EXPECT_EQ(sys_mouse_shown(), 1);
  sys_hide_mouse();
  sys_hide_mouse();
  sys_show_mouse();
  EXPECT_EQ(sys_mouse_shown(), 1) << "no show counter";
  sys_hide_mouse();
  ASSERT_EQ(gfx_open_display(1280, 768, 0, 60, 0), 1);
  ASSERT_EQ(gfx_open_display(1024, 768, 32, 60, 0), 1);
  EXPECT_EQ(sys_mouse_shown(), 0);
}

TEST_F(DisplayTest, DriverSelectionIsAccepted) {
  EXPECT_NE(gfx_d3d9_2d_driver(), 0);
  gfx_set_graphics_driver(gfx_d3d9_2d_driver(), 2);
  EXPECT_TRUE(gfx_backend_is_headless());
}

// Without pixels a display keeps its size for the game and logs its draws,
// and its framebuffer is the single pixel it draws into.
TEST_F(DisplayTest, ADisplayWithoutPixelsKeepsItsSizeAndItsDrawLog) {
  // With pixels off the draw is logged with its coordinates, the framebuffer holds one pixel, and
  // a read inside the display returns 0 rather than red.
  headless_set_pixels_drawn(false);
  ASSERT_EQ(gfx_open_display(1280, 768, 0, 60, 0), 1);
  EXPECT_EQ(gfx_display_width(), 1280);
  EXPECT_EQ(gfx_display_height(), 768);
  gfx_set_color(255, 0, 0);
  gfx_draw_rect(600, 300, 64, 32);
  ASSERT_EQ(headless_pending_draws().size(), 1u);
  EXPECT_EQ(headless_pending_draws()[0].x, 600.0f);
  EXPECT_EQ(gfx_read_framebuffer().size(), 1u);
  EXPECT_EQ(headless_read_pixel(610, 310), 0u);

  // headless_init turns pixels back on, so the reopened framebuffer has all 1280 * 768 entries.
  headless_init();  // pixels again
  ASSERT_EQ(gfx_open_display(1280, 768, 0, 60, 0), 1);
  EXPECT_EQ(gfx_read_framebuffer().size(), 1280u * 768u);
}

TEST_F(DisplayTest, ClearFillsBlack) {
  ASSERT_EQ(gfx_open_display(64, 32, 0, 60, 0), 1);
  gfx_set_color(255, 0, 0);
  gfx_draw_rect(0, 0, 64, 32);
  gfx_clear_screen();
  // Clear writes opaque black over the red rect; x 64 is past the last column of the 64 wide
  // display, so that read returns 0, not opaque black.
  EXPECT_EQ(headless_read_pixel(5, 5), 0xFF000000u);
  EXPECT_EQ(headless_read_pixel(64, 0), 0u) << "outside";
}

}  // namespace
