#pragma once
// The input state machine both backends feed (see platform/input.h).

#include <cstdint>
#include <string>
#include <vector>

struct InputEvent {
  enum Type { Move, ButtonDown, ButtonUp, KeyDown, KeyUp, Text, Close, FocusGained, FocusLost };
  Type type = Move;
  int32_t a = 0;        // Move: x; buttons: button; keys: virtual-key code
  int32_t b = 0;        // Move: y
  bool repeat = false;  // KeyDown: an auto-repeat
  std::string text;     // Text: UTF-8
};

// One drain: first the events held back by the previous drain, then these.
// A button or key changes at most once per drain: its second press or
// release, and every later event of it, is held back for the next drain.
void input_apply_drain(const std::vector<InputEvent>& events);
// Forgets the held buttons and, of the events held back and then `queued`,
// every press made where `at` holds (the pointer where the moves before it
// left it) with its release; the rest of `queued` is held back, after what
// already waits, for the next drain.
void input_drop_presses(const std::vector<InputEvent>& queued, bool (*at)(int x, int y));
// Back to the start state (no buttons, keys or characters; position (0, 0);
// focused; no close request; nothing held back).
void input_reset();
bool input_focused();
// A display opened: it starts with the focus.
void input_set_focused(bool focused);
