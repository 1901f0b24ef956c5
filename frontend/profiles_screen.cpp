// The profiles screen (choose, new, delete) and the delete confirmation.
#include "frontend/menu.h"
#include "frontend/menu_layout.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/log.h"
#include "state/game_globals.h"
#include "state/profile.h"

namespace {
constexpr float kListX = 530.0f;
constexpr float kListY = 235.0f;
constexpr float kListStep = 40.0f;
}  // namespace

// A press on a used row selects it alone; clearProfileSelected first clears every mark and
// recounts numberOfProfiles from the used slots.
void TMenu::selectProfileRow() {
  if (!mouseInArea(kProfileRows)) return;
  // Integer division turns the mouse's height below the band's top into a slot index.
  const int32_t row = (inp_mouse_y() - kProfileRows.top) / kProfileRowStep;
  if (row < 0 || row >= kProfileSlots || menuProfile[row].isUsed != 1) return;
  clearProfileSelected();
  menuProfile[row].isSelected = 1;
  profileSelected = row;
  inp_flush_mouse();
}

void TMenu::profilesAction(int32_t pressed) {
  switch (pressed) {
    case kButtonProfilesOk:
      if (profileSelected == kNothing) {
        io_print("no profile selected");
        break;
      }
      gProfile->playerName = menuProfile[profileSelected].name;
      gMenuScreen = kMenuMain;
      break;
    case kButtonNewProfile:
      // numberOfProfiles is the count of used slots, so the name entry opens only while a slot is
      // free.
      if (numberOfProfiles >= kProfileSlots) {
        io_print("maxim");
        break;
      }
      openNameEntry();
      break;
    case kButtonDeleteProfile:
      // Without a selection the delete button does nothing, so deleteAction always has a slot to
      // name.
      if (profileSelected != kNothing) gMenuScreen = kMenuDelete;
      break;
    default:
      break;
  }
}

void TMenu::deleteAction(int32_t pressed) {
  if (pressed == kButtonDeleteYes) {
    // Whether the delete worked or was refused (the error box already shown), the player goes back
    // to the profiles screen.
    deleteProfile(profileSelected);
    gMenuScreen = kMenuProfiles;
  } else if (pressed == kButtonDeleteNo) {
    gMenuScreen = kMenuProfiles;
  }
}

void TMenu::drawProfileList() const {
  gfx_set_image_font(fontProfilesList);
  for (int32_t i = 0; i < kProfileSlots; ++i) {
    const TMenuProfile& slot = menuProfile[i];
    if (slot.isUsed != 1) continue;
    if (slot.isSelected == 1)
      gfx_set_color(255, 255, 0);
    else
      gfx_set_color(255, 255, 255);
    // Slot i is drawn at row i, 40 pixels apart: slot 2 at y 235 + 80 = 315.
    gfx_draw_text(slot.name, kListX - static_cast<float>(gScreenOffsetX), kListY + kListStep * static_cast<float>(i));
  }
  // The buttons drawn next are not tinted.
  gfx_set_color(255, 255, 255);
}
