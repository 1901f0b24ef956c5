// Opens the game's window through the platform's SDL backend on an X server,
// types the name into it as key events of the X server, and prints the
// characters the game read (UTF-8) on one line. The locale for SDL is chosen
// first, as the game's start-up does, unless "as-before" is given. Run by
// tests/platform_media/bare_x_fullscreen_test.cpp.
//
// Usage: text_input_probe <name> [as-before]

#include <X11/XKBlib.h>

#include <cstdio>
#include <string>

#include "platform/input.h"
#include "platform/text.h"
#include "platform/utf8_locale.h"
#include "x11_window.h"

namespace {
constexpr int kFramesToSettle = 10;
constexpr KeySym kUnicodeKeySyms = 0x1000000;  // X's keysym of a code point above Latin-1

void runFrames(int n) {
  for (int i = 0; i < n; ++i) {
    gfx_clear_screen();
    gfx_flip(kSyncDefault);
  }
}

// A key that has no symbols in the server's keyboard map, for a character
// the map does not hold (as xdotool types one); 0 when there is none.
KeyCode spareKey(Display* display) {
  int low = 0, high = 0, perKey = 0;
  XDisplayKeycodes(display, &low, &high);
  KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(low), high - low + 1, &perKey);
  KeyCode spare = 0;
  for (int code = high; code >= low && !spare; --code) {
    bool empty = true;
    for (int k = 0; k < perKey; ++k) empty = empty && map[(code - low) * perKey + k] == NoSymbol;
    if (empty) spare = static_cast<KeyCode>(code);
  }
  XFree(map);
  return spare;
}

void sendKey(Display* display, Window window, KeyCode code, unsigned state, Time time) {
  XEvent e{};
  e.xkey.display = display;
  e.xkey.window = window;
  e.xkey.root = DefaultRootWindow(display);
  e.xkey.time = time;
  e.xkey.same_screen = True;
  e.xkey.keycode = code;
  e.xkey.state = state;
  for (const int type : {KeyPress, KeyRelease}) {
    e.xkey.type = type;
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
  }
  XSync(display, False);
}

// Presses and releases the key of the character (with Shift where the map
// holds it on the second level), binding a spare key to it first if the map
// holds it nowhere.
void typeCharacter(Display* display, Window window, char32_t cp, KeyCode spare, Time time) {
  const KeySym sym = cp < 0x100 ? cp : (kUnicodeKeySyms | cp);
  KeyCode code = XKeysymToKeycode(display, sym);
  if (!code && spare) {
    KeySym both[2] = {sym, sym};
    XChangeKeyboardMapping(display, spare, 2, both, 1);
    XSync(display, False);
    runFrames(2);  // SDL reads the mapping's change
    code = spare;
  }
  const unsigned state = XkbKeycodeToKeysym(display, code, 0, 0) == sym ? 0 : ShiftMask;
  sendKey(display, window, code, state, time);
  runFrames(2);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  if (argc < 3 || std::string(argv[2]) != "as-before") sys_use_utf8_locale_for_sdl();
  ProbeWindow probe;
  if (const int status = openProbeWindow(probe)) return status;
  Display* display = probe.display;
  const Window window = probe.window;
  runFrames(kFramesToSettle);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  runFrames(kFramesToSettle);
  inp_flush_keys();
  const KeyCode spare = spareKey(display);
  Time time = 1000;
  for (const char32_t cp : txt_code_points(argv[1])) typeCharacter(display, window, cp, spare, time += 10);
  runFrames(kFramesToSettle);
  std::string typed;
  for (int cp; (cp = inp_get_char()) != 0;) txt_append_code_point(typed, static_cast<char32_t>(cp));
  std::printf("%s\n", typed.c_str());
  gfx_close_display();
  return 0;
}
