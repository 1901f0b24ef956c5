#include "platform/message_box.h"

#include <SDL.h>

#include <cstring>

#include "platform/headless.h"
#include "platform/system.h"

namespace {
std::function<void(const std::string&, const std::string&)>& boxHook() {
  static std::function<void(const std::string&, const std::string&)> hook;
  return hook;
}
}  // namespace

void sys_show_error_box(const std::string& title, const std::string& text) {
  if (boxHook()) boxHook()(title, text);
  if (gfx_backend_is_headless()) return;
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && std::strcmp(driver, "dummy") == 0) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void sys_fail_with_error_box(const std::string& title, const std::string& text, int status) {
  sys_print_error(text);
  sys_show_error_box(title, text);
  sys_fail("", status);
}

void sys_set_error_box_hook(std::function<void(const std::string&, const std::string&)> hook) {
  boxHook() = std::move(hook);
}
