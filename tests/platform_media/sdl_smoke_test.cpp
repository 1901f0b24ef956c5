// The SDL backend itself, on SDL's dummy video driver: a window opens with
// the title, draws through its renderer, reads back and closes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/media/box_input.h"
#include "platform/message_box.h"

#include <SDL.h>

namespace {

class SdlSmokeTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    gfx_use_sdl_backend();
  }
  void TearDown() override { gfx_close_display(); }
};

TEST_F(SdlSmokeTest, WindowOpensDrawsAndCloses) {
  gAppTitle = "Glimmerhold";
  EXPECT_FALSE(gfx_backend_is_headless());
  ASSERT_EQ(gfx_open_display(320, 200, 0, 60, 0), 1);
  EXPECT_EQ(gfx_display_width(), 320);
  EXPECT_EQ(gfx_display_height(), 200);
  EXPECT_NE(sys_focus_window(), 0);
  gfx_clear_screen();
  gfx_set_color(0, 255, 0);
  gfx_draw_rect(10, 10, 5, 5);
  gfx_set_color(255, 255, 255);
  const std::vector<uint32_t> fb = gfx_read_framebuffer();
  ASSERT_EQ(fb.size(), 320u * 200u);
  EXPECT_EQ(fb[12 * 320 + 12], 0xFF00FF00u);
  EXPECT_EQ(fb[0], 0xFF000000u);
  gfx_flip(-1);
  EXPECT_EQ(inp_app_terminate_requested(), 0);
  gfx_close_display();
  EXPECT_EQ(gfx_display_open(), 0);
}

// An error box is the open window's child, so that a click on the game
// cannot raise the window over it; before the display opens (the start-up
// refusals) and after it closes it has no parent.
TEST_F(SdlSmokeTest, AnErrorBoxIsGivenTheOpenWindow) {
  std::vector<bool> onWindow;
  sys_set_error_box_hook([&](const std::string&, const std::string&, bool parent) { onWindow.push_back(parent); });
  sys_show_error_box("Glimmerhold", "before");
  ASSERT_EQ(gfx_open_display(320, 200, 0, 60, 0), 1);
  sys_show_error_box("Glimmerhold", "open");
  gfx_close_display();
  sys_show_error_box("Glimmerhold", "after");
  sys_set_error_box_hook(nullptr);
  EXPECT_EQ(onWindow, (std::vector<bool>{false, true, false}));
}

// After a box, what the window got while it waited is dropped: presses and a
// click on the close button; releases and the other window events stay.
TEST_F(SdlSmokeTest, WhatTheWindowGotWhileABoxWaitedIsDroppedButReleases) {
  ASSERT_EQ(gfx_open_display(320, 200, 0, 60, 0), 1);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  const auto push = [](Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) e.window.event = windowEvent;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  };
  push(SDL_MOUSEBUTTONDOWN);
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  push(SDL_KEYDOWN);
  push(SDL_TEXTINPUT);
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
  push(SDL_QUIT);
  push(SDL_MOUSEBUTTONUP);
  push(SDL_KEYUP);
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  media_drop_input_meant_for_a_box();
  std::vector<std::pair<Uint32, int>> left;
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (e.type != SDL_WINDOWEVENT || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
        e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_CLOSE)
      left.emplace_back(e.type, e.type == SDL_WINDOWEVENT ? e.window.event : 0);
  const std::vector<std::pair<Uint32, int>> kept = {{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST},
                                                    {SDL_MOUSEBUTTONUP, 0},
                                                    {SDL_KEYUP, 0},
                                                    {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED}};
  EXPECT_EQ(left, kept);
}

// The dummy driver's desktop is 1024x768: the 1280-wide layout would be
// shrunk there, the 1024-wide one is shown 1:1.
TEST_F(SdlSmokeTest, DesktopFullScreenOffersTheSizesTheDesktopHolds) {
  const struct {
    int width, height, depth, offered;
  } cases[] = {
      {1280, 768, 32, 0}, {1024, 768, 32, 1}, {1024, 768, 24, 1}, {1024, 769, 32, 0}, {1025, 768, 32, 0},
      {800, 600, 32, 1},  {0, 0, 32, 1},      {0, 768, 0, 1},     {1024, 768, 16, 0}, {-1, 768, 32, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gfx_graphics_mode_exists(c.width, c.height, c.depth, 0), c.offered)
        << c.width << "x" << c.height << "x" << c.depth;
  ASSERT_EQ(gfx_open_display(1024, 768, 32, 60, 0), 1);
  EXPECT_EQ(gfx_display_width(), 1024) << "the logical size";
}

// Events as the window system would send them, through the backend's
// translation into the input state machine.
TEST_F(SdlSmokeTest, WindowEventsReachTheInputQueries) {
  ASSERT_EQ(gfx_open_display(320, 200, 0, 60, 0), 1);
  inp_flush_mouse();
  inp_flush_keys();
  (void)inp_app_terminate_requested();
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 40;
  e.motion.y = 30;
  SDL_PushEvent(&e);
  e = SDL_Event{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 41;
  e.button.y = 31;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
  e = SDL_Event{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_RETURN;
  SDL_PushEvent(&e);
  e.key.repeat = 1;
  SDL_PushEvent(&e);
  e = SDL_Event{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "q", sizeof e.text.text);
  SDL_PushEvent(&e);
  e = SDL_Event{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&e);
  gfx_flip(-1);
  EXPECT_EQ(inp_mouse_x(), 41);
  EXPECT_EQ(inp_mouse_y(), 31);
  EXPECT_EQ(inp_mouse_down(1), 1);
  EXPECT_EQ(inp_key_presses(13), 1) << "the auto-repeat is no press";
  EXPECT_EQ(inp_key_down(13), 1);
  EXPECT_EQ(inp_get_char(), 'q');
  EXPECT_EQ(sys_active_window(), 0);
  EXPECT_EQ(inp_app_terminate_requested(), 1);
  gfx_flip(-1);
  EXPECT_EQ(inp_mouse_down(1), 0) << "the quick click's release came one frame later";
}

}  // namespace
