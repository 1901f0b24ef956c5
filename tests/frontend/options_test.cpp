// The options screen: the volume sliders, OK, and the switch between window
// and full screen.

#include <filesystem>

#include "menu_fixture.h"
#include "state/display_mode.h"
#include "support/error_box_watch.h"

namespace {
class OptionsTest : public MenuTest {
protected:
  void SetUp() override {
    MenuTest::SetUp();
    writeUserFile("profiles.txt", "Anna\r\n");
    startMenuAfterLogos();
    gSounds->loadMenuMusic();
    gSounds->playMusicOnChannel(0);
    gMenuScreen = kMenuOptions;
  }
  // A press held in a slider band at layout x, then released.
  void slide(int32_t x, int32_t y) {
    headless_move_mouse(x - gScreenOffsetX, y);
    headless_press(kMouseLeft);
    frames(2);
    headless_release(kMouseLeft);
    frames(12);
  }
  float lastMusicVolume() const {
    float volume = -1.0f;
    for (const SndLogEntry& e : snd_log())
      if (e.call == "volume" && e.channel == gSounds->channelMusic->Id()) volume = e.value;
    return volume;
  }
};

TEST_F(OptionsTest, TheSlidersGiveLevelsZeroToNine) {
  struct Case {
    int32_t x, level;
  };
  for (const Case& c : {Case{515, 0}, Case{536, 0}, Case{537, 1}, Case{627, 4}, Case{740, 9}}) {
    slide(c.x, 290);
    EXPECT_EQ(gSettings->audioVolumeMusic, c.level) << c.x;
    EXPECT_FLOAT_EQ(lastMusicVolume(), static_cast<float>(c.level) / 10.0f) << c.x;
    slide(c.x, 370);
    EXPECT_EQ(gSettings->audioVolumeEffects, c.level) << c.x;
  }
  // On the narrow display the band is shifted with everything else.
  gScreenOffsetX = 128;
  slide(740, 290);
  EXPECT_EQ(gSettings->audioVolumeMusic, 9);
  slide(514, 290);  // the band's left bound: outside
  EXPECT_EQ(gSettings->audioVolumeMusic, 9);
}

TEST_F(OptionsTest, OkStoresTheLevelsAndReturns) {
  slide(627, 290);
  slide(537, 370);
  EXPECT_EQ(readUserFile("settings.txt"), "1\r\n8\r\n6\r\n");  // not before OK
  clickLayout(640, 575);
  EXPECT_EQ(gMenuScreen, kMenuMain);
  EXPECT_EQ(readUserFile("settings.txt"), "0\r\n4\r\n1\r\n");
}

// A settings file that cannot be replaced (a folder stands in its place):
// OK still returns to the main menu, keeps the levels for this run and says
// that they were not saved, every time.
TEST_F(OptionsTest, OkSaysWhenTheSettingsCannotBeSaved) {
  const std::string file = gSettings->settingsFilePath();
  std::filesystem::remove(file);
  std::filesystem::create_directories(file + "/x");
  for (const int32_t x : {627, 537}) {
    SCOPED_TRACE(x);
    gMenuScreen = kMenuOptions;
    printed.clear();
    slide(x, 290);
    clickLayout(640, 575);
    EXPECT_EQ(gMenuScreen, kMenuMain);
    EXPECT_EQ(gSettings->audioVolumeMusic, x == 627 ? 4 : 1);
    EXPECT_TRUE(printedLine("settings not saved: " + file));
    EXPECT_TRUE(std::filesystem::is_directory(file + "/x"));
  }
}

TEST_F(OptionsTest, TheKnobsAndTheCheckBoxShowTheSettings) {
  gSettings->audioVolumeMusic = 9;
  gSettings->audioVolumeEffects = 3;
  gSettings->videoFullscreen = 1;
  headless_move_mouse(600, 290);
  frames(2);
  const DrawCall* over = drawnPicture("slide2.png");
  const DrawCall* plain = drawnPicture("slide.png");
  ASSERT_NE(over, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(std::make_pair(over->x, over->y), std::make_pair(514.0f + 9 * 22.7f, 257.0f));
  EXPECT_EQ(std::make_pair(plain->x, plain->y), std::make_pair(514.0f + 3 * 22.7f, 335.0f));
  ASSERT_NE(drawnPicture("checkbox3.png"), nullptr);
  EXPECT_EQ(drawnPicture("checkbox3.png")->x, 659.0f);
  EXPECT_EQ(drawnPicture("checkboxOver.png"), nullptr);
}

TEST_F(OptionsTest, TheCheckBoxSwitchesBetweenWindowAndFullScreen) {
  const intptr_t window = gFocusWindow;
  clickLayout(600, 450);
  EXPECT_EQ(gSettings->videoFullscreen, 1);
  EXPECT_TRUE(headless_display_fullscreen());
  EXPECT_EQ(gfx_display_width(), 1280);
  EXPECT_EQ(gScreenOffsetX, 0);
  EXPECT_NE(gFocusWindow, window);
  EXPECT_EQ(gFocusWindow, sys_focus_window());
  // The pictures loaded before are drawn on the new display.
  frame();
  ASSERT_NE(drawnPicture("options_447_82.png"), nullptr);
  EXPECT_TRUE(drawnPicture("options_447_82.png")->drawn);
  EXPECT_EQ(headless_read_pixel(446 + 2, 81 + 2), 0xFF000000u | (menu->imageMenuWindow[2]->FramePixels(0)[0] & 0xFFFFFFu));

  clickLayout(600, 450);
  EXPECT_EQ(gSettings->videoFullscreen, 0);
  EXPECT_FALSE(headless_display_fullscreen());
  EXPECT_EQ(gfx_display_width(), 1280);
  EXPECT_EQ(gFocusWindow, sys_focus_window());
  EXPECT_EQ(readUserFile("settings.txt"), "1\r\n8\r\n6\r\n");  // stored only by OK
}

TEST_F(OptionsTest, WithoutTheWideModeFullScreenIsTheNarrowOne) {
  headless_set_modes({{1024, 768, 32, 60}});
  clickLayout(600, 450);
  EXPECT_EQ(gSettings->videoFullscreen, 1);
  EXPECT_EQ(gfx_display_width(), 1024);
  EXPECT_EQ(gScreenOffsetX, 128);
  // The check box is now further left; y stays.
  clickLayout(600, 450);
  EXPECT_EQ(gSettings->videoFullscreen, 0);
  EXPECT_EQ(gScreenOffsetX, 0);
}

TEST_F(OptionsTest, AModeThatDoesNotOpenKeepsTheDisplayAndTheSetting) {
  openDisplayMode(kWindow1280);
  headless_set_open_filter([](const HeadlessMode& mode) { return mode.depth == 0; });
  clickLayout(600, 450);
  EXPECT_EQ(gSettings->videoFullscreen, 0);
  EXPECT_EQ(gfx_display_open(), 1);
  EXPECT_FALSE(headless_display_fullscreen());
  EXPECT_TRUE(printedLine("display mode not opened: 1280x768 full screen"));
  clickLayout(640, 575);  // the menu goes on
  EXPECT_EQ(gMenuScreen, kMenuMain);
}

// When neither mode opens again, the reason is on standard error, once,
// before the box waits for OK.
TEST_F(OptionsTest, WhenNoModeOpensTheLineIsWrittenBeforeTheBoxShows) {
  const std::string reason = "No display could be opened, neither full screen nor a window.";
  openDisplayMode(kWindow1280);
  headless_set_open_filter([](const HeadlessMode&) { return false; });
  ErrorBoxWatch watch;
  testing::internal::CaptureStderr();
  int status = -1;
  try {
    clickLayout(600, 450);
  } catch (const ExitRequested& e) {
    status = e.status;
  }
  const std::string after = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  ASSERT_EQ(watch.boxes.size(), 1u);
  EXPECT_EQ(watch.boxes[0].text, reason);
  EXPECT_EQ(watch.boxes[0].errBefore, reason + "\n");
  EXPECT_EQ(after, "");
  EXPECT_TRUE(printedLine("display mode not opened: 1280x768 full screen"));
}
}  // namespace
