#include "platform/message_box.h"

#include <SDL.h>

#include <cstring>

#include "platform/headless.h"
#include "platform/media/box_input.h"
#include "platform/media/media_backend.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/utf8_locale.h"

namespace {
ErrorBoxHook& boxHook() {
  static ErrorBoxHook hook;
  return hook;
}

// The game's open window, or nullptr before the display is open (and with
// the headless backend, whose renderer draws into a surface).
SDL_Window* openWindow() {
  SDL_Renderer* renderer = media_renderer();
  return renderer ? SDL_RenderGetWindow(renderer) : nullptr;
}

int keepAllButWindowClose(void*, SDL_Event* event) {
  return event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_CLOSE;
}
}  // namespace

// Sound: a click on the title bar's close button while the box waited would
// open the exit question after OK. SDL's signal handlers are off, so SDL_QUIT
// comes only from the window here.
void media_drop_input_meant_for_a_box() {
  SDL_PumpEvents();
  for (const Uint32 press : {SDL_MOUSEBUTTONDOWN, SDL_KEYDOWN, SDL_TEXTINPUT}) SDL_FlushEvent(press);
  SDL_FlushEvent(SDL_QUIT);
  SDL_FilterEvents(keepAllButWindowClose, nullptr);
}

void sys_show_error_box(const std::string& title, const std::string& text) {
  // A box that is the window's child stays above it: a click on the game
  // cannot bury the box that the game waits for.
  SDL_Window* parent = openWindow();
  if (boxHook()) boxHook()(title, text, parent != nullptr);
  if (gfx_backend_is_headless()) return;
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && std::strcmp(driver, "dummy") == 0) return;
  // Sound: without a UTF-8 locale SDL's box ends the text at its first
  // letter outside ASCII: the whole text is shown in ASCII instead.
  const bool ascii = sys_box_text_in_ascii();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, (ascii ? txt_to_ascii(title) : title).c_str(),
                           (ascii ? txt_to_ascii(text) : text).c_str(), parent);
  // What the game window got while the box waited was meant for the box: it
  // does not act on the screen behind it.
  if (parent) media_drop_input_meant_for_a_box();
}

void sys_fail_with_error_box(const std::string& title, const std::string& text, int status) {
  sys_print_error(text);
  sys_show_error_box(title, text);
  sys_fail("", status);
}

void sys_set_error_box_hook(ErrorBoxHook hook) { boxHook() = std::move(hook); }
