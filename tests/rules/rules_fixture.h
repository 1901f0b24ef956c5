#pragma once
// A new game's model and a recording of the rules' effects; presses go
// straight to the rules (the frame's guard is the shell's).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/game_logic.h"
#include "logic/locations.h"
#include "logic/rules/script.h"
#include "platform/log.h"
#include "support/recording_effects.h"

class RulesTest : public ::testing::Test {
protected:
  void SetUp() override {
    model.createNewGame();
    io_set_print_capture([this](const std::string& line) { printed.push_back(line); });
  }
  void TearDown() override { io_set_print_capture({}); }

  // A left press at screen point (x, y) in `location`; returns the effects
  // it caused (the log is cleared first).
  std::vector<std::string> press(int32_t location, int32_t x, int32_t y, int32_t heldItem = -1,
                                 int32_t screenOffsetX = 0) {
    effects.log.clear();
    rules::answerPress(model, effects, rules::Press{x, y, screenOffsetX, heldItem}, location, objects);
    return effects.log;
  }

  // An arrival in `location` through a fade with `visits` completed visits.
  std::vector<std::string> enter(int32_t location, int32_t visits = 0) {
    effects.log.clear();
    rules::enterLocation(model, effects, location, visits);
    return effects.log;
  }

  using Log = std::vector<std::string>;

  TGameLogic model;
  RecordingEffects effects;
  std::vector<rules::QuestObjectView> objects;  // the location's quest objects
  std::vector<std::string> printed;             // debug-log lines
};
