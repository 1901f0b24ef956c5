#pragma once
// A clean program state for every shell test: virtual clock, headless
// display, temporary game and per-user folders, captured debug log, the
// audio call log, and an exit that throws ExitRequested instead of ending.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/log.h"
#include "platform/system.h"
#include "shell/game_globals.h"
#include "support/temp_dir.h"

struct ExitRequested {
  int status;
};

class ShellTest : public ::testing::Test {
protected:
  void SetUp() override {
    sys_clock_use_virtual(true);
    sys_clock_set_ms(1000);
    io_set_game_folder(game.path().string());
    io_set_user_data_base(user.path().string());
    headless_init();
    snd_set_log(true);
    resetGameGlobals();
    io_set_print_capture([this](const std::string& line) { printed.push_back(line); });
    sys_set_exit_hook([](int status) { throw ExitRequested{status}; });
  }
  void TearDown() override {
    sys_set_exit_hook(nullptr);
    io_set_print_capture(nullptr);
    resetGameGlobals();
    snd_set_log(false);
    headless_shutdown();
    io_set_user_data_base("");
  }

  // The per-user folder below the user base.
  std::string userFolder() const { return user.file("TesmarGames/Glimmerhold"); }
  void writeSettings(const std::string& bytes) const { user.write("TesmarGames/Glimmerhold/settings.txt", bytes); }
  std::string settingsBytes() const { return user.read("TesmarGames/Glimmerhold/settings.txt"); }

  // The calls of the audio log with this name, in order.
  std::vector<SndLogEntry> soundCalls(const std::string& call) const {
    std::vector<SndLogEntry> out;
    for (const SndLogEntry& e : snd_log())
      if (e.call == call) out.push_back(e);
    return out;
  }

  TempDir game;
  TempDir user;
  std::vector<std::string> printed;
};
