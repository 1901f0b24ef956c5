#pragma once
// Polled input: mouse, keys, typed characters and the window's close button.
//
// The window's events are drained once per frame (in gfx_flip, and once when
// a display opens); every query of a frame reads that snapshot
// (inp_drop_presses also takes the window's queued events, but applies
// none). A button or key changes at most once per drain: a button or key
// event that would be its second change in one drain waits for the next
// drain (a quick click is seen in exactly one frame), and every pointer event
// after it waits with it.
// Moves after an applied press or release are applied in the same drain, so
// the button is seen where those moves ended.
// Both backends feed the same state machine.

#include <cstdint>

// Windows virtual-key codes, the game's key numbers. Letters are 'A' ... 'Z'
// (65 ... 90) and digits '0' ... '9' (48 ... 57).
inline constexpr int kVkBack = 8;
inline constexpr int kVkReturn = 13;  // both Enter keys
inline constexpr int kVkEscape = 27;
inline constexpr int kVkSpace = 32;

inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseRight = 2;
inline constexpr int kMouseMiddle = 3;

// Pointer position in display (logical) pixels; (0, 0) until the first move.
// Kept by inp_flush_mouse.
int inp_mouse_x();
int inp_mouse_y();
// 1 from the press of the button until its release or the next
// inp_flush_mouse; after a flush 0 until the button is pressed again.
// Buttons outside 1 ... 3 give 0.
int inp_mouse_down(int button);
// Forgets every button's held state.
void inp_flush_mouse();
// Forgets every button's held state, and drops each press not yet seen
// (held back for a later drain, or queued by the window system and drained
// now) that is made at a point where `at(x, y)` holds (display pixels, as
// inp_mouse_x), with its release. Other events, other presses among them,
// keep their order and come at the next drain. A press seen after this call
// at such a point was made after it.
void inp_drop_presses(bool (*at)(int x, int y));

// 1 from the key's press until its release or the next inp_flush_keys.
// Codes outside 0 ... 255 give 0.
int inp_key_down(int vk);
// Presses of the key since its last query (auto-repeat not counted); the
// query resets the count.
int inp_key_presses(int vk);
// The next typed character (a Unicode code point), 0 when none is queued.
// Typed characters repeat while a key is held.
int inp_get_char();
// Forgets held keys, press counts and queued characters.
void inp_flush_keys();

// 1 when the window's close button (or the window manager's close action)
// was used since the last call; the call clears it. SIGINT and SIGTERM are no
// close request: they end the process.
int inp_app_terminate_requested();
