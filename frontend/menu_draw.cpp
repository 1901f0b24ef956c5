// Drawing the menu screens. Every x is a layout x, drawn at x -
// gScreenOffsetX; buttons are drawn at their rectangle's position.
#include "frontend/menu.h"
#include "frontend/menu_layout.h"
#include "frontend/menu_pictures.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "state/game_globals.h"
#include "state/profile.h"
#include "state/settings.h"

namespace {
// A layout position in floats; drawAt shifts only x, by gScreenOffsetX, and leaves y as it is.
struct Place {
  float x, y;
};

constexpr Place kGameLogo = {58, 10};
constexpr int32_t kPlayerNameCentreX = 350;
constexpr float kPlayerNameY = 278;
constexpr Place kBio = {751, 125};
// Indexed by gMenuScreen - 1, so entry 0 is the profiles panel and entry 6 the delete
// confirmation's; the main menu has none.
constexpr Place kWindowAt[kMenuWindows] = {
    {446, 82}, {446, 81}, {446, 81}, {446, 82}, {437, 167}, {437, 167}, {437, 167},
};
constexpr Place kNormalHighlight = {480, 264};
constexpr Place kHardHighlight = {480, 382};
constexpr Place kNormalCheckbox = {461, 279};
constexpr Place kHardCheckbox = {461, 396};
constexpr Place kFullScreenCheckbox = {659, 414};
constexpr float kMusicKnobY = 257;
constexpr float kEffectsKnobY = 335;

void drawAt(const Image& image, Place at) { gfx_draw_image(image, at.x - static_cast<float>(gScreenOffsetX), at.y); }

// Level 0 puts the knob at x 514 and each level adds 22.7, so level 4 lands at 604.8 and level 10
// at 741, the band's right edge.
float knobX(int32_t level) { return static_cast<float>(kSliderLeft) + static_cast<float>(level) * kSliderStep; }
}  // namespace

void TMenu::drawButton(int32_t slot, int32_t picture, bool showPressed) const {
  const TButton& b = button[slot];
  const Place at{static_cast<float>(b.posX), static_cast<float>(b.posY)};
  // With showPressed false the pressed picture is never chosen here; the name entry's button
  // relies on that, and drawMainButton adds it on top instead.
  if (showPressed && buttonPressed == slot)
    drawAt(imageMenuButtonPressed[picture], at);
  else if (mouseOverButton == slot)
    drawAt(imageMenuButtonOver[picture], at);
  else
    drawAt(imageMenuButton[picture], at);
}

void TMenu::drawMainButton(int32_t slot) const {
  drawButton(slot, slot, false);
  // The pressed picture goes on top of the normal or "over" one.
  const TButton& b = button[slot];
  // Drawn over the normal or "over" picture rather than instead of it, so the layer beneath shows
  // through the pressed picture's transparent parts.
  if (buttonPressed == slot) drawAt(imageMenuButtonPressed[slot], {static_cast<float>(b.posX), static_cast<float>(b.posY)});
}

void TMenu::drawScreen(int32_t screen) const {
  switch (screen) {
    case kMenuMain: {
      drawAt(imageGameLogo, kGameLogo);
      for (int32_t slot = kButtonProfiles; slot <= kButtonExit; ++slot) drawMainButton(slot);
      // In the current font and colour.
      const int32_t half = gfx_text_width(gProfile->playerName) / 2;
      gfx_draw_text(gProfile->playerName, static_cast<float>(kPlayerNameCentreX - half - gScreenOffsetX),
                    kPlayerNameY);
      // Only the character picture fades; alpha goes back to 1 so the later drawing stays opaque.
      gfx_set_alpha(bioFadeValue);
      drawAt(imageBio[currentBioId], kBio);
      gfx_set_alpha(1.0f);
      break;
    }
    case kMenuProfiles:
      drawProfileList();
      drawButton(kButtonProfilesOk, kPictureOk, true);
      drawButton(kButtonNewProfile, kPictureNew, true);
      drawButton(kButtonDeleteProfile, kPictureDelete, true);
      break;
    case kMenuDifficulty:
      drawButton(kButtonStart, kPictureStart, true);
      // On this screen mouseOverButton holds the area values 0 and 1, not button slots 0 and 1,
      // because buttonUnderMouse tests only this screen's button and areas.
      for (const int32_t row : {kAreaNormal, kAreaHard}) {
        const Place box = row == kAreaNormal ? kNormalCheckbox : kHardCheckbox;
        if (mouseOverButton == row) {
          // The highlight goes down first so the check box sits on it; the check mark comes last,
          // only on the row that checkpoint holds.
          drawAt(row == kAreaNormal ? imageMenuSelectNormal : imageMenuSelectHard,
                 row == kAreaNormal ? kNormalHighlight : kHardHighlight);
          drawAt(imageMenuCheckbox, box);
          drawAt(imageMenuCheckboxOver, box);
        } else {
          drawAt(imageMenuCheckbox, box);
        }
        if (checkpoint == row) drawAt(imageMenuCheckboxSelect, box);
      }
      break;
    case kMenuOptions:
      drawButton(kButtonOptionsOk, kPictureOk, true);
      // Box, then its "over" layer, then the mark, so the mark stays visible while hovered.
      drawAt(imageMenuCheckbox, kFullScreenCheckbox);
      if (mouseOverButton == kAreaFullScreen) drawAt(imageMenuCheckboxOver, kFullScreenCheckbox);
      if (gSettings->videoFullscreen == 1) drawAt(imageMenuCheckboxSelect, kFullScreenCheckbox);
      drawAt(mouseOverButton == kAreaMusic ? imageMenuSliderOver : imageMenuSlider,
             {knobX(gSettings->audioVolumeMusic), kMusicKnobY});
      drawAt(mouseOverButton == kAreaEffects ? imageMenuSliderOver : imageMenuSlider,
             {knobX(gSettings->audioVolumeEffects), kEffectsKnobY});
      break;
    case kMenuCredits:
      drawButton(kButtonCreditsBack, kPictureOk, true);
      break;
    case kMenuExit:
      drawButton(kButtonExitYes, kPictureYes, true);
      drawButton(kButtonExitNo, kPictureNo, true);
      break;
    case kMenuNameEntry:
      drawButton(kButtonNameOk, kPictureOk, false);
      drawNameEntry();
      break;
    case kMenuDelete:
      drawButton(kButtonDeleteYes, kPictureYes, true);
      drawButton(kButtonDeleteNo, kPictureNo, true);
      break;
    default:
      break;
  }
}

int32_t TMenu::draw() {
  gfx_set_blend(kBlendAlpha);
  drawAt(imageMenuBackground, {0, 0});
  // Screens 1 to 7 each show their panel first.
  const int32_t panel = gMenuScreen - 1;
  if (panel >= 0 && panel < kMenuWindows) drawAt(imageMenuWindow[panel], kWindowAt[panel]);
  drawScreen(gMenuScreen);
  return 0;
}
