// The button table and the screen areas, and what lies under the mouse.
#include "frontend/menu.h"
#include "frontend/menu_layout.h"
#include "platform/input.h"
#include "state/game_globals.h"

namespace {
struct ButtonRow {
  int32_t slot, screen, x, y, width, height;
};

// The main-menu rectangles overlap vertically (each is taller than the step
// between them); the pictures' transparent margins make them look separate.
constexpr ButtonRow kButtonTable[kButtonsUsed] = {
    // slot                  screen           x    y    width height
    {kButtonProfiles,       kMenuMain,       150, 272, 408, 140},
    {kButtonPlay,           kMenuMain,       150, 351, 408, 137},
    {kButtonOptions,        kMenuMain,       150, 429, 408, 137},
    {kButtonCredits,        kMenuMain,       150, 506, 408, 137},
    {kButtonExit,           kMenuMain,       150, 584, 408, 137},
    {kButtonProfilesOk,     kMenuProfiles,   603, 552, 77,  51},
    {kButtonNewProfile,     kMenuProfiles,   473, 459, 126, 51},
    {kButtonDeleteProfile,  kMenuProfiles,   628, 459, 175, 51},
    {kButtonStart,          kMenuDifficulty, 561, 551, 154, 51},
    {kButtonOptionsOk,      kMenuOptions,    603, 552, 77,  51},
    {kButtonCreditsBack,    kMenuCredits,    603, 552, 77,  51},
    {kButtonExitYes,        kMenuExit,       484, 284, 126, 51},
    {kButtonExitNo,         kMenuExit,       670, 284, 126, 51},
    {kButtonNameOk,         kMenuNameEntry,  602, 302, 77,  51},
    {kButtonDeleteYes,      kMenuDelete,     484, 284, 126, 51},
    {kButtonDeleteNo,       kMenuDelete,     670, 284, 126, 51},
};

struct AreaRow {
  int32_t screen, value;
  MenuArea area;
};

// Tested after the buttons, in this order; the effects band only when the
// music band is not hit.
constexpr AreaRow kAreaTable[] = {
    {kMenuDifficulty, kAreaNormal, kNormalArea},
    {kMenuDifficulty, kAreaHard, kHardArea},
    {kMenuOptions, kAreaFullScreen, kFullScreenArea},
    {kMenuOptions, kAreaMusic, kMusicBand},
    {kMenuOptions, kAreaEffects, kEffectsBand},
};

int32_t screenOfSlot(int32_t slot) {
  for (const ButtonRow& row : kButtonTable)
    if (row.slot == slot) return row.screen;
  return kNothing;
}
}  // namespace

bool mouseInArea(const MenuArea& area) {
  const int32_t x = inp_mouse_x();
  const int32_t y = inp_mouse_y();
  return x > area.left - gScreenOffsetX && x < area.right - gScreenOffsetX && y > area.top && y < area.bottom;
}

int32_t TMenu::initAllButtons() {
  for (int32_t slot = 0; slot < kButtonSlots; ++slot) button[slot] = TButton{slot, 0, 0, 0, 0};
  for (const ButtonRow& row : kButtonTable) button[row.slot] = TButton{row.slot, row.x, row.y, row.width, row.height};
  mouseOverButton = kNothing;
  buttonPressed = kNothing;
  timerButtonPressed = kNothing;
  return 0;
}

int32_t TMenu::buttonUnderMouse() const {
  int32_t under = kNothing;
  for (int32_t slot = 0; slot < kButtonsUsed; ++slot) {
    if (screenOfSlot(slot) != gMenuScreen) continue;
    const TButton& b = button[slot];
    // A later slot that is hit overrides an earlier one.
    if (mouseInArea({b.posX, b.posX + b.width, b.posY, b.posY + b.height})) under = slot;
  }
  bool musicHit = false;
  for (const AreaRow& row : kAreaTable) {
    if (row.screen != gMenuScreen) continue;
    if (row.value == kAreaEffects && gMenuScreen == kMenuOptions && musicHit) continue;
    if (!mouseInArea(row.area)) continue;
    under = row.value;
    if (gMenuScreen == kMenuOptions && row.value == kAreaMusic) musicHit = true;
  }
  return under;
}
