// The two logo screens before the menu, three seconds each.
#include "frontend/menu.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_globals.h"
#include "state/profile.h"

namespace {
constexpr float kLogoTickMs = 1000.0f;
constexpr int32_t kSecondLogoAt = 3;
constexpr int32_t kMenuAt = 6;
}  // namespace

int32_t TMenu::checkInputLogo() {
  if (inp_app_terminate_requested()) gMenuScreen = kMenuExit;
  // Clicks do not skip the logos.
  inp_flush_mouse();
  return 0;
}

int32_t TMenu::updateLogo(float t) {
  if (t > timerLogoLastCheck + kLogoTickMs) {
    timerLogoLastCheck = t;
    logoTime += 1;
  }
  if (logoTime == kSecondLogoAt) logoStatus = 1;
  if (logoTime == kMenuAt) {
    // The window's close button used during the logos opens the exit
    // confirmation with the menu. Sound: with no current profile (no list,
    // or a list without a valid name) the name entry opens, as for a
    // missing list, so that nobody plays without a profile.
    if (gMenuScreen != kMenuExit) {
      if (noProfile == 1 || gProfile->playerName.empty())
        openNameEntry();
      else
        gMenuScreen = kMenuMain;
    }
    gGameState = kStateMenu;
  }
  return 0;
}

int32_t TMenu::drawLogo() {
  gfx_draw_image(logoStatus == 0 ? imageLogoPublisher : imageLogoTesmar, static_cast<float>(-gScreenOffsetX), 0.0f);
  return 0;
}
