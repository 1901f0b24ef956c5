#pragma once
// The menu on its own, driven as the controller drives it: a game folder
// with every menu picture (small, each of its own colour), the logos and a
// font; the settings, the profile, the sounds and the model as start-up
// makes them; a 1280x768 window; 16 ms frames on the virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "archive/stream_factories.h"
#include "frontend/menu.h"
#include "logic/game_logic.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/profile.h"
#include "state/settings.h"
#include "support/headless_game.h"
#include "support/jpeg_writer.h"
#include "support/png_writer.h"
#include "support/sound_files.h"
#include "support/zip_writer.h"

class MenuTest : public HeadlessGameTest {
protected:
  static constexpr int32_t kFrameMs = 16;
  static constexpr const char* kMenuPictures = "zip::graphics.zip//graphics/menu/";

  void SetUp() override {
    HeadlessGameTest::SetUp();
    writeGameFolder();
    archive_init();
    gSettings = std::make_shared<TSettings>();
    gSettings->initSettings();
    gSettings->loadSettings();
    gSettings->videoFullscreen = 0;
    gProfile = std::make_shared<TProfile>();
    gSounds = std::make_shared<TGameSounds>();
    gSounds->loadSounds();
    gGameLogic = std::make_shared<TGameLogic>();
    ASSERT_EQ(gfx_open_display(1280, 768, 0, 60, 0), 1);
    gFocusWindow = sys_focus_window();
    headless_set_frame_step_ms(kFrameMs);
  }

  // The menu as start-up makes it, in the state the end of the logos gives.
  void startMenu() {
    menu = std::make_shared<TMenu>();
    menu->init();
    menu->loadGraphics();
    gGameState = kStateLogos;
  }
  void startMenuAfterLogos() {
    startMenu();
    gGameState = kStateMenu;
    if (gMenuScreen != kMenuNameEntry) gMenuScreen = kMenuMain;
  }

  // One frame as the controller runs it: the drain, then the logo or menu
  // calls in their order (checkInput twice in the menu).
  void frame() {
    gfx_flip(-1);
    const float t = static_cast<float>(sys_clock_ms());
    if (gGameState == kStateLogos) {
      menu->checkInputLogo();
      menu->updateLogo(t);
      menu->drawLogo();
    } else if (gGameState == kStateMenu) {
      menu->update(t);
      menu->checkInput();
      lastResponse = menu->menuResponse == kResponseNone ? lastResponse : menu->menuResponse;
      menu->draw();
      menu->checkInput();
    }
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // A click at a layout point and the frames until its action has fired.
  void clickLayout(int32_t x, int32_t y) {
    headless_click_layout(x, y);
    frames(12);
  }
  void typeText(const std::string& text) {
    for (const char c : text) {
      headless_type_text(std::string(1, c));
      frame();
    }
  }
  void tapKey(int32_t vk) {
    headless_key_tap(vk);
    frames(2);
  }

  // Per-user files.
  std::string userFile(const std::string& name) const { return user.file("TesmarGames/Glimmerhold/" + name); }
  void writeUserFile(const std::string& name, const std::string& bytes) const {
    user.write("TesmarGames/Glimmerhold/" + name, bytes);
  }
  std::string readUserFile(const std::string& name) const { return user.read("TesmarGames/Glimmerhold/" + name); }

  bool printedLine(const std::string& text) const {
    return std::find(printed.begin(), printed.end(), text) != printed.end();
  }
  int clickSounds() const {
    return static_cast<int>(std::count_if(snd_log().begin(), snd_log().end(), [](const SndLogEntry& e) {
      return e.call == "cue" && e.path.find("click1.wav") != std::string::npos;
    }));
  }
  // The draw of this picture in the frame just drawn (nullptr: none).
  const DrawCall* drawnPicture(const std::string& file) const {
    for (const DrawCall& d : headless_pending_draws())
      if (d.kind == DrawKind::Image && d.image == kMenuPictures + file) return &d;
    return nullptr;
  }
  const DrawCall* drawnText(const std::string& text) const {
    for (const DrawCall& d : headless_pending_draws())
      if (d.kind == DrawKind::Text && d.text == text) return &d;
    return nullptr;
  }

  std::shared_ptr<TMenu> menu;
  int32_t lastResponse = kResponseNone;  // the last menuResponse the controller saw

private:
  static std::string fileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  void writeGameFolder() {
    static const char* const kFiles[] = {
        "mainmenu.jpg", "loadingScreen.jpg", "gameLogo.png", "halvard.png", "liora.png", "corvin_751_125.png",
        "doctor.png", "0.png", "0over.png", "0pressed.png", "1.png", "1over.png", "1pressed.png", "2.png",
        "2over.png", "2pressed.png", "3.png", "3over.png", "3pressed.png", "4.png", "4over.png", "4pressed.png",
        "ok.png", "okover.png", "okpressed.png", "new.png", "newover.png", "newpressed.png", "del.png",
        "delover.png", "delpressed.png", "start.png", "startover.png", "startpressed.png", "yes.png", "yes2.png",
        "yes3.png", "no.png", "no2.png", "no3.png", "checkbox.png", "checkboxOver.png", "checkbox3.png",
        "slide.png", "slide2.png", "normal_481_264.png", "hard_481_382.png", "profiles_446_82.png",
        "newGame_447_82.png", "options_447_82.png", "credits_447_82.png", "exitGame_437_167.png",
        "newProfile_437_167.png", "deleteProfile_437_167.png",
    };
    std::vector<ZipEntry> entries;
    uint32_t colour = 0xFF102030;
    for (const char* file : kFiles) {
      entries.emplace_back(std::string("graphics/menu/") + file, make_png_solid(8, 8, PngFormat::rgb, colour));
      colour += 0x00030507;
    }
    entries.emplace_back("graphics/Melbourne_reg.otf", fileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    game.write("graphics.zip", make_zip_bytes(entries));
    game.write("logo.jpg", make_jpeg_bytes(4, 4, std::vector<uint32_t>(16, 0xFF800000)));
    game.write("tesmarlogo.jpg", make_jpeg_bytes(4, 4, std::vector<uint32_t>(16, 0xFF008000)));
    game.write("sounds/click1.wav", make_wav_bytes(22050, 1, 16, 100));
    game.write("sounds/wrong.ogg", make_ogg_bytes(22050, 1, 100));
  }
};
