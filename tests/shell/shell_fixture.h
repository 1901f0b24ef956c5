#pragma once
// The shell tests' program state (see support/headless_game.h) with the
// per-user files and the audio log at hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/log.h"
#include "platform/system.h"
#include "shell/startup.h"
#include "state/game_globals.h"
#include "support/headless_game.h"

// How start-up ended: its exit status (0 when it ran to its end) and what it
// printed on standard error.
struct Ending {
  int status = 0;
  std::string err;
};

class ShellTest : public HeadlessGameTest {
protected:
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

  // Runs start-up to its end (a refusal ends it with an exit request) and
  // keeps what it printed on standard error.
  static Ending startGameToItsEnd() {
    testing::internal::CaptureStderr();
    Ending ending;
    try {
      startGame();
    } catch (const ExitRequested& e) {
      ending.status = e.status;
    }
    ending.err = testing::internal::GetCapturedStderr();
    return ending;
  }
};
