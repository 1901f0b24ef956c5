// The new-profile name entry: typing the name, its blinking cursor, and
// making the profile.
#include "frontend/menu.h"
#include "frontend/profile_names.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text.h"
#include "state/game_globals.h"
#include "state/profile.h"

namespace {
constexpr float kCursorStep = 0.05f;
constexpr int32_t kNameCentreX = 639;
constexpr float kNameY = 250.0f;
}  // namespace

void TMenu::openNameEntry() {
  tempPlayerName.clear();
  cursorAnim = 0;
  cursorAlpha = 1.0f;
  gMenuScreen = kMenuNameEntry;
  inp_flush_keys();
}

void TMenu::nameEntryKeys() {
  const int typed = inp_get_char();
  const bool room = txt_length(tempPlayerName) < kMaxProfileNameLength;
  if (room && isProfileLetter(typed)) tempPlayerName += static_cast<char>(typed);
  if (inp_key_presses(kVkSpace) > 0) {
    if (txt_length(tempPlayerName) < kMaxProfileNameLength) tempPlayerName += ' ';
    inp_flush_keys();
  }
  if (inp_key_presses(kVkBack) > 0) {
    // The whole name, not only its last letter.
    tempPlayerName.clear();
    inp_flush_keys();
  }
  if (inp_key_presses(kVkReturn) > 0) {
    inp_flush_keys();
    if (!tempPlayerName.empty()) makeProfile();
  }
}

void TMenu::makeProfile() {
  // A name already listed (in any case) makes a profile too; both then
  // share one save file, which a delete keeps for the other.
  io_print("create new profile " + tempPlayerName);
  io_print("save profile name in profiles.txt");
  // The list first: a list that cannot be read refuses the name, and the
  // current profile and the name entry stay as they were. A list that
  // cannot be written is reported there; the menu goes on with the new
  // profile current.
  if (writeProfile(tempPlayerName) == ProfileWrite::kListUnreadable) {
    io_print("profile not made: " + tempPlayerName);
    return;
  }
  gProfile->createNewProfile(tempPlayerName);
  gMenuScreen = kMenuMain;
}

void TMenu::updateNameCursor() {
  // Not clamped: it swings from just below 0 to just above 1.
  if (cursorAnim == 1) {
    cursorAlpha += kCursorStep;
    if (!(cursorAlpha < 1.0f)) cursorAnim = 0;
  } else if (cursorAnim == 0) {
    cursorAlpha -= kCursorStep;
    if (!(cursorAlpha > 0.0f)) cursorAnim = 1;
  }
}

void TMenu::drawNameEntry() const {
  gfx_set_color(0, 0, 0);
  gfx_set_image_font(fontNewProfile);
  const int32_t half = gfx_text_width(tempPlayerName) / 2;
  gfx_draw_text(tempPlayerName, static_cast<float>(kNameCentreX - half - gScreenOffsetX), kNameY);
  gfx_set_alpha(cursorAlpha);
  gfx_draw_text("_", static_cast<float>(kNameCentreX + half - gScreenOffsetX), kNameY);
  gfx_set_alpha(1.0f);
  gfx_set_image_font(fontProfilesList);
  gfx_set_color(255, 255, 255);
}
