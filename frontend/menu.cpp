#include "frontend/menu.h"

#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/system.h"

// NOT BUILT YET: every method below is an empty stand-in until the menu
// screens are built.

namespace {
// Stand-in until the menu screens handle the close button: it ends the
// program, as the main menu's exit will.
void endOnCloseRequest() {
  if (!inp_app_terminate_requested()) return;
  gfx_close_display();
  sys_end();
}
}  // namespace

int32_t TMenu::init() { return 0; }
int32_t TMenu::loadGraphics() { return 0; }
int32_t TMenu::checkInputLogo() {
  endOnCloseRequest();
  return 0;
}
int32_t TMenu::updateLogo(float) { return 0; }
int32_t TMenu::drawLogo() { return 0; }
int32_t TMenu::update(float) { return 0; }
int32_t TMenu::checkInput() {
  endOnCloseRequest();
  return 0;
}
int32_t TMenu::draw() { return 0; }
