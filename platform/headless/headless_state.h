#pragma once
// The headless backend's own state, shared by its files.

#include <functional>
#include <vector>

#include "platform/headless.h"
#include "platform/media/input_state.h"

struct HeadlessState {
  std::vector<HeadlessMode> modes;
  std::function<bool(const HeadlessMode&)> accept;
  std::vector<HeadlessDisplayEvent> displayEvents;
  bool fullscreen = false;
  int32_t frameStepMs = 0;
  int64_t flips = 0;
  int32_t stopCountdown = 0;  // 0: no stop
  bool pixelsDrawn = true;     // false: displays opened draw into one pixel
  std::vector<InputEvent> script;  // for the next drain
};

HeadlessState& headless_state();
// The start state: default modes, no script, no stop.
void headless_state_reset();
