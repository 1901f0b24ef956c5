/*
 * Runs the beach-rings minigame. A press is mapped, by its distance from the ring centre, to one
 * of four concentric bands, and that band's ring steps by 15 degrees. kRings holds each ring's
 * picture, drawing corner, outer band bound and start angle. reset restores the start angles,
 * update declares the puzzle solved once every angle matches ring 0's, and render draws each ring
 * turned by its angle before the artefact.
 */
#include "minigames/beach.h"

#include <string>

#include "minigames/minigame_common.h"
#include "platform/gfx.h"

namespace {

struct TBeachRing {
  const char* file;
  int32_t cornerX, cornerY;  // layout, top-left of the picture
  int32_t bandTop;           // the band's outer bound
  int32_t startAngle;
};
// Bands by distance from the centre: 0 < d <= 45, <= 90, <= 135, and 135 < d < 180.
// clang-format off
constexpr TBeachRing kRings[kBeachRings] = {
  {"cerc1_647_356.png", 602, 311,  45,  75},
  {"cerc2.png",         555, 264,  90, 120},
  {"cerc3.png",         509, 218, 135,  45},
  {"cerc4.png",         463, 172, 180, 300},
};
// clang-format on
constexpr int32_t kCentreX = 647;
constexpr int32_t kCentreY = 356;
constexpr int32_t kStep = 15;
constexpr int32_t kFullTurn = 360;
constexpr int32_t kArtefactX = 414;
constexpr int32_t kArtefactY = 137;

// The ring whose band holds distance d; -1 none.
int32_t ringAt(int32_t d) {
  if (d <= 0) return -1;
  for (int32_t k = 0; k < kBeachRings - 1; ++k)
    if (d <= kRings[k].bandTop) return k;
  return d < kRings[kBeachRings - 1].bandTop ? kBeachRings - 1 : -1;
}

}  // namespace

int32_t TMiniGameBeach::reset() {
  for (int32_t k = 0; k < kBeachRings; ++k) ringAngle[k] = kRings[k].startAngle;
  return 0;
}

int32_t TMiniGameBeach::checkHand() { return isArtefact; }

int32_t TMiniGameBeach::init() {
  imageRing.assign(kBeachRings, nullptr);
  ringAngle.assign(kBeachRings, 0);
  reset();
  initCommonFlags(*this, &isArtefact);
  return 0;
}

int32_t TMiniGameBeach::loadGraphics() {
  loadMinigameBackground(*this);
  const std::string folder = minigamePictureFolder(kId);
  imageArtefact = gfx_load_image(folder + "simbol_414_137.png", kImageAutoFlags);
  gfx_set_auto_center_handle(1);
  for (int32_t k = 0; k < kBeachRings; ++k) imageRing[k] = gfx_load_image(folder + kRings[k].file, 0);
  gfx_set_auto_center_handle(0);
  loadBackAndHelp(*this);
  return 0;
}

int32_t TMiniGameBeach::unloadGraphics() {
  unloadCommonPictures(*this);
  for (Image& picture : imageRing) picture = nullptr;
  imageArtefact = nullptr;
  return 0;
}

int32_t TMiniGameBeach::Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return truncatedDistance(x1, y1, x2, y2);
}

int32_t TMiniGameBeach::checkInput(int32_t x, int32_t y, int32_t heldItem) {
  if (checkInputPrologue(*this, x, y, heldItem, isArtefact) != TPrologue::Own) return 0;
  // The centre is a layout point, so it is shifted by the screen offset to be compared with the
  // press, which is in screen coordinates.
  const int32_t ring = ringAt(Distance(x, y, kCentreX - gScreenOffsetX, kCentreY));
  if (ring >= 0) {
    ringAngle[ring] += kStep;
    // Every start angle is a multiple of 15, so the sum reaches 360 exactly and wraps to 0. The
    // mouse is flushed only when a ring actually turned.
    if (ringAngle[ring] == kFullTurn) ringAngle[ring] = 0;
    inp_flush_mouse();
  }
  return 0;
}

int32_t TMiniGameBeach::update() {
  isFinished = 1;
  for (int32_t k = 1; k < kBeachRings; ++k)
    if (ringAngle[k] != ringAngle[0]) isFinished = 0;
  return 0;
}

int32_t TMiniGameBeach::render() {
  renderCommonStart(*this);
  const int32_t off = gScreenOffsetX;
  for (int32_t k = 0; k < kBeachRings; ++k)
    drawTurnedAboutItsMiddle(imageRing[k], ringAngle[k], kRings[k].cornerX, kRings[k].cornerY);
  gfx_set_rotation(0.0f);
  if (isArtefact == 1)
    gfx_draw_image(imageArtefact, static_cast<float>(kArtefactX - off), static_cast<float>(kArtefactY));
  gfx_set_rotation(0.0f);
  renderHelp(*this);
  return 0;
}

int32_t TMiniGameBeach::renderCursor() {
  renderBackArrow(*this);
  return 0;
}
