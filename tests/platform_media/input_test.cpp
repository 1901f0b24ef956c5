// The input state machine through scripted events: held buttons, quick
// clicks, flushes, dropped presses, keys, typed characters, the close request
// and focus.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "media_fixture.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

namespace {

class InputTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_EQ(gfx_open_display(1280, 768, 0, 60, 0), 1);
  }
  void frame() { gfx_flip(-1); }
};

TEST_F(InputTest, ScriptedInputWaitsForTheNextDrain) {
  headless_move_mouse(300, 200);
  headless_press(kMouseLeft);
  EXPECT_EQ(inp_mouse_x(), 0);
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
  frame();
  EXPECT_EQ(inp_mouse_x(), 300);
  EXPECT_EQ(inp_mouse_y(), 200);
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 1);
}

TEST_F(InputTest, PressIsHeldEveryFrameUntilRelease) {
  headless_press(kMouseLeft);
  for (int i = 0; i < 3; ++i) {
    frame();
    EXPECT_EQ(inp_mouse_down(kMouseLeft), 1) << "frame " << i;
  }
  headless_release(kMouseLeft);
  frame();
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
}

TEST_F(InputTest, QuickClickIsSeenForExactlyOneFrame) {
  headless_click_at(50, 60);  // press and release arrive in one drain
  frame();
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 1);
  EXPECT_EQ(inp_mouse_x(), 50);
  frame();
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
}

TEST_F(InputTest, DoubleClickInOneDrainGivesTwoPresses) {
  headless_click(kMouseLeft);
  headless_click(kMouseLeft);
  int seen = 0;
  int previous = 0;
  for (int i = 0; i < 6; ++i) {
    frame();
    const int now = inp_mouse_down(kMouseLeft);
    if (now && !previous) ++seen;
    previous = now;
  }
  EXPECT_EQ(seen, 2);
}

// What each frame shows of the pointer: the left button and the position.
struct PointerFrame {
  int down, x, y;
};
struct PointerCase {
  const char* name;
  void (*script)();
  std::vector<PointerFrame> frames;
};

// Input that piles up in one drain (a frame that took long, a stopped
// process): each press and release is seen where it happened.
TEST_F(InputTest, PressesInOneDrainAreSeenWhereTheyHappened) {
  const PointerCase cases[] = {
      {"a click, then the pointer moved away",
       [] {
         headless_click_at(50, 60);
         headless_move_mouse(900, 700);
       },
       {{1, 50, 60}, {0, 900, 700}}},
      {"clicks at two places",
       [] {
         headless_click_at(50, 60);
         headless_click_at(500, 400);
       },
       {{1, 50, 60}, {0, 500, 400}, {1, 500, 400}, {0, 500, 400}}},
      {"a press, a drag and its release",
       [] {
         headless_move_mouse(10, 10);
         headless_press(kMouseLeft);
         headless_move_mouse(20, 30);
         headless_release(kMouseLeft);
         headless_move_mouse(40, 50);
       },
       {{1, 20, 30}, {0, 40, 50}}},
  };
  for (const PointerCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.script();
    for (size_t i = 0; i < c.frames.size(); ++i) {
      SCOPED_TRACE(i);
      frame();
      EXPECT_EQ(inp_mouse_down(kMouseLeft), c.frames[i].down);
      EXPECT_EQ(inp_mouse_x(), c.frames[i].x);
      EXPECT_EQ(inp_mouse_y(), c.frames[i].y);
    }
    frame();
  }
}

TEST_F(InputTest, FlushForgetsTheHeldButtonUntilTheNextPress) {
  headless_move_mouse(10, 20);
  headless_press(kMouseLeft);
  frame();
  inp_flush_mouse();
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
  EXPECT_EQ(inp_mouse_x(), 10);  // the position is kept
  frame();
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0) << "still held, but flushed";
  headless_release(kMouseLeft);
  headless_press(kMouseLeft);
  frame();  // the release; the new press waits one drain
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
  frame();
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 1);
}

TEST_F(InputTest, FlushedQuickClickDoesNotComeBack) {
  headless_click(kMouseLeft);
  frame();
  ASSERT_EQ(inp_mouse_down(kMouseLeft), 1);
  inp_flush_mouse();
  frame();  // the held-back release arrives
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
}

// Dropped: the held button, the rest of a double click that the drain held
// back and a press the window system still holds. The other events come, in
// their order, at the next drain, and a press made afterwards is seen.
TEST_F(InputTest, DroppedPressesNeverArriveButTheOtherEventsDo) {
  headless_move_mouse(10, 20);
  headless_click(kMouseLeft);
  headless_click(kMouseLeft);  // waits: a button changes once per drain
  frame();
  ASSERT_EQ(inp_mouse_down(kMouseLeft), 1);
  headless_move_mouse(30, 40);
  headless_press(kMouseRight);
  headless_key_press('A');
  headless_type_text("b");
  headless_request_close();
  inp_drop_presses([](int, int) { return true; });
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
  EXPECT_EQ(inp_mouse_x(), 10);
  EXPECT_EQ(inp_key_down('A'), 0);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    frame();
    EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
    EXPECT_EQ(inp_mouse_down(kMouseRight), 0);
    EXPECT_EQ(inp_mouse_x(), 30);
    EXPECT_EQ(inp_mouse_y(), 40);
  }
  EXPECT_EQ(inp_key_down('A'), 1);
  EXPECT_EQ(inp_key_presses('A'), 1);
  EXPECT_EQ(inp_get_char(), 'b');
  EXPECT_EQ(inp_app_terminate_requested(), 1);
  headless_click(kMouseLeft);
  frame();
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 1);
}

// Only presses made on the given points are dropped, each with its release
// wherever that comes; a press elsewhere, waiting behind them or not, comes.
TEST_F(InputTest, OnlyPressesOnTheGivenPointsAreDropped) {
  const auto onTheLeft = [](int x, int) { return x < 100; };
  headless_move_mouse(10, 20);
  headless_click(kMouseLeft);
  frame();
  ASSERT_EQ(inp_mouse_down(kMouseLeft), 1);
  headless_click_at(50, 20);   // held back behind the release: dropped
  headless_click_at(200, 20);  // kept
  headless_move_mouse(20, 20);
  headless_press(kMouseRight);  // dropped, and its release on the right too
  headless_move_mouse(300, 20);
  headless_release(kMouseRight);
  inp_drop_presses(onTheLeft);
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
  std::vector<std::pair<int, int>> seen;  // (x, button) of each frame's press
  for (int i = 0; i < 6; ++i) {
    frame();
    for (int button : {kMouseLeft, kMouseRight})
      if (inp_mouse_down(button)) seen.emplace_back(inp_mouse_x(), button);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{200, kMouseLeft}}));
  EXPECT_EQ(inp_mouse_x(), 300);
}

TEST_F(InputTest, ButtonsAreIndependentAndOutOfRangeReadsZero) {
  headless_press(kMouseRight);
  frame();
  EXPECT_EQ(inp_mouse_down(kMouseLeft), 0);
  EXPECT_EQ(inp_mouse_down(kMouseRight), 1);
  EXPECT_EQ(inp_mouse_down(0), 0);
  EXPECT_EQ(inp_mouse_down(4), 0);
  EXPECT_EQ(inp_mouse_down(-1), 0);
}

TEST_F(InputTest, KeyPressesCountUntilQueried) {
  headless_key_tap(kVkBack);
  headless_key_tap(kVkBack);
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(inp_key_presses(kVkBack), 2);
  EXPECT_EQ(inp_key_presses(kVkBack), 0) << "the query resets the count";
  EXPECT_EQ(inp_key_presses(kVkReturn), 0);
}

TEST_F(InputTest, KeyIsHeldFromPressToReleaseOrFlush) {
  headless_key_press(kVkEscape);
  frame();
  EXPECT_EQ(inp_key_down(kVkEscape), 1);
  frame();
  EXPECT_EQ(inp_key_down(kVkEscape), 1);
  inp_flush_keys();
  EXPECT_EQ(inp_key_down(kVkEscape), 0);
  headless_key_release(kVkEscape);
  headless_key_press(kVkEscape);
  frame();
  frame();
  EXPECT_EQ(inp_key_down(kVkEscape), 1);
  EXPECT_EQ(inp_key_presses(kVkEscape), 1) << "the flush dropped the first press";
  EXPECT_EQ(inp_key_down(300), 0);
  EXPECT_EQ(inp_key_presses(-5), 0);
}

TEST_F(InputTest, QuickKeyTapIsHeldForOneFrame) {
  headless_key_tap(kVkSpace);
  frame();
  EXPECT_EQ(inp_key_down(kVkSpace), 1);
  frame();
  EXPECT_EQ(inp_key_down(kVkSpace), 0);
  EXPECT_EQ(inp_key_presses(kVkSpace), 1);
}

TEST_F(InputTest, TypedCharactersQueueInOrder) {
  headless_type_text("Ab");
  headless_type_text("\xC3\xA4");  // a-umlaut: one code point
  frame();
  EXPECT_EQ(inp_get_char(), 'A');
  EXPECT_EQ(inp_get_char(), 'b');
  EXPECT_EQ(inp_get_char(), 0xE4);
  EXPECT_EQ(inp_get_char(), 0);
}

TEST_F(InputTest, FlushKeysEmptiesTheQueueAndCounts) {
  headless_type_text("xyz");
  headless_key_tap(kVkReturn);
  frame();
  inp_flush_keys();
  EXPECT_EQ(inp_get_char(), 0);
  EXPECT_EQ(inp_key_presses(kVkReturn), 0);
  frame();  // the held-back release changes nothing
  EXPECT_EQ(inp_key_presses(kVkReturn), 0);
}

TEST_F(InputTest, CloseRequestStaysUntilReadAndReadingClearsIt) {
  headless_request_close();
  EXPECT_EQ(inp_app_terminate_requested(), 0);
  frame();
  frame();
  EXPECT_EQ(inp_app_terminate_requested(), 1);
  EXPECT_EQ(inp_app_terminate_requested(), 0);
}

TEST_F(InputTest, FocusChangesAtTheDrain) {
  const intptr_t window = sys_focus_window();
  ASSERT_NE(window, 0);
  EXPECT_EQ(sys_active_window(), window);
  headless_set_focus(false);
  EXPECT_EQ(sys_active_window(), window);
  frame();
  EXPECT_EQ(sys_active_window(), 0);
  EXPECT_EQ(sys_focus_window(), window) << "the focus window is the game window regardless";
  headless_set_focus(true);
  frame();
  EXPECT_EQ(sys_active_window(), window);
}

TEST_F(InputTest, ClickAtLayoutPointSubtractsTheOffsetOfANarrowDisplay) {
  ASSERT_EQ(gfx_open_display(1024, 768, 32, 60, 0), 1);
  headless_click_layout(640, 300);
  frame();
  EXPECT_EQ(inp_mouse_x(), 512);
  EXPECT_EQ(inp_mouse_y(), 300);
}

struct KeyCase {
  SDL_Keycode key;
  int32_t vk;
};

TEST(SdlKeys, MapToWindowsVirtualKeyCodes) {
  const KeyCase cases[] = {
      {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32}, {SDLK_BACKSPACE, 8}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
      {SDLK_a, 'A'},     {SDLK_z, 'Z'},    {SDLK_0, '0'},       {SDLK_9, '9'},     {SDLK_F1, 0},
      {SDLK_LSHIFT, 0},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(sdl_key_to_vk(c.key), c.vk) << SDL_GetKeyName(c.key);
}

}  // namespace
