#pragma once
// A new game's model and a recording of the rules' effects; presses go
// straight to the rules (the frame's guard is the shell's).

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "logic/game_logic.h"
#include "logic/locations.h"
#include "logic/rules/script.h"
#include "platform/log.h"
#include "support/recording_effects.h"

// The effects of a press or an arrival, in order ("flush" marks a consumed press).
using Log = std::vector<std::string>;

// The set-up of a table case that leaves the new game as it is.
inline void nothing(TGameLogic&) {}

// A table case's test name: its `name` with every character but letters and
// digits made '_'.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

class RulesTest : public ::testing::Test {
protected:
  void SetUp() override {
    model.createNewGame();
    io_set_print_capture([this](const std::string& line) { printed.push_back(line); });
  }
  void TearDown() override { io_set_print_capture({}); }

  // A left press at screen point (x, y) in `location`; returns the effects
  // it caused (the log is cleared first).
  Log press(int32_t location, int32_t x, int32_t y, int32_t heldItem = -1,
            int32_t screenOffsetX = 0) {
    effects.log.clear();
    rules::answerPress(model, effects, rules::Press{x, y, screenOffsetX, heldItem}, location, objects);
    return effects.log;
  }

  // An arrival in `location` through a fade with `visits` completed visits.
  Log enter(int32_t location, int32_t visits = 0) {
    effects.log.clear();
    rules::enterLocation(model, effects, location, visits);
    return effects.log;
  }

  TGameLogic model;
  RecordingEffects effects;
  std::vector<rules::QuestObjectView> objects;  // the location's quest objects
  std::vector<std::string> printed;             // debug-log lines
};
