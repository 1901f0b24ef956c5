#include "platform/message_box.h"

#include <SDL.h>

#include <cstring>

#include "platform/headless.h"

void sys_show_error_box(const std::string& title, const std::string& text) {
  if (gfx_backend_is_headless()) return;
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && std::strcmp(driver, "dummy") == 0) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}
