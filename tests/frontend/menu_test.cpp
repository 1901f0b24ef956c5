// The screen machine: the logos, the buttons and their delayed actions, the
// play button, the exit, and what each screen draws.

#include "menu_fixture.h"

namespace {

// For each list: the first logo is drawn, a click where Play would be is ignored, and the second
// logo follows after about three seconds. After the second logo the menu opens on the screen the
// list decides: name entry unless the list yields a valid name. buttonPressed still kNothing shows
// that the early click was dropped.
TEST_F(MenuTest, TheLogosShowThreeSecondsEachAndIgnoreClicks) {
  struct Case {
    const char* name;
    const char* list;  // nullptr: no profile list
    int32_t screenAfter;
  };
  for (const Case& c : {Case{"no list", nullptr, kMenuNameEntry}, Case{"a list", "Anna\r\n", kMenuMain},
                        Case{"a list without a valid name", "../x\r\n", kMenuNameEntry}}) {
    SCOPED_TRACE(c.name);
    // The list from the previous case is removed, so the case without a list really has none.
    std::filesystem::remove(userFile("profiles.txt"));
    if (c.list) writeUserFile("profiles.txt", c.list);
    // Clears the name loaded in the previous case, so each case starts without a current profile.
    gProfile->playerName.clear();
    startMenu();
    frames(2);
    ASSERT_FALSE(headless_frame_draws().empty());
    EXPECT_EQ(headless_frame_draws().at(0).image, "logo.jpg");
    headless_click_layout(350, 420);  // Play, were the menu open
    // 182 frames of 16 ms, together with the two before, come to about 2.94 s, which is still
    // before the first logo ends. The 20 frames after (320 ms) take the time past three seconds.
    for (int ms = 0; ms < 2900; ms += kFrameMs) frame();
    EXPECT_EQ(menu->logoStatus, 0);
    frames(20);
    EXPECT_EQ(menu->logoStatus, 1);
    frame();
    ASSERT_FALSE(headless_frame_draws().empty());
    EXPECT_EQ(headless_frame_draws().at(0).image, "tesmarlogo.jpg");
    for (int ms = 0; ms < 2700; ms += kFrameMs) frame();
    EXPECT_EQ(gGameState, kStateLogos);
    frames(20);
    EXPECT_EQ(gGameState, kStateMenu);
    EXPECT_EQ(gMenuScreen, c.screenAfter);
    EXPECT_EQ(menu->buttonPressed, kNothing);
  }
}

// A close request made during the logos is held until they end: after 6.5 s, which covers both
// logos, the menu opens on the exit confirmation instead of the main screen.
TEST_F(MenuTest, TheCloseButtonDuringTheLogosOpensTheExitConfirmation) {
  writeUserFile("profiles.txt", "Anna\r\n");
  startMenu();
  headless_request_close();
  for (int ms = 0; ms < 6500; ms += kFrameMs) frame();
  EXPECT_EQ(gGameState, kStateMenu);
  EXPECT_EQ(gMenuScreen, kMenuExit);
}

// With a profile present and no save, play leads to the difficulty screen. Reaching that screen
// shows that the play slot, the later of the two, took the click.
TEST_F(MenuTest, WhereTheMainButtonsOverlapTheLaterOneActs) {
  writeUserFile("profiles.txt", "Anna\r\n");
  startMenuAfterLogos();
  clickLayout(350, 400);  // inside both profiles (272..412) and play (351..488)
  EXPECT_EQ(gMenuScreen, kMenuDifficulty);
}

// While the button is held over exit, buttonPressed is set but the action does not fire.
TEST_F(MenuTest, TheActionWaitsWhileTheButtonIsHeldOverIt) {
  writeUserFile("profiles.txt", "Anna\r\n");
  startMenuAfterLogos();
  // Held over exit for a second: nothing yet.
  headless_move_mouse(350, 620);
  headless_press(kMouseLeft);
  frames(60);
  EXPECT_EQ(gMenuScreen, kMenuMain);
  EXPECT_EQ(menu->buttonPressed, kButtonExit);
  // Slid off while still held: exit fires 100 ms after it was last seen.
  headless_move_mouse(900, 100);
  // After the mouse slides off, 4 frames (64 ms) are not enough to fire the action. Six more (160
  // ms in all) pass the 100 ms, and exit fires with one click. Releasing the button later neither
  // fires it again nor clicks again.
  frames(4);
  EXPECT_EQ(gMenuScreen, kMenuMain);
  frames(6);
  EXPECT_EQ(gMenuScreen, kMenuExit);
  EXPECT_EQ(clickSounds(), 1);
  headless_release(kMouseLeft);
  frames(12);
  EXPECT_EQ(gMenuScreen, kMenuExit);
  EXPECT_EQ(clickSounds(), 1);
}

// checkpoint kNothing means no difficulty is chosen, so start only plays its click. Once the hard
// row is chosen, start answers with a new game at difficulty 1.
TEST_F(MenuTest, StartWithoutADifficultyOnlyClicks) {
  writeUserFile("profiles.txt", "Anna\r\n");
  startMenuAfterLogos();
  gMenuScreen = kMenuDifficulty;
  menu->checkpoint = kNothing;
  clickLayout(638, 576);
  EXPECT_EQ(gMenuScreen, kMenuDifficulty);
  EXPECT_EQ(lastResponse, kResponseNone);
  EXPECT_EQ(clickSounds(), 1);

  // y 440 lies in the hard row (382..501), which sets checkpoint to 1.
  clickLayout(640, 440);  // the hard row
  EXPECT_EQ(menu->checkpoint, 1);
  clickLayout(638, 576);
  EXPECT_EQ(lastResponse, kResponseNewGame);
  EXPECT_EQ(gGameLogic->dificulty, 1);
}

// The clicks are given in window coordinates. With the offset of 128, each one is the layout x
// minus 128, while y stays as laid out.
TEST_F(MenuTest, OnTheNarrowDisplayOnlyXIsShifted) {
  writeUserFile("profiles.txt", "Anna\r\n");
  startMenuAfterLogos();
  gScreenOffsetX = 128;
  headless_click_at(150 - 128 + 5, 640);  // exit: 5 pixels inside its left edge
  frames(12);
  EXPECT_EQ(gMenuScreen, kMenuExit);
  headless_click_at(484 - 128 - 1, 300);  // one pixel left of yes: nothing
  frames(12);
  EXPECT_EQ(gMenuScreen, kMenuExit);
  headless_click_at(670 - 128 + 1, 284 + 1);  // no, at its top-left corner
  frames(12);
  EXPECT_EQ(gMenuScreen, kMenuMain);
}

// Play continues only when the save is a regular file. A folder of the same name is treated like
// no save: the response stays none and the difficulty screen opens. The printed line also reports
// whether the save was found.
TEST_F(MenuTest, PlayContinuesOnlyARegularSaveFile) {
  struct Case {
    const char* name;
    bool folder;  // a folder named like the save
    bool file;
    int32_t response, screen;
  };
  for (const Case& c : {Case{"no save", false, false, kResponseNone, kMenuDifficulty},
                        Case{"a save", false, true, kResponseContinue, kMenuMain},
                        Case{"a folder of that name", true, false, kResponseNone, kMenuDifficulty}}) {
    SCOPED_TRACE(c.name);
    // remove_all clears either kind left by the previous case, a file or a folder.
    std::filesystem::remove_all(userFile("saveAnna.bmo"));
    if (c.file) writeUserFile("saveAnna.bmo", "a save");
    if (c.folder) std::filesystem::create_directories(userFile("saveAnna.bmo"));
    writeUserFile("profiles.txt", "Anna\r\n");
    startMenuAfterLogos();
    lastResponse = kResponseNone;
    clickLayout(350, 400);
    EXPECT_EQ(lastResponse, c.response);
    EXPECT_EQ(gMenuScreen, c.screen);
    EXPECT_TRUE(printedLine(c.file ? "am gasit fisierul salvare" : "nu am gasit fisierul salvare"));
  }
}

// After saveRefused, play no longer offers the same save and leads to the difficulty screen,
// without touching the file. Once the file is rewritten with other bytes, play answers with
// continue again.
TEST_F(MenuTest, ARefusedSaveIsNotOfferedAgainUntilItChanges) {
  writeUserFile("profiles.txt", "Anna\r\n");
  writeUserFile("saveAnna.bmo", "damaged");
  startMenuAfterLogos();
  clickLayout(350, 400);
  ASSERT_EQ(lastResponse, kResponseContinue);
  menu->saveRefused();  // what the controller does when the save does not load
  lastResponse = kResponseNone;
  clickLayout(350, 400);
  EXPECT_EQ(lastResponse, kResponseNone);
  EXPECT_EQ(gMenuScreen, kMenuDifficulty);
  EXPECT_EQ(readUserFile("saveAnna.bmo"), "damaged");  // untouched

  // The refused click left the difficulty screen open, so the main screen is restored before play
  // is clicked again.
  gMenuScreen = kMenuMain;
  writeUserFile("saveAnna.bmo", "a new save");
  clickLayout(350, 400);
  EXPECT_EQ(lastResponse, kResponseContinue);
}

// An empty list leaves no current profile, so play opens the name entry instead of answering.
TEST_F(MenuTest, PlayWithoutACurrentProfileOpensTheNameEntry) {
  writeUserFile("profiles.txt", "");
  startMenuAfterLogos();
  gMenuScreen = kMenuMain;
  ASSERT_TRUE(gProfile->playerName.empty());
  clickLayout(350, 400);
  EXPECT_EQ(gMenuScreen, kMenuNameEntry);
  EXPECT_EQ(lastResponse, kResponseNone);
}

// A close request from each of these screens opens the exit confirmation, and "no" returns to the
// main screen. "Yes" ends the program by throwing ExitRequested with status 0, so the frames run
// inside try, and the display must be closed afterwards.
TEST_F(MenuTest, TheCloseButtonAsksFromAnyScreenAndYesEndsTheProgram) {
  writeUserFile("profiles.txt", "Anna\r\n");
  startMenuAfterLogos();
  for (const int32_t screen : {kMenuMain, kMenuOptions, kMenuNameEntry, kMenuDelete}) {
    gMenuScreen = screen;
    headless_request_close();
    frames(2);
    EXPECT_EQ(gMenuScreen, kMenuExit) << screen;
  }
  clickLayout(730, 310);  // no
  EXPECT_EQ(gMenuScreen, kMenuMain);
  clickLayout(350, 650);  // exit
  ASSERT_EQ(gMenuScreen, kMenuExit);
  headless_click_layout(540, 310);  // yes
  int status = -1;
  try {
    frames(12);
  } catch (const ExitRequested& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(gfx_display_open(), 0);
}

// Each of the five clicks plays its own click sound, so the count reaches exactly 5.
TEST_F(MenuTest, ScreensLeadToEachOtherAndBack) {
  writeUserFile("profiles.txt", "Anna\r\n");
  startMenuAfterLogos();
  clickLayout(350, 500);  // options
  EXPECT_EQ(gMenuScreen, kMenuOptions);
  clickLayout(640, 575);  // OK
  EXPECT_EQ(gMenuScreen, kMenuMain);
  clickLayout(350, 575);  // credits
  EXPECT_EQ(gMenuScreen, kMenuCredits);
  clickLayout(640, 575);  // back
  EXPECT_EQ(gMenuScreen, kMenuMain);
  clickLayout(350, 300);  // profiles
  EXPECT_EQ(gMenuScreen, kMenuProfiles);
  EXPECT_EQ(clickSounds(), 5);
}

// With 10 ms frames, a picture stays for 5 s before its fade starts. A fade of 40 steps of 0.025,
// one every 50 ms, takes 2 s or 200 frames. The 246 frames per stage leave a margin before the
// next picture (id 1) fades in. After the next stage the direction is -1 with the value at 1.0,
// and the second picture is drawn at x 751.
TEST_F(MenuTest, TheCharacterPicturesStayFadeAndFollowEachOther) {
  writeUserFile("profiles.txt", "Anna\r\n");
  startMenuAfterLogos();
  headless_set_frame_step_ms(10);
  const float start = static_cast<float>(sys_clock_ms());
  menu->bioStayOnScreenLastCheck = start;
  while (static_cast<float>(sys_clock_ms()) <= start + 5000.0f) frame();
  // One frame past the 5 s: the first picture has not started fading yet.
  frame();
  EXPECT_EQ(menu->bioFadeDirection, 0);
  EXPECT_EQ(menu->currentBioId, 0);
  // 40 steps of 0.025, one per 50 ms.
  for (int i = 0; i < 40 * 6 + 6; ++i) frame();
  EXPECT_EQ(menu->currentBioId, 1);
  EXPECT_EQ(menu->bioFadeDirection, 1);
  for (int i = 0; i < 40 * 6 + 6; ++i) frame();
  EXPECT_EQ(menu->bioFadeDirection, -1);
  EXPECT_EQ(menu->bioFadeValue, 1.0f);
  frame();
  ASSERT_NE(drawnPicture("liora.png"), nullptr);
  EXPECT_EQ(drawnPicture("liora.png")->x, 751.0f);

  // The cycle waits while another screen is shown.
  gMenuScreen = kMenuCredits;
  // 800 frames (8 s) on the credits screen neither turn the fade nor move the stay timer, so the
  // cycle resumes from where it stopped.
  const float before = menu->bioStayOnScreenLastCheck;
  for (int i = 0; i < 800; ++i) frame();
  EXPECT_EQ(menu->bioFadeDirection, -1);
  EXPECT_EQ(menu->bioStayOnScreenLastCheck, before);
}

// With the offset of 128, every main-menu picture is drawn 128 pixels further left: the background
// at -128, the logo at 58 - 128. The mouse is over both play and options, and only options (the
// later slot) is drawn highlighted. The player's name is centred on x 350 in white at y 278.
TEST_F(MenuTest, TheMainMenuDrawsItsPicturesAndThePlayerName) {
  writeUserFile("profiles.txt", "Anna\r\n");
  startMenuAfterLogos();
  gScreenOffsetX = 128;
  headless_move_mouse(350 - 128, 460);  // over play (and options)
  frames(2);
  const std::vector<DrawCall>& draws = headless_pending_draws();
  ASSERT_GE(draws.size(), 8u);
  EXPECT_EQ(draws[0].image, std::string(kMenuPictures) + "mainmenu.jpg");
  EXPECT_EQ(draws[0].x, -128.0f);
  EXPECT_EQ(draws[1].image, std::string(kMenuPictures) + "gameLogo.png");
  EXPECT_EQ(std::make_pair(draws[1].x, draws[1].y), std::make_pair(58.0f - 128.0f, 10.0f));
  EXPECT_NE(drawnPicture("2over.png"), nullptr);  // options is the later slot under the mouse
  EXPECT_EQ(drawnPicture("1over.png"), nullptr);
  EXPECT_NE(drawnPicture("1.png"), nullptr);
  const DrawCall* name = drawnText("Anna");
  ASSERT_NE(name, nullptr);
  gfx_set_image_font(menu->fontProfilesList);
  // The width is measured with the same font the list uses, so the expected x matches the
  // centring: 350 minus half the text width, minus the offset.
  EXPECT_EQ(name->x, static_cast<float>(350 - gfx_text_width("Anna") / 2 - 128));
  EXPECT_EQ(name->y, 278.0f);
  EXPECT_EQ(std::make_tuple(name->r, name->g, name->b), std::make_tuple(255, 255, 255));
}

// Each screen other than the main one draws its own panel at a fixed position and does not draw
// the game logo.
TEST_F(MenuTest, EachScreenShowsItsPanel) {
  writeUserFile("profiles.txt", "Anna\r\n");
  startMenuAfterLogos();
  struct Case {
    int32_t screen;
    const char* panel;
    float x, y;
  };
  for (const Case& c : {Case{kMenuProfiles, "profiles_446_82.png", 446, 82},
                        Case{kMenuDifficulty, "newGame_447_82.png", 446, 81},
                        Case{kMenuOptions, "options_447_82.png", 446, 81},
                        Case{kMenuCredits, "credits_447_82.png", 446, 82},
                        Case{kMenuExit, "exitGame_437_167.png", 437, 167},
                        Case{kMenuNameEntry, "newProfile_437_167.png", 437, 167},
                        Case{kMenuDelete, "deleteProfile_437_167.png", 437, 167}}) {
    gMenuScreen = c.screen;
    frame();
    frame();
    const DrawCall* panel = drawnPicture(c.panel);
    ASSERT_NE(panel, nullptr) << c.panel;
    EXPECT_EQ(std::make_pair(panel->x, panel->y), std::make_pair(c.x, c.y)) << c.panel;
    EXPECT_EQ(drawnPicture("gameLogo.png"), nullptr) << c.panel;
  }
}
}  // namespace
