// The options screen: the two volume sliders and the switch between window
// and full screen.
#include <string>

#include "frontend/menu.h"
#include "frontend/menu_layout.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "state/display_mode.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/settings.h"

namespace {
constexpr int32_t kFullScreenOn = 1;
constexpr int32_t kFullScreenOff = 0;
constexpr int kNoDisplayStatus = 1;

int32_t levelAtMouse() {
  return static_cast<int32_t>(static_cast<float>(inp_mouse_x() + gScreenOffsetX - kSliderLeft) / kSliderStep);
}
}  // namespace

void TMenu::setVolumeFromMouse() {
  if (mouseInArea(kMusicBand)) {
    gSettings->audioVolumeMusic = levelAtMouse();
    if (gSounds->channelMusic) gSounds->channelMusic->SetVolume(levelToVolume(gSettings->audioVolumeMusic));
  } else if (mouseInArea(kEffectsBand)) {
    // Heard with the next effect.
    gSettings->audioVolumeEffects = levelAtMouse();
  }
}

void TMenu::switchDisplayMode() {
  const DisplayMode previous = openedDisplayMode();
  const bool toWindow = gSettings->videoFullscreen == kFullScreenOn;
  const DisplayMode wanted = toWindow ? kWindow1280 : displayModeFor(kFullScreenOn);
  gfx_close_display();
  if (openDisplayMode(wanted)) {
    gSettings->videoFullscreen = toWindow ? kFullScreenOff : kFullScreenOn;
    return;
  }
  // Sound: a mode that does not open leaves the player with the display
  // they had (and the setting as it was), instead of none at all.
  io_print("display mode not opened: " + std::to_string(wanted.width) + "x" + std::to_string(wanted.height) +
           (wanted.depth == 0 ? " window" : " full screen"));
  if (openDisplayMode(previous) || openStartupDisplay(gSettings->videoFullscreen)) return;
  const std::string reason = "No display could be opened, neither full screen nor a window.";
  sys_fail_with_error_box(gAppTitle, reason, kNoDisplayStatus);
}
