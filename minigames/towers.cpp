/*
 * Runs the towers board: each tower is a four-position vector of ring ids from the bottom up,
 * reset stacks rings 0-3 on the left tower, checkInput moves rings through a one-ring hand, update
 * watches the right tower, and render draws every ring from its tower and position. pressedTower
 * turns a press into a tower index. Positions fill from 0 with no gaps, since lifts take the top
 * ring and put-downs use the lowest empty position.
 */
#include "minigames/towers.h"

#include <string>

#include "minigames/minigame_common.h"
#include "platform/gfx.h"

namespace {


// Layout x range of a tower's press column (strict), and the tower band.
struct TowerColumn {
  int32_t left, right;
};
constexpr TowerColumn kColumns[kTowerCount] = {{432, 512}, {609, 687}, {784, 859}};
constexpr int32_t kBandTop = 400;
// Presses outside y 400-556 (strict) hit no tower.
constexpr int32_t kBandBottom = 556;

// Ring pictures: x of tower 0 and the step between towers, y per position.
constexpr int32_t kRingX = 434;
// Ring x = 434 + 175 × tower, giving 434, 609 and 784. The y comes from kRingY by position, 533 at
// the bottom up to 460.
constexpr int32_t kRingStepX = 175;
constexpr int32_t kRingY[kTowerRings] = {533, 508, 485, 460};

// The carried ring's corner relative to the mouse.
constexpr int32_t kCarriedDx = -40;
constexpr int32_t kCarriedDy = -15;

// The tower whose column holds the press, -1 none.
int32_t pressedTower(int32_t x, int32_t y) {
  if (!(kBandTop < y && y < kBandBottom)) return -1;
  const int32_t off = gScreenOffsetX;
  for (int32_t i = 0; i < kTowerCount; ++i)
    if (kColumns[i].left - off < x && x < kColumns[i].right - off) return i;
  return -1;
}

}  // namespace

int32_t TTower::createTower() {
  // Four positions, all empty.
  slot.assign(kTowerRings, kNoRing);
  return 0;
}

int32_t TMiniGameTowers::reset() {
  for (TTower& t : tower) t.slot.assign(kTowerRings, kNoRing);
  // Ring 0 goes at the bottom and ring 3 at the top.
  for (int32_t i = 0; i < kTowerRings; ++i) tower[0].slot[i] = i;
  pieceInHand = kNoRing;
  return 0;
}

int32_t TMiniGameTowers::init() {
  imageRing.assign(kTowerRings, nullptr);
  // The towers exist before reset assigns their slots.
  tower.assign(kTowerCount, TTower{});
  for (TTower& t : tower) t.createTower();
  reset();
  initCommonFlags(*this);
  return 0;
}

int32_t TMiniGameTowers::loadGraphics() {
  loadMinigameBackground(*this);
  loadBackAndHelp(*this);
  for (int32_t i = 0; i < kTowerRings; ++i)
    imageRing[i] = gfx_load_image(minigamePictureFolder(kId) + "ring" + std::to_string(i) + ".png", 0);
  return 0;
}

int32_t TMiniGameTowers::unloadGraphics() {
  unloadCommonPictures(*this);
  for (Image& ring : imageRing) ring = nullptr;
  return 0;
}

int32_t TMiniGameTowers::checkInput(int32_t x, int32_t y) {
  if (checkInputPrologue(*this, x, y) != TPrologue::Own) return 0;
  const int32_t pressed = pressedTower(x, y);
  if (pressed < 0) return 0;
  std::vector<int32_t>& slot = tower[pressed].slot;
  if (pieceInHand == kNoRing) {
    // Scans from the top position down and lifts the first ring found; an empty tower leaves the
    // hand empty.
    for (int32_t i = kTowerRings - 1; i >= 0; --i) {
      if (slot[i] != kNoRing) {
        pieceInHand = slot[i];
        slot[i] = kNoRing;
        break;
      }
    }
    return 0;
  }
  // Only the lowest empty position is tried. With one ring in hand, at most three are on any
  // tower, so an empty position always exists. The ring goes down on the floor or over a smaller
  // id; otherwise it stays in hand. Example: carrying 1 onto [0, 2, -1, -1] tries position 2,
  // finds 2 below it, and 1 > 2 fails.
  for (int32_t i = 0; i < kTowerRings; ++i) {
    if (slot[i] != kNoRing) continue;
    if (i == 0 || pieceInHand > slot[i - 1]) {
      slot[i] = pieceInHand;
      pieceInHand = kNoRing;
    }
    break;
  }
  return 0;
}

int32_t TMiniGameTowers::update() {
  const std::vector<int32_t>& right = tower[2].slot;
  // isFinished is set here and never cleared.
  if (right[0] == 0 && right[1] == 1 && right[2] == 2 && right[3] == 3) isFinished = 1;
  return 0;
}

int32_t TMiniGameTowers::render() {
  renderCommonStart(*this);
  const int32_t off = gScreenOffsetX;
  for (int32_t i = 0; i < kTowerCount; ++i) {
    for (int32_t p = 0; p < kTowerRings; ++p) {
      const int32_t ring = tower[i].slot[p];
      if (ring == kNoRing) continue;
      gfx_draw_image(imageRing[ring], static_cast<float>(kRingX + kRingStepX * i - off),
                     static_cast<float>(kRingY[p]));
    }
  }
  renderHelp(*this);
  return 0;
}

int32_t TMiniGameTowers::renderCursor() {
  // When the back arrow reports nonzero, the carried ring is not drawn.
  if (renderBackArrow(*this)) return 0;
  if (pieceInHand != kNoRing)
    gfx_draw_image(imageRing[pieceInHand], static_cast<float>(inp_mouse_x() + kCarriedDx),
                   static_cast<float>(inp_mouse_y() + kCarriedDy));
  return 0;
}
