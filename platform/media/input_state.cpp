// The input state machine and the inp_* queries.

#include "platform/media/input_state.h"

#include <array>
#include <deque>
#include <set>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/text.h"

namespace {

constexpr int kButtons = 3;
constexpr int kKeys = 256;
// Characters nobody reads (typing during play) must not pile up for ever.
constexpr size_t kMaxQueuedChars = 1024;

struct InputState {
  int32_t mouseX = 0, mouseY = 0;
  std::array<bool, kButtons + 1> buttonHeld{};
  std::array<bool, kKeys> keyHeld{};
  std::array<int32_t, kKeys> keyPresses{};
  std::deque<int32_t> chars;
  bool closeRequested = false;
  bool focused = true;
  std::vector<InputEvent> heldBack;
};

InputState& state() {
  static InputState s;
  return s;
}

bool validButton(int32_t b) { return b >= 1 && b <= kButtons; }
bool validKey(int32_t vk) { return vk >= 0 && vk < kKeys; }

// Identifies the button or key an event belongs to (0 for other events).
int32_t subject(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::ButtonDown:
    case InputEvent::ButtonUp: return 1000 + e.a;
    case InputEvent::KeyDown:
    case InputEvent::KeyUp: return 2000 + e.a;
    default: return 0;
  }
}

bool isButtonEvent(const InputEvent& e) {
  return e.type == InputEvent::ButtonDown || e.type == InputEvent::ButtonUp;
}

void apply(InputState& s, const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Move:
      s.mouseX = e.a;
      s.mouseY = e.b;
      break;
    case InputEvent::ButtonDown:
      if (validButton(e.a)) s.buttonHeld[e.a] = true;
      break;
    case InputEvent::ButtonUp:
      if (validButton(e.a)) s.buttonHeld[e.a] = false;
      break;
    case InputEvent::KeyDown:
      if (validKey(e.a) && !e.repeat) {
        s.keyHeld[e.a] = true;
        ++s.keyPresses[e.a];
      }
      break;
    case InputEvent::KeyUp:
      if (validKey(e.a)) s.keyHeld[e.a] = false;
      break;
    case InputEvent::Text:
      for (char32_t cp : txt_code_points(e.text)) {
        if (s.chars.size() < kMaxQueuedChars) s.chars.push_back(static_cast<int32_t>(cp));
      }
      break;
    case InputEvent::Close: s.closeRequested = true; break;
    case InputEvent::FocusGained: s.focused = true; break;
    case InputEvent::FocusLost: s.focused = false; break;
  }
}

}  // namespace

void input_apply_drain(const std::vector<InputEvent>& events) {
  InputState& s = state();
  std::vector<InputEvent> all = std::move(s.heldBack);
  s.heldBack.clear();
  all.insert(all.end(), events.begin(), events.end());

  // Each button and key changes at most once per drain, so every press and
  // every release is seen in at least one frame; the rest of its events wait.
  // Sound: so does every pointer event after a button event that waits, so
  // the press of a click followed by a move in one drain is seen where it
  // happened, not where the pointer went. Moves after an applied press or
  // release are applied in the same drain: the button is seen where those
  // moves ended.
  std::set<int32_t> changed;
  std::set<int32_t> deferred;
  bool pointerWaits = false;
  for (const InputEvent& e : all) {
    const int32_t who = subject(e);
    const bool transition = who != 0 && !e.repeat;
    const bool pointer = e.type == InputEvent::Move || isButtonEvent(e);
    if ((pointer && pointerWaits) || (who != 0 && (deferred.count(who) || (transition && changed.count(who))))) {
      if (who != 0) deferred.insert(who);
      if (pointer) pointerWaits = true;
      s.heldBack.push_back(e);
      continue;
    }
    if (transition) changed.insert(who);
    apply(s, e);
  }
}

void input_drop_presses(const std::vector<InputEvent>& queued, bool (*at)(int x, int y)) {
  InputState& s = state();
  s.buttonHeld.fill(false);
  std::vector<InputEvent> all = std::move(s.heldBack);
  all.insert(all.end(), queued.begin(), queued.end());
  s.heldBack.clear();
  int32_t x = s.mouseX, y = s.mouseY;
  std::array<bool, kButtons + 1> releaseDropped{};
  for (InputEvent& e : all) {
    if (e.type == InputEvent::Move) {
      x = e.a;
      y = e.b;
    }
    const bool button = isButtonEvent(e) && validButton(e.a);
    if (button && e.type == InputEvent::ButtonDown && at(x, y)) {
      releaseDropped[e.a] = true;
      continue;
    }
    if (button && e.type == InputEvent::ButtonUp && std::exchange(releaseDropped[e.a], false)) continue;
    s.heldBack.push_back(std::move(e));
  }
}

void input_reset() { state() = InputState{}; }
bool input_focused() { return state().focused; }
void input_set_focused(bool focused) { state().focused = focused; }

int inp_mouse_x() { return state().mouseX; }
int inp_mouse_y() { return state().mouseY; }

int inp_mouse_down(int button) { return validButton(button) && state().buttonHeld[button] ? 1 : 0; }

void inp_flush_mouse() { state().buttonHeld.fill(false); }

int inp_key_down(int vk) { return validKey(vk) && state().keyHeld[vk] ? 1 : 0; }

int inp_key_presses(int vk) {
  if (!validKey(vk)) return 0;
  return std::exchange(state().keyPresses[vk], 0);
}

int inp_get_char() {
  InputState& s = state();
  if (s.chars.empty()) return 0;
  const int32_t c = s.chars.front();
  s.chars.pop_front();
  return c;
}

void inp_flush_keys() {
  InputState& s = state();
  s.keyHeld.fill(false);
  s.keyPresses.fill(0);
  s.chars.clear();
}

int inp_app_terminate_requested() { return std::exchange(state().closeRequested, false) ? 1 : 0; }
