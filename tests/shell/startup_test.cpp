// Start-up: Globals and its shared objects, the seed, the display-mode
// choice with its fallbacks, the first start, and the menu's set-up.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <sys/stat.h>

#include <gmock/gmock.h>

#include "frontend/menu.h"
#include "frontend/story.h"
#include "logic/game_logic.h"
#include "platform/exceptions.h"
#include "platform/gfx.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "shell/game.h"
#include "shell/globals.h"
#include "shell/startup.h"
#include "state/game_sounds.h"
#include "state/gui_object.h"
#include "state/profile.h"
#include "state/settings.h"
#include "shell_fixture.h"
#include "support/error_box_watch.h"
#include "support/odd_files.h"
#include "support/png_writer.h"
#include "support/sound_files.h"
#include "support/zip_writer.h"

namespace {
using StartupTest = ShellTest;

// gGlobalsMain filled in by hand is not the singleton: the first GetInstance builds its own
// object, and from then on GetInstance and Create both return that one pointer.
TEST_F(StartupTest, ASecondGlobalsAfterGetInstanceIsRefused) {
  gGlobalsMain = std::make_shared<Globals>();  // before any GetInstance: allowed
  const std::shared_ptr<Globals> instance = Globals::GetInstance();
  ASSERT_NE(instance, nullptr);
  EXPECT_NE(instance, gGlobalsMain);
  EXPECT_EQ(Globals::GetInstance(), instance);
  EXPECT_EQ(Globals::Create(), instance);
  // Constructing a Globals after GetInstance has to throw from the constructor, so reaching FAIL
  // means a second instance got through.
  try {
    Globals another;
    FAIL() << "a second instance was created";
  } catch (const TRuntimeException& e) {
    EXPECT_EQ(e.ToString(), "Cannot create multiple instances of Singleton Type");
  }
}

TEST_F(StartupTest, NouCreatesTheSharedObjects) {
  // nou is called on a temporary Globals, so the shared objects it creates must outlive that
  // object.
  Globals().nou();
  ASSERT_NE(gSettings, nullptr);
  EXPECT_EQ(gSettings->saveDataFolder, userFolder());
  // Settings still hold their constructed values here: full screen reads 0 until the settings file
  // is loaded.
  EXPECT_EQ(gSettings->videoFullscreen, 0);  // loadSettings comes later
  ASSERT_NE(gProfile, nullptr);
  EXPECT_EQ(gProfile->playerName, "");
  EXPECT_NE(gGameLogic, nullptr);
  ASSERT_NE(gSounds, nullptr);
  EXPECT_EQ(gSounds->channelMusic, nullptr);
  ASSERT_NE(gStory, nullptr);
  EXPECT_EQ(gStory->currentDialogID, -1);
  // Each slot is compared with every earlier one, so no two slots may share one object, and each
  // starts with an empty name and zero position, size and visibility.
  for (size_t i = 0; i < gGuiObjects.size(); ++i) {
    ASSERT_NE(gGuiObjects[i], nullptr);
    const TGuiObject& o = *gGuiObjects[i];
    EXPECT_EQ(std::tie(o.name, o.posX, o.posY, o.isVisible, o.width, o.height),
              std::make_tuple(std::string(), 0, 0, 0, 0, 0));
    for (size_t j = 0; j < i; ++j) EXPECT_NE(gGuiObjects[i], gGuiObjects[j]);
  }
}

TEST_F(StartupTest, TheSeedIsReducedIntoTheGeneratorsStates) {
  // Every row fits ((clock − 1) mod 2147483646) + 1 with a non-negative remainder, so seeds stay
  // in 1..2147483646. For example, −1 gives −2, then 2147483644, then 2147483645, and 2147483647
  // wraps to 1.
  const std::pair<int32_t, int32_t> cases[] = {
      {1, 1},
      {12345, 12345},
      {2147483646, 2147483646},
      {0, 2147483646},
      {2147483647, 1},
      {-1, 2147483645},
      {-2147483647 - 1, 2147483644},
  };
  for (const auto& [clock, seed] : cases) EXPECT_EQ(startupSeed(clock), seed) << clock;
}

TEST_F(StartupTest, TheSeedComesFromTheClock) {
  // 777 already lies in the seed range, so it is its own seed.
  sys_clock_set_ms(777);
  startGame();
  const int32_t first = math_random_step();
  math_set_seed(777);
  // The match holds only if startGame draws nothing from the generator after seeding it.
  EXPECT_EQ(first, math_random_step());
}

TEST_F(StartupTest, TheDisplayModeFollowsTheSettingsAndTheListedModes) {
  // depth 0 is what each window case expects, and 32 marks full screen.
  struct Case {
    const char* fullscreenLine;
    bool listed1280;
    int32_t width, depth, offsetX;
  };
  const Case cases[] = {
      {"1", true, 1280, 32, 0},   {"1", false, 1024, 32, 128}, {"0", true, 1280, 0, 0},
      {"0", false, 1280, 0, 0},   {"2", true, 1280, 0, 0},     {"-1", false, 1280, 0, 0},
      {"full", true, 1280, 0, 0}, {"", true, 1280, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "full screen \"" << c.fullscreenLine << "\", 1280x768 listed " << c.listed1280);
    // Each case begins from fresh globals, so the display and offset left by the last case cannot
    // leak into this one.
    resetGameGlobals();
    std::vector<HeadlessMode> modes = {{1024, 768, 32, 60}};
    if (c.listed1280) modes.push_back({1280, 768, 32, 60});
    headless_set_modes(modes);
    // Only the first line varies. The second line sets the music volume in tenths, as the music
    // test below shows with 3 giving 0.3.
    writeSettings(std::string(c.fullscreenLine) + "\r\n8\r\n6\r\n");
    startGame();
    ASSERT_FALSE(headless_display_events().empty());
    // Failed attempts also leave events, so the last one is the display that stayed open.
    const HeadlessDisplayEvent& opened = headless_display_events().back();
    EXPECT_TRUE(opened.open && opened.ok);
    EXPECT_EQ(opened.mode.width, c.width);
    EXPECT_EQ(opened.mode.height, 768);
    EXPECT_EQ(opened.mode.depth, c.depth);
    EXPECT_EQ(opened.mode.hertz, 60);
    EXPECT_EQ(gfx_display_width(), c.width);
    EXPECT_EQ(gScreenOffsetX, c.offsetX);
    EXPECT_EQ(gFocusWindow, sys_focus_window());
    EXPECT_NE(gFocusWindow, 0);
  }
}

TEST_F(StartupTest, ADisplayThatDoesNotOpenFallsBackInOrder) {
  struct Case {
    const char* what;
    std::string settings;
    std::function<bool(const HeadlessMode&)> accept;
    // The event list is flattened into these tuples so that one comparison checks both the order
    // and the outcome of every attempt.
    std::vector<std::tuple<int32_t, int32_t, bool>> tried;  // width, depth, opened
    int32_t offsetX;
  };
  const Case cases[] = {
      {"no 1280 full screen", "1\r\n8\r\n6\r\n", [](const HeadlessMode& m) { return m.width != 1280 || m.depth == 0; },
       {{1280, 32, false}, {1024, 32, true}}, 128},
      {"no full screen at all", "1\r\n8\r\n6\r\n", [](const HeadlessMode& m) { return m.depth == 0; },
       {{1280, 32, false}, {1024, 32, false}, {1280, 0, true}}, 0},
      {"no window", "0\r\n8\r\n6\r\n", [](const HeadlessMode& m) { return m.depth != 0; },
       {{1280, 0, false}, {1024, 32, true}}, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetGameGlobals();
    // headless_init returns the display to its default modes and filter for this case.
    headless_init();
    headless_set_open_filter(c.accept);
    writeSettings(c.settings);
    startGame();
    std::vector<std::tuple<int32_t, int32_t, bool>> tried;
    // Close events (open false) are skipped, so tried holds only the opening attempts.
    for (const HeadlessDisplayEvent& e : headless_display_events())
      if (e.open) tried.emplace_back(e.mode.width, e.mode.depth, e.ok);
    EXPECT_EQ(tried, c.tried);
    EXPECT_EQ(gScreenOffsetX, c.offsetX);
  }
}

// A refused start's reason is on standard error once, before the box waits
// for OK (a launcher or a terminal has it meanwhile).
TEST_F(StartupTest, NoDisplayAtAllEndsTheProgramWithAReason) {
  const std::string reason = "No display could be opened, neither full screen nor a window.";
  // Every mode is refused, so each fallback fails and start-up runs out of choices.
  headless_set_open_filter([](const HeadlessMode&) { return false; });
  ErrorBoxWatch watch;
  const Ending ending = startGameToItsEnd();
  EXPECT_EQ(ending.status, 1);
  ASSERT_EQ(watch.boxes.size(), 1u);
  EXPECT_EQ(watch.boxes[0].text, reason);
  EXPECT_THAT(watch.boxes[0].errBefore, testing::EndsWith(reason + "\n"));
  // An empty err after the box shows the reason was written only before it.
  EXPECT_EQ(ending.err, "");
}

// Without its game folder or a readable picture archive every screen would
// stay black: start-up says what is missing and where, before any window.
TEST_F(StartupTest, WithoutItsGameFolderOrPictureArchiveTheGameEndsWithAMessage) {
  // The archive is a well-formed ZIP whose picture is not an image. These cases only test whether
  // the archive itself opens.
  const std::string archive = make_zip_bytes({ZipEntry("graphics/menu/mainmenu.jpg", std::string(3000, 'x'))});
  const std::string noPictures = "Die Bilder konnten nicht geladen werden: " + game.file("graphics.zip");
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::string message;
  };
  const Case cases[] = {
      {"no graphics.zip", [&] { std::filesystem::remove(game.file("graphics.zip")); }, noPictures},
      {"graphics.zip cut to half", [&] { game.write("graphics.zip", archive.substr(0, archive.size() / 2)); },
       noPictures},
      {"graphics.zip without its end record",
       [&] { game.write("graphics.zip", archive.substr(0, archive.size() - 22)); }, noPictures},
      {"an empty graphics.zip", [&] { game.write("graphics.zip", ""); }, noPictures},
      {"graphics.zip of another kind",
       [&] { game.write("graphics.zip", "\x89PNG\r\n\x1a\n" + std::string(100, 'x')); }, noPictures},
      {"graphics.zip a folder",
       [&] {
         std::filesystem::remove(game.file("graphics.zip"));
         std::filesystem::create_directory(game.file("graphics.zip"));
       },
       noPictures},
      {"no game folder", [&] { io_set_game_folder(game.file("gone")); },
       "Der Spielordner konnte nicht gelesen werden: " + game.file("gone")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetGameGlobals();
    headless_init();
    // The last case points the game folder elsewhere, so each pass points it back first.
    io_set_game_folder(game.path().string());
    // A whole archive is written before prepare, so each case spoils only its own part.
    game.write("graphics.zip", archive);
    c.prepare();
    ErrorBoxWatch watch;
    const Ending ending = startGameToItsEnd();
    ASSERT_EQ(watch.boxes.size(), 1u);
    EXPECT_EQ(watch.boxes[0].text, c.message);
    EXPECT_THAT(watch.boxes[0].errBefore, testing::EndsWith(c.message + "\n")) << "written before the box";
    EXPECT_EQ(ending.err, "") << "written once";
    EXPECT_EQ(ending.status, 1);
    // The check runs before any display opens, so no window is shown behind the box.
    EXPECT_TRUE(headless_display_events().empty()) << "no black window";
    // Type 0 means the per-user folder does not exist, so nothing was written there.
    EXPECT_EQ(io_file_type(userFolder()), 0) << "nothing written";
    // remove_all is needed because one case leaves a folder named graphics.zip.
    std::filesystem::remove_all(game.file("graphics.zip"));
    std::filesystem::remove_all(user.file("TesmarGames"));
  }
}

// A FIFO, a device or a socket where start-up reads a file, in the per-user
// folder or the game folder, never holds start-up: each is a file that
// cannot be read. The profile list is left where it is; the settings are
// written anew with the defaults, as for any settings that cannot be read.
TEST_F(StartupTest, WhatIsNoFileInEitherFolderNeverHoldsStartUp) {
  const std::string archive =
      make_zip_bytes({ZipEntry("graphics/menu/mainmenu.jpg", make_png_solid(2, 2, PngFormat::rgb, 0xFF102030u))});
  struct Place {
    std::string path;
    std::function<void(const Ending&)> check;
  };
  const Place places[] = {
      {userFolder() + "/settings.txt",
       [&](const Ending& ending) {
         EXPECT_EQ(ending.status, 0);
         EXPECT_NE(std::find(printed.begin(), printed.end(), "settings file does not exists"), printed.end());
         // Settings that cannot be read are replaced with the defaults, and the mask 0022 checks
         // that the rewritten file lets neither group nor others write.
         EXPECT_EQ(settingsBytes(), "1\r\n8\r\n6\r\n");
         struct stat st {};
         ASSERT_EQ(stat((userFolder() + "/settings.txt").c_str(), &st), 0);
         EXPECT_EQ(st.st_mode & 0022, 0u) << "writable by others";
       }},
      {userFolder() + "/profiles.txt",
       [&](const Ending& ending) {
         EXPECT_EQ(ending.status, 0);
         EXPECT_EQ(gMenuScreen, kMenuNameEntry);
         // Type 3 after start-up shows that the odd file still stands at its place for every kind.
         EXPECT_EQ(io_file_type(userFolder() + "/profiles.txt"), 3);
       }},
      {game.file("sounds/music0.ogg"),
       [&](const Ending& ending) {
         EXPECT_EQ(ending.status, 0);
         EXPECT_EQ(gSounds->musicSound0, nullptr);
       }},
      {game.file("logo.jpg"),
       [&](const Ending& ending) {
         EXPECT_EQ(ending.status, 0);
         ASSERT_NE(gGame->myMenu, nullptr);
         EXPECT_EQ(gGame->myMenu->imageLogoPublisher, nullptr);
       }},
      {game.file("graphics.zip"),
       [&](const Ending& ending) {
         EXPECT_EQ(ending.status, 1);
         // Only the archive is fatal, and its message ends the error output.
         EXPECT_THAT(ending.err,
                     testing::EndsWith("Die Bilder konnten nicht geladen werden: " + game.file("graphics.zip") + "\n"));
       }},
  };
  OddFiles odd;
  for (const OddFiles::Kind& kind : odd.kinds()) {
    for (const Place& place : places) {
      SCOPED_TRACE(std::string(kind.what) + " at " + place.path);
      resetGameGlobals();
      headless_init();
      printed.clear();
      // Each pass rebuilds the per-user folder, the sounds folder and a good archive, so places do
      // not affect one another.
      std::filesystem::remove_all(user.file("TesmarGames"));
      std::filesystem::create_directories(userFolder());
      std::filesystem::create_directories(game.file("sounds"));
      game.write("graphics.zip", archive);
      // The path is cleared so kind.make starts from nothing at the place.
      std::filesystem::remove(place.path);
      kind.make(place.path);
      place.check(startGameToItsEnd());
      std::filesystem::remove(place.path);
    }
  }
  // This is checked once after every kind and place has run.
  EXPECT_FALSE(odd.anyReaderHeld()) << "start-up waited on a FIFO";
}

// A menu picture or the font the archive lacks is a gap on its screen, as
// ever.
TEST_F(StartupTest, AnArchiveThatLacksTheMenuPicturesAndTheFontStartsTheGame) {
  // The archive is found whatever the case of its name.
  for (const char* name : {"graphics.zip", "Graphics.ZIP"}) {
    SCOPED_TRACE(name);
    resetGameGlobals();
    headless_init();
    // The lower-case archive is removed so that the name under test is the only archive present.
    std::filesystem::remove(game.file("graphics.zip"));
    // The archive holds neither the background nor the font, yet the display still opens, as the
    // next assertion requires.
    game.write(name, make_zip_bytes({ZipEntry("graphics/menu/other.jpg", std::string(3000, 'x'))}));
    startGame();
    EXPECT_EQ(gfx_display_open(), 1);
    ASSERT_NE(gGame->myMenu, nullptr);
    EXPECT_EQ(gGame->myMenu->imageMenuBackground, nullptr);
    std::filesystem::remove(game.file(name));
  }
}

// An archive that opens but whose font or a menu picture cannot be read, or
// reads but holds no font or picture, would leave the menu without text or
// pictures: start-up says so, in a box shown once the window is open (it is
// the window's child).
TEST_F(StartupTest, AnArchiveWhoseMenuFontOrPictureIsDamagedEndsTheGameWithAMessage) {
  const std::string noPictures = "Die Bilder konnten nicht geladen werden: " + game.file("graphics.zip");
  const std::string png = make_png_solid(2, 2, PngFormat::rgb, 0xFF102030u);
  const ZipEntry background("graphics/menu/mainmenu.jpg", png);
  // If this system font is missing, its bytes are empty, and the whole-archive start below fails
  // as the empty-font case does.
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  const ZipEntry font("graphics/Melbourne_reg.otf", std::string(std::istreambuf_iterator<char>(in), {}), false);
  // holding keeps the entry's name and flags and changes only its bytes.
  const auto holding = [](ZipEntry entry, std::string data) {
    entry.data = std::move(data);
    return entry;
  };
  // Whole, the two start the game.
  game.write("graphics.zip", make_zip_bytes({background, font}));
  // This baseline proves that the undamaged pair starts the game, so each failure below comes from
  // its damage alone.
  ASSERT_EQ(startGameToItsEnd().status, 0);
  ASSERT_NE(gfx_image_font(), nullptr);
  ASSERT_NE(gGame->myMenu->imageMenuBackground, nullptr);
  media_forget_loads();
  // damaged sets one flag, chosen by a pointer to member, on a copy of the entry.
  const auto damaged = [](ZipEntry entry, bool ZipEntry::*damage) {
    entry.*damage = true;
    return entry;
  };
  struct Case {
    const char* what;
    std::function<std::string()> archive;
  };
  const Case cases[] = {
      {"the font's CRC wrong", [&] { return make_zip_bytes({background, damaged(font, &ZipEntry::wrongCrc)}); }},
      {"bytes in the middle of the font overwritten",
       [&] {
         std::string bytes = make_zip_bytes({background, font});
         // This relies on the font's bytes appearing verbatim in the archive, so that eight of
         // them can be overwritten at their middle.
         const size_t data = bytes.find(font.data);
         return bytes.replace(data + font.data.size() / 2, 8, "XXXXXXXX");
       }},
      {"a menu picture's data broken",
       [&] { return make_zip_bytes({damaged(background, &ZipEntry::brokenDeflate), font}); }},
      {"a button picture's CRC wrong",
       [&] {
         return make_zip_bytes({background, font, damaged(ZipEntry("graphics/menu/0.png", png), &ZipEntry::wrongCrc)});
       }},
      {"a menu picture's local header broken",
       [&] {
         std::string bytes = make_zip_bytes({background, font});
         // The background comes first, so byte 0 is the start of its local header's signature.
         bytes[0] = 'X';
         return bytes;
       }},
      {"a font of a font's signature and no font",
       [&] { return make_zip_bytes({background, holding(font, "OTTO" + std::string(64, '\xff'))}); }},
      {"an empty font", [&] { return make_zip_bytes({background, holding(font, "")}); }},
      {"a menu picture that holds no picture",
       [&] { return make_zip_bytes({holding(background, std::string(3000, 'x')), font}); }},
      {"a button picture that is a PNG cut short",
       [&] {
         return make_zip_bytes({background, font, ZipEntry("graphics/menu/0.png", png.substr(0, png.size() / 2))});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetGameGlobals();
    headless_init();
    game.write("graphics.zip", c.archive());
    ErrorBoxWatch watch;
    const Ending ending = startGameToItsEnd();
    ASSERT_EQ(watch.boxes.size(), 1u);
    EXPECT_EQ(watch.boxes[0].text, noPictures);
    EXPECT_THAT(watch.boxes[0].errBefore, testing::EndsWith(noPictures + "\n")) << "written before the box";
    EXPECT_EQ(ending.err, "") << "written once";
    EXPECT_EQ(ending.status, 1);
    // The display is already open, because this box belongs to the window.
    EXPECT_EQ(gfx_display_open(), 1);
    media_forget_loads();
  }
}

TEST_F(StartupTest, AFirstStartWritesTheDefaultsAndOpensFullScreen) {
  // This starts with no settings file or per-user folder, so both default paths run.
  startGame();
  EXPECT_EQ(settingsBytes(), "1\r\n8\r\n6\r\n");
  EXPECT_NE(std::find(printed.begin(), printed.end(), "saveDataFolder does not exists"), printed.end());
  // Full screen at 1280 follows from the default first settings line "1" together with the default
  // headless modes.
  EXPECT_TRUE(headless_display_fullscreen());
  EXPECT_EQ(gfx_display_width(), 1280);
  EXPECT_EQ(gAppTitle, "Glimmerhold");
}

TEST_F(StartupTest, TheMenuTakesItsFilesReadWhileTheDisplayOpened) {
  const std::vector<uint32_t> pixels = {0xFF000000u, 0xFF102030u, 0xFF405060u, 0xFFFFFFFFu};
  game.write("graphics.zip",
             make_zip_bytes({ZipEntry("graphics/menu/mainmenu.jpg", make_png_bytes(2, 2, PngFormat::rgb, pixels)),
                             ZipEntry("graphics/menu/0.png", make_png_bytes(2, 2, PngFormat::rgba, pixels))}));
  // logo.jpg holds PNG bytes, and the pixel check shows the picture is still decoded from them.
  game.write("logo.jpg", make_png_bytes(2, 2, PngFormat::rgb, pixels));
  game.write("sounds/music0.ogg", make_ogg_bytes(22050, 2, 4410));
  const int64_t decoded = headless_pictures_decoded();
  startGame();
  const TMenu& menu = *gGame->myMenu;
  ASSERT_TRUE(menu.imageLogoPublisher && menu.imageMenuBackground && menu.imageMenuButton[0]);
  EXPECT_EQ(menu.imageLogoPublisher->FramePixels(0), pixels);
  EXPECT_EQ(menu.imageMenuBackground->FramePixels(0), pixels);
  EXPECT_EQ(menu.imageMenuButton[0]->Address(), "zip::graphics.zip//graphics/menu/0.png");
  // The three pictures are each decoded exactly once, even though they were read while the display
  // was opening.
  EXPECT_EQ(headless_pictures_decoded(), decoded + 3) << "each file once";
  ASSERT_NE(gSounds->musicSound0, nullptr);
  EXPECT_EQ(gSounds->musicSound0->Frames(), 4410);
  // The lines of the pictures that did not load, in the menu's order.
  std::vector<std::string> missing;
  for (const std::string& line : printed)
    if (line.rfind("picture not loaded: ", 0) == 0) missing.push_back(line.substr(20));
  ASSERT_GE(missing.size(), 3u);
  // tesmarlogo.jpg is not in the game folder, and the other two are not in the archive, so all
  // three are reported.
  EXPECT_EQ(missing[0], "tesmarlogo.jpg");
  EXPECT_EQ(missing[1], "zip::graphics.zip//graphics/menu/loadingScreen.jpg");
  EXPECT_EQ(missing[2], "zip::graphics.zip//graphics/menu/gameLogo.png");
}

TEST_F(StartupTest, ArchiveEntriesOpenOnceTheGameHasStarted) {
  game.write("graphics.zip", make_zip_bytes({ZipEntry("graphics/gui/a.txt", "abc")}));
  startGame();
  // The zip:: address only resolves once startGame has registered the archive.
  const Stream entry = io_read_stream("zip::graphics.zip//graphics/gui/a.txt");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->ReadString(3), "abc");
}

TEST_F(StartupTest, TheMenuStartsWithItsMusicAtTheSettingsVolume) {
  game.write("sounds/music0.ogg", make_ogg_bytes(22050, 2, 44100));
  // A second line of 3 gives a music volume of 0.3, and 0 on the first line keeps a window.
  writeSettings("0\r\n3\r\n6\r\n");
  startGame();
  EXPECT_EQ(gGameState, 0);
  ASSERT_NE(gGame, nullptr);
  EXPECT_NE(gGame->myMenu, nullptr);
  EXPECT_EQ(gGame->mustShowLoadingScreen, 0);
  ASSERT_NE(gSounds->channelMusic, nullptr);
  EXPECT_EQ(gSounds->channelMusic->SoundOf(), gSounds->musicSound0);
  EXPECT_EQ(gSounds->channelMusic->Playing(), 1);
  EXPECT_EQ(gSounds->channelMusic->Volume(), 0.3f);
  EXPECT_EQ(gSounds->musicPlaying, 1);
  const std::vector<SndLogEntry> loads = soundCalls("load");
  // Of the 51 loads, music0 comes last. The log keeps the backslash path form, and only the menu
  // music is played.
  ASSERT_EQ(loads.size(), 51u);
  EXPECT_EQ(loads.back().path, "sounds\\music0.ogg");
  const std::vector<SndLogEntry> plays = soundCalls("play");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].path, "sounds\\music0.ogg");
}
}  // namespace
