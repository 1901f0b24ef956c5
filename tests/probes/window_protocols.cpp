// Opens the game's window through the platform's SDL backend on an X server
// and prints the protocols it offers the window manager (WM_PROTOCOLS, named
// as xprop names them), then whether a close request as a window manager
// sends it for the title bar's close button reaches the game, and whether
// one that came while a box waited does: "<protocols>\n<closed> <closed
// after a box>". Run by tests/platform_media/bare_x_fullscreen_test.cpp.
//
// Usage: window_protocols_probe

#include <cstdio>
#include <string>

#include "platform/input.h"
#include "platform/media/box_input.h"
#include "x11_window.h"

namespace {

std::string protocolsOf(Display* display, Window window) {
  Atom* atoms = nullptr;
  int count = 0;
  std::string names;
  if (!XGetWMProtocols(display, window, &atoms, &count)) return names;
  for (int i = 0; i < count; ++i) {
    char* name = XGetAtomName(display, atoms[i]);
    names += (i ? ", " : "") + std::string(name ? name : "?");
    XFree(name);
  }
  XFree(atoms);
  return names;
}

// The window manager's message for the close button; back from the X server
// before this returns, so the next pump of events reads it.
void requestClose(Display* display, Window window) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &e);
  XSync(display, False);
}
}  // namespace

int main() {
  ProbeWindow probe;
  if (const int status = openProbeWindow(probe)) return status;
  Display* display = probe.display;
  const Window window = probe.window;
  std::printf("%s\n", protocolsOf(display, window).c_str());
  requestClose(display, window);
  gfx_flip(kSyncDefault);
  const int closed = inp_app_terminate_requested();
  requestClose(display, window);
  media_drop_input_meant_for_a_box();
  gfx_flip(kSyncDefault);
  std::printf("%d %d\n", closed, inp_app_terminate_requested());
  gfx_close_display();
  return 0;
}
