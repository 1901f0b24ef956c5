/*
 * Runs the seasons board: reset lays out 24 fixed places and puts the runes on places 0-11,
 * checkInput moves runes between places through a one-rune hand, update checks every rune against
 * its group, and render draws the cross, the placed runes and the lifted one. Each rune's position
 * is only a place index in rune, so several runes can be recorded at one place. Presses are acted
 * on only when the prologue, which also receives the cross flag, reports Own.
 */
#include "minigames/seasons.h"

#include <string>

#include "minigames/minigame_common.h"
#include "platform/gfx.h"

namespace {


// Top-left corners of the 24 places: the left column (0-5), the right column
// (6-11), then the top, right, bottom and left groups.
constexpr TSlot kPlaces[kSeasonsPlaces] = {
    {332, 171}, {332, 236}, {332, 301}, {332, 365}, {332, 431}, {332, 496},  // left column
    {898, 171}, {898, 236}, {898, 301}, {898, 365}, {898, 431}, {898, 496},  // right column
    {546, 200}, {613, 200}, {674, 200},                                      // top group
    {742, 265}, {742, 331}, {742, 396},                                      // right group
    {546, 460}, {613, 460}, {674, 460},                                      // bottom group
    {481, 266}, {481, 331}, {481, 396},                                      // left group
};
// The start place of each rune. These twelve values are 0-11, each used once, so every rune starts
// in a side column.
constexpr int32_t kStartPlace[kSeasonsRunes] = {6, 4, 9, 1, 5, 8, 0, 10, 2, 7, 11, 3};
// Runes 3g, 3g + 1 and 3g + 2 belong in places 12 + 3g to 14 + 3g.
constexpr int32_t kFirstGroupPlace = 12;
// Example: rune 7 is in group 7 / 3 = 2, which is places 18-20, the bottom group.
constexpr int32_t kGroupSize = 3;

constexpr int32_t kPlaceWidth = 58;
constexpr int32_t kPlaceHeight = 60;
constexpr int32_t kCrossX = 544;
constexpr int32_t kCrossY = 259;
constexpr int32_t kLiftedDx = -29;
// These are half of the place size (58 by 60), so a place-sized rune picture is centred on the
// mouse.
constexpr int32_t kLiftedDy = -30;

}  // namespace

int32_t TMiniGameSeasons::reset() {
  // The places are copied from the table on every reset.
  for (int32_t s = 0; s < kSeasonsPlaces; ++s) slot[s] = kPlaces[s];
  for (int32_t k = 0; k < kSeasonsRunes; ++k) rune[k] = kStartPlace[k];
  runeUp = kNoRune;
  return 0;
}

int32_t TMiniGameSeasons::checkHand() { return isCross; }

int32_t TMiniGameSeasons::init() {
  // Sized before reset writes into slot and rune.
  imageRune.assign(kSeasonsRunes, nullptr);
  slot.assign(kSeasonsPlaces, TSlot{});
  slotWidth = kPlaceWidth;
  slotHeight = kPlaceHeight;
  rune.assign(kSeasonsRunes, 0);
  reset();
  initCommonFlags(*this, &isCross);
  return 0;
}

int32_t TMiniGameSeasons::loadGraphics() {
  loadMinigameBackground(*this);
  loadBackAndHelp(*this);
  const std::string folder = minigamePictureFolder(kId);
  for (int32_t k = 1; k <= kSeasonsRunes; ++k) imageRune[k - 1] = gfx_load_image(folder + std::to_string(k) + ".png", 0);
  imageCross = gfx_load_image(folder + "cruce.png", 0);
  return 0;
}

int32_t TMiniGameSeasons::unloadGraphics() {
  unloadCommonPictures(*this);
  for (Image& picture : imageRune) picture = nullptr;
  imageCross = nullptr;
  return 0;
}

int32_t TMiniGameSeasons::checkInput(int32_t x, int32_t y, int32_t heldItem) {
  if (checkInputPrologue(*this, x, y, heldItem, isCross) != TPrologue::Own) return 0;
  const int32_t off = gScreenOffsetX;
  for (int32_t s = 0; s < kSeasonsPlaces; ++s) {
    const TSlot& place = slot[s];
    // The bounds are strict, with x shifted by the scroll offset.
    if (!(place.posX - off < x && x < place.posX + slotWidth - off && place.posY < y && y < place.posY + slotHeight))
      continue;
    // The highest-numbered rune recorded here; a lifted rune still counts
    // at the place it came from.
    int32_t here = kNoRune;
    for (int32_t k = 0; k < kSeasonsRunes; ++k)
      if (rune[k] == s) here = k;
    // When a rune is lifted, it is recorded at this place, and whatever rune was recorded here is
    // lifted in exchange; an empty place leaves the hand empty. Pressing the lifted rune's own
    // place, when no higher-numbered rune shares it, records it there and lifts it again, so it
    // stays in hand.
    if (runeUp != kNoRune) rune[runeUp] = s;
    runeUp = here;
    // Only the first place holding the press counts.
    break;
  }
  // This is checked on every press the prologue passes, after any rune move.
  if (inBackArea(x, y)) isAbandon = 1;
  return 0;
}

int32_t TMiniGameSeasons::update() {
  for (int32_t k = 0; k < kSeasonsRunes; ++k) {
    // The first place of rune k's group. A lifted rune is judged at its recorded place.
    const int32_t first = kFirstGroupPlace + kGroupSize * (k / kGroupSize);
    if (rune[k] < first || rune[k] >= first + kGroupSize) return 0;
  }
  isFinished = 1;
  return 0;
}

int32_t TMiniGameSeasons::render() {
  renderCommonStart(*this);
  const int32_t off = gScreenOffsetX;
  // The cross is drawn before the runes, so they appear over it.
  if (isCross == 1) gfx_draw_image(imageCross, static_cast<float>(kCrossX - off), static_cast<float>(kCrossY));
  for (int32_t k = 0; k < kSeasonsRunes; ++k) {
    if (k == runeUp) continue;
    const TSlot& place = slot[rune[k]];
    gfx_draw_image(imageRune[k], static_cast<float>(place.posX - off), static_cast<float>(place.posY));
  }
  // The mouse coordinates are used as they are, without the scroll offset.
  if (runeUp != kNoRune)
    gfx_draw_image(imageRune[runeUp], static_cast<float>(inp_mouse_x() + kLiftedDx),
                   static_cast<float>(inp_mouse_y() + kLiftedDy));
  renderHelp(*this);
  return 0;
}

int32_t TMiniGameSeasons::renderCursor() {
  renderBackArrow(*this);
  return 0;
}
