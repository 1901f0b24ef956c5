/*
 * Runs the safe's coin board: init copies each coin's compartment and table rectangle from a fixed
 * table into slot and slotDown, checkInput selects a coin on the table and drops it into a
 * compartment, and coinPlaced records which coins are in. update recomputes isFinished from
 * coinPlaced on each call. render and renderCursor draw placed coins in their compartments, the
 * rest on the table, and the selected one at the mouse. The selection lives only in coinSelected;
 * a coin leaves the table for good only once it is placed.
 */
#include "minigames/seif.h"

#include <string>

#include "minigames/minigame_common.h"
#include "platform/gfx.h"

namespace {

// Coin i: compartment {x, y, width, height}, table place {x, y, width, height}.
struct SafeCoinPlaces {
  TSlotSeif compartment, table;
};
// The table rectangles end by x 517 and the compartments start at x 729, so one press never hits
// both sides.
const SafeCoinPlaces kSafeCoinPlaces[kSafeCoins] = {
    {{729, 86, 65, 66}, {249, 350, 68, 59}},   // 0
    {{808, 85, 63, 63}, {193, 345, 62, 54}},   // 1
    {{882, 86, 59, 58}, {275, 325, 50, 46}},   // 2
    {{950, 89, 50, 51}, {290, 482, 42, 41}},   // 3
    {{731, 187, 65, 65}, {206, 476, 68, 58}},  // 4
    {{808, 186, 63, 62}, {213, 322, 62, 53}},  // 5
    {{882, 188, 59, 58}, {439, 282, 50, 46}},  // 6
    {{950, 190, 50, 51}, {271, 292, 42, 41}},  // 7
    {{731, 285, 66, 66}, {395, 351, 69, 59}},  // 8
    {{809, 286, 63, 61}, {297, 292, 62, 52}},  // 9
    {{882, 286, 59, 58}, {217, 380, 50, 46}},  // 10
    {{950, 288, 50, 51}, {338, 481, 42, 41}},  // 11
    {{733, 388, 68, 70}, {449, 323, 68, 61}},  // 12
    {{810, 392, 63, 63}, {191, 220, 61, 51}},  // 13
    {{884, 394, 58, 57}, {166, 475, 49, 45}},  // 14
    {{949, 396, 50, 51}, {405, 319, 42, 41}},  // 15
    {{733, 490, 66, 66}, {304, 361, 69, 59}},  // 16
    {{810, 489, 63, 63}, {359, 291, 62, 54}},  // 17
    {{884, 493, 57, 58}, {336, 335, 49, 46}},  // 18
    {{949, 494, 51, 51}, {374, 334, 42, 41}},  // 19
};

constexpr int32_t kBuzunareX = 724;
constexpr int32_t kBuzunareY = 121;

// The bounds are strict; x is shifted by the scroll offset and y is used as laid out.
bool holds(const TSlotSeif& r, int32_t x, int32_t y) {
  const int32_t off = gScreenOffsetX;
  return r.posX - off < x && x < r.posX + r.width - off && r.posY < y && y < r.posY + r.height;
}

}  // namespace

int32_t TSlotSeif::init(int32_t x, int32_t y, int32_t w, int32_t h) {
  posX = x;
  posY = y;
  width = w;
  height = h;
  return 0;
}

int32_t TMiniGameSeif::reset() {
  // Besides reset, nothing in this code sets a placed coin back to 0.
  coinPlaced.fill(0);
  coinSelected = kNoCoin;
  return 0;
}

int32_t TMiniGameSeif::init() {
  // Sized before the loop below indexes them.
  imageCoinDown.assign(kSafeCoins, nullptr);
  imageCoinUp.assign(kSafeCoins, nullptr);
  slot.assign(kSafeCoins, TSlotSeif{});
  slotDown.assign(kSafeCoins, TSlotSeif{});
  for (int32_t i = 0; i < kSafeCoins; ++i) {
    const TSlotSeif& up = kSafeCoinPlaces[i].compartment;
    const TSlotSeif& down = kSafeCoinPlaces[i].table;
    slot[i].init(up.posX, up.posY, up.width, up.height);
    slotDown[i].init(down.posX, down.posY, down.width, down.height);
  }
  reset();
  initCommonFlags(*this);
  return 0;
}

int32_t TMiniGameSeif::loadGraphics() {
  loadMinigameBackground(*this);
  loadBackAndHelp(*this);
  const std::string folder = minigamePictureFolder(kId);
  imageBuzunare = gfx_load_image(folder + "buzunare.png", kImageAutoFlags);
  for (int32_t i = 0; i < kSafeCoins; ++i) imageCoinUp[i] = gfx_load_image(folder + "coinUp" + std::to_string(i) + ".png", 0);
  for (int32_t i = 0; i < kSafeCoins; ++i)
    imageCoinDown[i] = gfx_load_image(folder + "coinDown" + std::to_string(i) + ".png", 0);
  return 0;
}

int32_t TMiniGameSeif::unloadGraphics() {
  unloadCommonPictures(*this);
  imageBuzunare = nullptr;
  for (Image& coin : imageCoinUp) coin = nullptr;
  for (Image& coin : imageCoinDown) coin = nullptr;
  return 0;
}

int32_t TMiniGameSeif::checkInput(int32_t x, int32_t y) {
  // A table press that hits no free coin leaves the current selection as it is.
  if (checkInputPrologue(*this, x, y) != TPrologue::Own) return 0;
  // No break: where coins overlap, the highest-numbered free one wins.
  for (int32_t i = 0; i < kSafeCoins; ++i)
    if (holds(slotDown[i], x, y) && coinPlaced[i] == 0) coinSelected = i;
  // Any compartment press clears the selection, and the coin is placed only when it is the
  // selected one and not yet in. Example: with coin 5 selected, a press on compartment 6 places
  // nothing and clears the selection, so coin 5 is drawn back on the table.
  for (int32_t i = 0; i < kSafeCoins; ++i) {
    if (!holds(slot[i], x, y)) continue;
    if (coinSelected == i && coinPlaced[i] == 0) coinPlaced[i] = 1;
    coinSelected = kNoCoin;
  }
  return 0;
}

int32_t TMiniGameSeif::update() {
  // Recomputed on each call, so it is 1 only while all twenty coins are placed.
  isFinished = 1;
  for (int32_t placed : coinPlaced)
    if (placed == 0) isFinished = 0;
  return 0;
}

int32_t TMiniGameSeif::render() {
  renderCommonStart(*this);
  const int32_t off = gScreenOffsetX;
  for (int32_t i = 0; i < kSafeCoins; ++i) {
    // Placed coins are drawn with the compartment picture. The selected coin is left off the table
    // because renderCursor draws it at the mouse.
    if (coinPlaced[i] == 1)
      gfx_draw_image(imageCoinUp[i], static_cast<float>(slot[i].posX - off), static_cast<float>(slot[i].posY));
    else if (i != coinSelected)
      gfx_draw_image(imageCoinDown[i], static_cast<float>(slotDown[i].posX - off), static_cast<float>(slotDown[i].posY));
  }
  // Drawn after the coins, so the compartments' front covers the placed coins.
  gfx_draw_image(imageBuzunare, static_cast<float>(kBuzunareX - off), static_cast<float>(kBuzunareY));
  renderHelp(*this);
  return 0;
}

int32_t TMiniGameSeif::renderCursor() {
  if (coinSelected != kNoCoin) {
    const Image& coin = imageCoinUp[coinSelected];
    // Half the picture's width and height are subtracted so the coin is centred on the mouse.
    gfx_draw_image(coin, static_cast<float>(inp_mouse_x() - gfx_image_width(coin) / 2),
                   static_cast<float>(inp_mouse_y() - gfx_image_height(coin) / 2));
  }
  // Drawn after the coin, so the arrow stays on top.
  renderBackArrow(*this);
  return 0;
}
