// The screen machine: start of the run, a frame's input and the delayed
// button actions.
#include "frontend/menu.h"

#include "frontend/menu_layout.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/settings.h"

int32_t TMenu::init() {
  logoStatus = 0;
  logoTime = 0;
  // init is given no frame time: the first logo counts from the clock.
  timerLogoLastCheck = static_cast<float>(sys_clock_ms());
  initAllButtons();
  tempPlayerName.clear();
  cursorAnim = 0;
  cursorAlpha = 1.0f;
  bioFadeDirection = -1;
  bioFadeValue = 1.0f;
  bioStayOnScreenLastCheck = timerLogoLastCheck;
  menuResponse = kResponseNone;
  noProfile = kNothing;
  initProfiles();
  return 0;
}

int32_t TMenu::checkInput() {
  if (inp_app_terminate_requested()) gMenuScreen = kMenuExit;

  mouseOverButton = buttonUnderMouse();
  const bool held = inp_mouse_down(kMouseLeft) == 1;
  if (held && mouseOverButton != kNothing) {
    // Taken again while the button stays held: the action waits for the release.
    buttonPressed = mouseOverButton;
    // Input is given no frame time: the press is stamped with the clock (the frame's time).
    timerButtonPressed = sys_clock_ms();
  }

  switch (gMenuScreen) {
    case kMenuProfiles:
      if (held) selectProfileRow();
      break;
    case kMenuDifficulty:
      if (held && (mouseOverButton == kAreaNormal || mouseOverButton == kAreaHard)) checkpoint = mouseOverButton;
      break;
    case kMenuOptions:
      if (held) setVolumeFromMouse();
      break;
    case kMenuNameEntry:
      nameEntryKeys();
      break;
    default:
      break;
  }
  return 0;
}

int32_t TMenu::update(float t) {
  menuResponse = kResponseNone;
  if (gMenuScreen == kMenuMain) updateBio(t);
  if (buttonPressed != kNothing && t > static_cast<float>(timerButtonPressed + kActionDelayMs)) {
    const int32_t screen = gMenuScreen;
    const int32_t pressed = buttonPressed;
    runAction(pressed);
    if (screen != kMenuNameEntry || pressed == kButtonNameOk)
      gSounds->playSoundOnChannel(gSounds->soundClick, gSettings->audioVolumeEffects);
    buttonPressed = kNothing;
    timerButtonPressed = kNothing;
  }
  if (gMenuScreen == kMenuNameEntry) updateNameCursor();
  return 0;
}
