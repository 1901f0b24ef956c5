/*
 * Runs the fuse-box puzzle. A press on the button row becomes a button index, which is marked
 * pressed and checked against a fixed order; the lit bulbs then follow the pressed buttons. reset
 * sizes and clears the flag vectors, so init must run it before checkInput or render index them.
 * buttonsStatus is the only progress state: it counts right presses, and checkButtons either moves
 * it on, finishes, or throws everything back with reset. render draws the pressed buttons and lit
 * bulbs at fixed layout spots, shifted by gScreenOffsetX along x only.
 */
#include "minigames/fusebox.h"

#include <string>

#include "minigames/minigame_common.h"
#include "platform/gfx.h"
#include "platform/log.h"
#include "state/game_sounds.h"
#include "state/settings.h"

namespace {

// The order the buttons must be pressed in: kOrder[buttonsStatus] is the button expected next, so
// the first right press is button 4 and the last is button 2.
constexpr int32_t kOrder[kFuseboxButtons] = {4, 0, 1, 7, 3, 5, 6, 2};

struct TFusePicture {
  const char* file;
  int32_t x, y;  // layout
};
// Bulbs 4 and 5 stand at 643 and 672, whatever their file names say.
// clang-format off
constexpr TFusePicture kButtons[kFuseboxButtons] = {
  {"btn_547_461.jpg", 547, 461}, {"btn_571_460.jpg", 571, 460}, {"btn_595_461.jpg", 595, 461},
  {"btn_620_462.jpg", 620, 462}, {"btn_645_461.jpg", 645, 461}, {"btn_668_461.jpg", 668, 461},
  {"btn_692_461.jpg", 692, 461}, {"btn_716_462.jpg", 716, 462},
};
constexpr TFusePicture kBulbs[kFuseboxButtons] = {
  {"s_527_157.jpg", 527, 157}, {"s_557_157.jpg", 557, 157}, {"s_585_157.jpg", 585, 157},
  {"s_614_157.jpg", 614, 157}, {"s_627_157.jpg", 643, 157}, {"s_643_157.jpg", 672, 157},
  {"s_698_157.jpg", 698, 157}, {"s_728_157.jpg", 728, 157},
};
// clang-format on

// The button row: 547 < x < 740 and 451 < y < 509 (layout), 24 px a button.
constexpr int32_t kRowLeft = 547;
constexpr int32_t kRowRight = 740;
constexpr int32_t kRowTop = 451;
constexpr int32_t kRowBottom = 509;
constexpr int32_t kButtonWidth = 24;

}  // namespace

// assign both sizes and zeroes the flags, so reset also works on the empty vectors of a freshly
// made object.
int32_t TMiniGameFusebox::reset() {
  buttonPressed.assign(kFuseboxButtons, 0);
  becAprins.assign(kFuseboxButtons, 0);
  buttonsStatus = 0;
  isFinished = 0;
  return 0;
}

int32_t TMiniGameFusebox::init() {
  imageButton.assign(kFuseboxButtons, nullptr);
  imageBec.assign(kFuseboxButtons, nullptr);
  reset();
  initCommonFlags(*this);
  return 0;
}

int32_t TMiniGameFusebox::loadGraphics() {
  loadMinigameBackground(*this);
  const std::string folder = minigamePictureFolder(kId);
  for (int32_t i = 0; i < kFuseboxButtons; ++i) imageButton[i] = gfx_load_image(folder + kButtons[i].file, 0);
  for (int32_t i = 0; i < kFuseboxButtons; ++i) imageBec[i] = gfx_load_image(folder + kBulbs[i].file, 0);
  loadBackAndHelp(*this);
  return 0;
}

int32_t TMiniGameFusebox::unloadGraphics() {
  unloadCommonPictures(*this);
  for (Image& picture : imageButton) picture = nullptr;
  for (Image& picture : imageBec) picture = nullptr;
  return 0;
}

int32_t TMiniGameFusebox::checkButtons(int32_t i) {
  isFinished = 0;
  // A press off the order clears every pressed button and lit bulb, including the one checkInput
  // has just marked, and starts the order again from its first entry.
  if (i != kOrder[buttonsStatus]) {
    reset();
    return 0;
  }
  // The eighth right press finishes without moving buttonsStatus past 7, so kOrder is never read
  // past its end.
  if (buttonsStatus == kFuseboxButtons - 1)
    isFinished = 1;
  else
    ++buttonsStatus;
  return 0;
}

int32_t TMiniGameFusebox::checkInput(int32_t x, int32_t y) {
  if (checkInputPrologue(*this, x, y) != TPrologue::Own) return 0;
  const int32_t off = gScreenOffsetX;
  if (kRowLeft - off < x && x < kRowRight - off && kRowTop < y && y < kRowBottom) {
    // Pixels from the row's left edge divided by the button width; for example, a press 50 pixels
    // past that edge gives 50 / 24 = 2, the third button.
    const int32_t i = (x - (kRowLeft - off)) / kButtonWidth;
    io_print("tmpButonApasat: " + std::to_string(i));
    // The last pixel column gives 8, past the last button.
    if (i < kFuseboxButtons) {
      // The button is marked before checkButtons, so a wrong press is undone by that method's
      // reset in the same call.
      buttonPressed[i] = 1;
      checkButtons(i);
      gSounds->playSoundOnChannel(gSounds->soundClickOnButtonMg, gSettings->audioVolumeEffects);
      inp_flush_mouse();
    }
  }
  // Bulbs follow the buttons: after a right press its bulb lights, and after a wrong one both flag
  // vectors are already all 0, so nothing lights.
  for (int32_t i = 0; i < kFuseboxButtons; ++i)
    if (buttonPressed[i] == 1) becAprins[i] = 1;
  return 0;
}

int32_t TMiniGameFusebox::update() { return 0; }

// Pressed buttons are drawn first, then lit bulbs, then help on top; x is shifted by the screen
// offset, y is not.
int32_t TMiniGameFusebox::render() {
  renderCommonStart(*this);
  const int32_t off = gScreenOffsetX;
  for (int32_t i = 0; i < kFuseboxButtons; ++i)
    if (buttonPressed[i] == 1)
      gfx_draw_image(imageButton[i], static_cast<float>(kButtons[i].x - off), static_cast<float>(kButtons[i].y));
  for (int32_t i = 0; i < kFuseboxButtons; ++i)
    if (becAprins[i] == 1)
      gfx_draw_image(imageBec[i], static_cast<float>(kBulbs[i].x - off), static_cast<float>(kBulbs[i].y));
  renderHelp(*this);
  return 0;
}

int32_t TMiniGameFusebox::renderCursor() {
  renderBackArrow(*this);
  return 0;
}
