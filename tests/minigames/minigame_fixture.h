#pragma once
// Minigame tests: a headless display of the chosen width (gScreenOffsetX to
// match), a new game's model, the sounds and settings, an empty cursor,
// presses that are held for the call under test and let go after it, and the
// model saved and continued.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logic/game_logic.h"
#include "logic/game_save.h"
#include "platform/gfx.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/settings.h"
#include "support/headless_game.h"
#include "support/sound_files.h"

class MinigameTest : public HeadlessGameTest {
protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    openDisplay(1280);
    gGameLogic = std::make_shared<TGameLogic>();
    gGameLogic->createNewGame();
    gSounds = std::make_shared<TGameSounds>();
    gSettings = std::make_shared<TSettings>();
    gHeldItem = kNoItem;  // as every game start sets it
  }

  // The model written as a save and read back as gGameLogic, as a continued
  // game has it.
  static void continueTheSavedModel() {
    const TGameLoadResult saved = gameLogicFromSaveBytes(gameLogicToSaveText(*gGameLogic));
    ASSERT_NE(saved.model, nullptr) << saved.reason;
    gGameLogic = saved.model;
  }

  // 1280 or 1024 wide; the offset as the game sets it.
  static void openDisplay(int32_t width) {
    ASSERT_EQ(gfx_open_display(width, 768, 0, 60, 0), 1);
    gScreenOffsetX = (1280 - width) / 2;
  }

  // The effect `field` loaded from a short sound file of that name.
  void loadEffect(Sound TGameSounds::*field, const std::string& file) {
    game.write("sounds/" + file, make_ogg_bytes(8000, 1, 800));
    (*gSounds).*field = snd_load_sound(soundFileAddress(file.c_str()), 0);
  }
  // Sounds cued since the log was last cleared whose file is `file`.
  static int cues(const std::string& file) {
    int n = 0;
    for (const SndLogEntry& e : snd_log())
      if (e.call == "cue" && e.path.size() >= file.size() &&
          e.path.compare(e.path.size() - file.size(), file.size(), file) == 0)
        ++n;
    return n;
  }

  // A 4x4 white picture made in memory, named by its address.
  static Image picture(const std::string& address) {
    std::vector<std::vector<uint32_t>> pixels(1, std::vector<uint32_t>(16, 0xFFFFFFFFu));
    return std::make_shared<TImage>(address, 4, 4, std::move(pixels), false, 0.0f, 0.0f);
  }

  // The mouse at (x, y) with the left button held, as the next frame sees it.
  static void hold(int32_t x, int32_t y) {
    headless_move_mouse(x, y);
    headless_press(kMouseLeft);
    gfx_flip(-1);
  }
  // The mouse at (x, y), no button held.
  static void hover(int32_t x, int32_t y) {
    headless_release(kMouseLeft);
    headless_move_mouse(x, y);
    gfx_flip(-1);
  }
  // A press at (x, y) given to `checkInput` of the minigame (with gHeldItem
  // as the held item where it takes one), then let go.
  template <class M>
  static void pressOn(M& minigame, int32_t x, int32_t y) {
    hold(x, y);
    if constexpr (requires { minigame.checkInput(x, y, gHeldItem); })
      minigame.checkInput(x, y, gHeldItem);
    else
      minigame.checkInput(x, y);
    hover(x, y);
  }
};
