/*
 * Runs the kitchen ring puzzle. It has six pieces, each an animation strip of three frames, and
 * the frame shown is the piece's position. A press inside a piece's rectangle moves that piece to
 * its next position, wrapping after 2. The solved test then asks for every position to be 0 and
 * the top piece to be put in. ringPosition is the only puzzle state: init sizes it, reset sets it
 * from the table's start column, and render reads it to choose frames. The top piece is not drawn
 * until isRing is 1.
 */
#include "minigames/kitchen.h"

#include <string>

#include "minigames/minigame_common.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "state/game_globals.h"

namespace {

// A piece: its strip, the size of one frame, where it is drawn, its press
// rectangle (strict, inside the picture) and its start position.
struct TPieceRow {
  const char* picture;
  int32_t cellWidth, cellHeight;
  int32_t drawX, drawY;
  int32_t left, top, right, bottom;
  int32_t start;
};

// clang-format off
constexpr TPieceRow kPieces[kKitchenPieces] = {
  // picture          frame       drawn at     press rectangle        start
  {"0_550_12.png",   182, 210,   550,  12,    580,  54, 700, 174,    0},
  {"1_718_115.png",  184, 200,   718, 115,    750, 154, 870, 274,    2},
  {"2_718_305.png",  184, 210,   718, 305,    750, 350, 870, 470,    1},
  {"3_551_407.png",  180, 200,   551, 407,    580, 449, 700, 569,    0},
  {"4_381_305.png",  182, 210,   381, 305,    412, 350, 532, 470,    1},
  {"5_382_115.png",  180, 200,   382, 115,    412, 154, 532, 274,    2},
};
// clang-format on

bool onPiece(const TPieceRow& piece, int32_t x, int32_t y) {
  const int32_t off = gScreenOffsetX;
  // Strict on all four sides, with the rectangle's x shifted by the screen offset and its y not.
  return piece.left - off < x && x < piece.right - off && piece.top < y && y < piece.bottom;
}

}  // namespace

int32_t TMiniGameKitchen::reset() {
  // A piece needs (3 − start) mod 3 presses to reach 0, so the starts 0, 2, 1, 0, 1, 2 need 0 + 1
  // + 2 + 0 + 2 + 1 = 6 presses in all.
  for (int32_t k = 0; k < kKitchenPieces; ++k) ringPosition[k] = kPieces[k].start;
  return 0;
}

int32_t TMiniGameKitchen::checkHand() { return isRing; }

int32_t TMiniGameKitchen::init() {
  imageRing.assign(kKitchenPieces, nullptr);
  ringPosition.assign(kKitchenPieces, 0);
  reset();
  initCommonFlags(*this, &isRing);
  return 0;
}

int32_t TMiniGameKitchen::loadGraphics() {
  loadMinigameBackground(*this);
  const std::string folder = minigamePictureFolder(kId);
  // Each strip is cut into kKitchenPositions frames of the row's cell size, so a position can be
  // passed straight to gfx_draw_image as the frame.
  for (int32_t k = 0; k < kKitchenPieces; ++k)
    imageRing[k] = gfx_load_anim_image(folder + kPieces[k].picture, kPieces[k].cellWidth, kPieces[k].cellHeight, 0,
                                       kKitchenPositions, kImageAutoFlags);
  loadBackAndHelp(*this);
  return 0;
}

int32_t TMiniGameKitchen::unloadGraphics() {
  unloadCommonPictures(*this);
  for (Image& picture : imageRing) picture = nullptr;
  return 0;
}

int32_t TMiniGameKitchen::checkInput(int32_t x, int32_t y, int32_t heldItem) {
  const TPrologue prologue = checkInputPrologue(*this, x, y, heldItem, isRing);
  // Only an Ended prologue skips the solved test; any other outcome still reaches it, even when no
  // piece moved.
  if (prologue == TPrologue::Ended) return 0;
  if (prologue == TPrologue::Own) {
    for (int32_t k = 0; k < kKitchenPieces; ++k) {
      if (!onPiece(kPieces[k], x, y)) continue;
      // Positions wrap 0 → 1 → 2 → 0; break keeps it to one piece per press.
      ringPosition[k] = (ringPosition[k] + 1) % kKitchenPositions;
      inp_flush_mouse();
      break;
    }
  }
  bool allAtStart = true;
  for (int32_t position : ringPosition)
    if (position != 0) allAtStart = false;
  // All positions can be 0 before the top piece is in, and isRing keeps that from counting as
  // solved.
  if (isRing == 1 && allAtStart) isFinished = 1;
  return 0;
}

int32_t TMiniGameKitchen::update() { return 0; }

int32_t TMiniGameKitchen::render() {
  renderCommonStart(*this);
  const int32_t off = gScreenOffsetX;
  for (int32_t k = 0; k < kKitchenPieces; ++k) {
    // The top piece is skipped until it has been put in; its position is still kept and reset like
    // the others.
    if (k == kKitchenPlacedPiece && isRing != 1) continue;
    gfx_draw_image(imageRing[k], static_cast<float>(kPieces[k].drawX - off), static_cast<float>(kPieces[k].drawY),
                   ringPosition[k]);
  }
  renderHelp(*this);
  return 0;
}

int32_t TMiniGameKitchen::renderCursor() {
  renderBackArrow(*this);
  return 0;
}
