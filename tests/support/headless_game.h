#pragma once
// A clean program state for tests of the game itself: virtual clock at
// 1000 ms, headless display, temporary game and per-user folders, captured
// debug log, the audio call log, and an exit that throws ExitRequested
// instead of ending the test program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

struct ExitRequested {
  int status;
};

class HeadlessGameTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  TempDir game;  // the game folder, holding a "graphics.zip" of one empty entry
  TempDir user;  // the per-user base folder
  std::vector<std::string> printed;  // debug-log lines, without CR LF
};
