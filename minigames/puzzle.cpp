/*
 * Runs the picture puzzle's board: checkInput turns presses into strip swaps and a lever pull,
 * update moves both doors one pixel per step and judges the arrangement once they stand fully
 * open, and render and renderCursor draw what those two leave behind. The door motion is a small
 * state machine in isAnimationPlayed (still, opening, closing), with lastCheck holding the time of
 * the last step. init must run before reset, since reset writes into the sixteen cells that init
 * allocates. Once isDone is set, only the ring press remains, and it sets isFinished.
 */
#include "minigames/puzzle.h"

#include <string>
#include <utility>

#include "minigames/minigame_common.h"
#include "platform/gfx.h"
#include "platform/clock.h"

namespace {


// The start layout: every strip in the column it does not belong to.
constexpr TPuzzlePiece kStartLayout[kPuzzleStrips] = {
    {1, 3}, {1, 5}, {1, 4}, {1, 1}, {1, 6}, {1, 7}, {1, 2}, {1, 0},
    {0, 5}, {0, 7}, {0, 3}, {0, 4}, {0, 0}, {0, 6}, {0, 2}, {0, 1},
};

// Doors: closed and open x of the left and right door, and their y.
constexpr int32_t kLeftDoorClosed = 500;
// The left door opens from 500 to 442, which is 58 one-pixel steps, and update stops opening only
// on that exact value. The right door moves the same 58 pixels the other way, from 633 to 691.
constexpr int32_t kLeftDoorOpen = 442;
constexpr int32_t kRightDoorClosed = 633;
constexpr int32_t kDoorY = 152;
// A step happens only when the frame time is more than 25 ms past the last one, so a full opening
// takes at least 58 × 25 = 1450 ms, and longer when frames are slow.
constexpr float kDoorStepMs = 25.0f;

// Press rectangles (layout, strict): the lever, the two columns, the ring.
struct Rect {
  int32_t left, top, right, bottom;
  // The bounds are strict, and only x is shifted by the screen's scroll offset; y is compared as
  // laid out.
  bool holds(int32_t x, int32_t y) const {
    const int32_t off = gScreenOffsetX;
    return left - off < x && x < right - off && top < y && y < bottom;
  }
};
constexpr Rect kLever = {898, 259, 966, 467};
// Each column spans 400 pixels, eight rows of 50 starting at y 153. Strips are drawn centred at x
// 449 and 826, the middles of these two x ranges.
constexpr Rect kColumn[2] = {{420, 153, 478, 553}, {797, 153, 855, 553}};
constexpr Rect kRing = {572, 300, 693, 405};
constexpr int32_t kRowTop = 153;
constexpr int32_t kRowHeight = 50;

// Drawing: strip centres, the lever, the ring, the frame.
constexpr int32_t kStripX = 449;
// A strip's centre is x = 449 + 377 × column and y = 178 + 50 × row; 178 sits 25 below 153, the
// middle of row 0. Example: column 1, row 3 gives (826, 328).
constexpr int32_t kStripStepX = 377;
constexpr int32_t kStripY = 178;
constexpr int32_t kTosselX = 918;
constexpr int32_t kTosselUpY = 202;
constexpr int32_t kTosselPulledY = 252;
constexpr int32_t kInelX = 597;
constexpr int32_t kInelY = 312;
constexpr int32_t kRamaX = 289;
// The layout x that splits the screen into halves when deciding whether to mirror the held strip.
constexpr int32_t kScreenMiddle = 639;

// The column strip k belongs to.
int32_t homeColumn(int32_t strip) { return strip < kPuzzleRows ? 0 : 1; }

// Draws a picture mirrored left to right about its handle.
void drawMirrored(const Image& image, float x, float y) {
  // A negative x scale flips the picture, and the scale goes back to 1 so later drawing is not
  // flipped.
  gfx_set_scale(-1.0f, 1.0f);
  gfx_draw_image(image, x, y);
  gfx_set_scale(1.0f, 1.0f);
}

}  // namespace

int32_t TMiniGamePuzzle::reset() {
  // Strips 0-7 start in column 1 and strips 8-15 in column 0, so no strip begins in its home
  // column.
  for (int32_t k = 0; k < kPuzzleStrips; ++k) puzzlePiece[k] = kStartLayout[k];
  pieceInHand = kNoStrip;
  isAnimationPlayed = kDoorsStill;
  leftSetPosX = kLeftDoorClosed;
  rightSetPosX = kRightDoorClosed;
  lastCheck = 0;
  tosserPos = 0;
  isDone = 0;
  return 0;
}

int32_t TMiniGamePuzzle::resetDoors() {
  leftSetPosX = kLeftDoorClosed;
  rightSetPosX = kRightDoorClosed;
  tosserPos = 0;
  return 0;
}

// Strip k belongs in row k mod 8 of its home column; strip 10, for example, must stand at column
// 1, row 2. The check returns 0 at the first strip out of place.
int32_t TMiniGamePuzzle::checkPieces() {
  for (int32_t k = 0; k < kPuzzleStrips; ++k) {
    const TPuzzlePiece& p = puzzlePiece[k];
    if (p.posY != k % kPuzzleRows || p.posX != homeColumn(k)) return 0;
  }
  return 1;
}

int32_t TMiniGamePuzzle::init() {
  // Sized before reset, which indexes puzzlePiece and expects all sixteen cells.
  imagePiece.assign(kPuzzleStrips, nullptr);
  puzzlePiece.assign(kPuzzleStrips, TPuzzlePiece{});
  reset();
  initCommonFlags(*this);
  return 0;
}

int32_t TMiniGamePuzzle::loadGraphics() {
  loadMinigameBackground(*this);
  loadBackAndHelp(*this);
  const std::string folder = minigamePictureFolder(kId);
  imageDoorLeft = gfx_load_image(folder + "door_left_500_152.png", kImageAutoFlags);
  imageDoorRight = gfx_load_image(folder + "door_right_633_152.png", kImageAutoFlags);
  imageRama = gfx_load_image(folder + "rama_289_0.png", kImageAutoFlags);
  imageTossel = gfx_load_image(folder + "tossel_918_202.png", kImageAutoFlags);
  imageInel = gfx_load_image(folder + "inel_597_312.png", kImageAutoFlags);
  // Centred handles are switched on only for the strips, which render and renderCursor draw at
  // their centres and mirror about them; the other pictures keep the previous handle setting. File
  // k.png is strip k - 1.
  gfx_set_auto_center_handle(1);
  for (int32_t k = 1; k <= kPuzzleStrips; ++k) imagePiece[k - 1] = gfx_load_image(folder + std::to_string(k) + ".png", 0);
  gfx_set_auto_center_handle(0);
  return 0;
}

int32_t TMiniGamePuzzle::unloadGraphics() {
  unloadCommonPictures(*this);
  imageDoorLeft = nullptr;
  imageDoorRight = nullptr;
  imageRama = nullptr;
  imageTossel = nullptr;
  imageInel = nullptr;
  for (Image& strip : imagePiece) strip = nullptr;
  return 0;
}

int32_t TMiniGamePuzzle::checkInput(int32_t x, int32_t y) {
  // Only presses that the prologue reports as Own go any further.
  if (checkInputPrologue(*this, x, y) != TPrologue::Own) return 0;
  if (isDone == 1) {
    if (kRing.holds(x, y)) isFinished = 1;
    return 0;
  }
  // The lever starts the doors only when no strip is held and the doors stand still, so a pull
  // during motion is ignored.
  if (kLever.holds(x, y) && pieceInHand == kNoStrip && isAnimationPlayed == kDoorsStill) {
    // Input is given no frame time: the doors start at the clock (the frame's time).
    lastCheck = static_cast<float>(sys_clock_ms());
    isAnimationPlayed = kDoorsOpening;
    tosserPos = 1;
  }
  for (int32_t column = 0; column < 2; ++column) {
    if (!kColumn[column].holds(x, y)) continue;
    // Example: y 260 gives (260 - 153) / 50 = 2, the third row.
    const int32_t row = (y - kRowTop) / kRowHeight;
    int32_t inCell = kNoStrip;
    // Finds the lowest-numbered strip recorded in this cell.
    for (int32_t k = 0; k < kPuzzleStrips && inCell == kNoStrip; ++k)
      if (puzzlePiece[k].posX == column && puzzlePiece[k].posY == row) inCell = k;
    // The first press picks the pressed strip up; the next press exchanges the cells of the held
    // strip and the pressed one and empties the hand. A press on the held strip's own cell swaps
    // it with itself, which just puts it down.
    if (pieceInHand == kNoStrip) {
      pieceInHand = inCell;
    } else {
      std::swap(puzzlePiece[inCell], puzzlePiece[pieceInHand]);
      pieceInHand = kNoStrip;
    }
  }
  return 0;
}

int32_t TMiniGamePuzzle::update(float t) {
  if (isAnimationPlayed == kDoorsOpening) {
    // At most one step is taken per call, however large the time gap.
    if (t > lastCheck + kDoorStepMs) {
      lastCheck = t;
      --leftSetPosX;
      ++rightSetPosX;
    }
    // Opening ends on the exact open value. A right arrangement keeps the doors open and sets
    // isDone; a wrong one turns the motion around.
    if (leftSetPosX == kLeftDoorOpen) {
      isAnimationPlayed = kDoorsStill;
      if (checkPieces() == 1)
        isDone = 1;
      else
        isAnimationPlayed = kDoorsClosing;
    }
  } else if (isAnimationPlayed == kDoorsClosing) {
    if (t > lastCheck + kDoorStepMs) {
      lastCheck = t;
      ++leftSetPosX;
      --rightSetPosX;
    }
    // Closing ends back at 500. resetDoors also puts the lever up, so it can be pulled again.
    if (leftSetPosX == kLeftDoorClosed) {
      isAnimationPlayed = kDoorsStill;
      resetDoors();
    }
  }
  return 0;
}

int32_t TMiniGamePuzzle::render() {
  renderCommonStart(*this);
  const int32_t off = gScreenOffsetX;
  // The drawing order sets the layering: ring, lever, frame, strips, and then the doors over all
  // of them.
  gfx_draw_image(imageInel, static_cast<float>(kInelX - off), static_cast<float>(kInelY));
  gfx_draw_image(imageTossel, static_cast<float>(kTosselX - off),
                 static_cast<float>(tosserPos == 1 ? kTosselPulledY : kTosselUpY));
  gfx_draw_image(imageRama, static_cast<float>(kRamaX - off), 0.0f);
  for (int32_t k = 0; k < kPuzzleStrips; ++k) {
    // The held strip is left out here because renderCursor draws it at the mouse.
    if (k == pieceInHand) continue;
    const TPuzzlePiece& p = puzzlePiece[k];
    const float x = static_cast<float>(kStripX + kStripStepX * p.posX - off);
    const float y = static_cast<float>(kStripY + kRowHeight * p.posY);
    // A strip standing outside its home column is drawn mirrored.
    if (p.posX != homeColumn(k))
      drawMirrored(imagePiece[k], x, y);
    else
      gfx_draw_image(imagePiece[k], x, y);
  }
  gfx_draw_image(imageDoorLeft, static_cast<float>(leftSetPosX - off), static_cast<float>(kDoorY));
  gfx_draw_image(imageDoorRight, static_cast<float>(rightSetPosX - off), static_cast<float>(kDoorY));
  renderHelp(*this);
  return 0;
}

int32_t TMiniGamePuzzle::renderCursor() {
  // When the back arrow reports nonzero, the held strip is not drawn this frame.
  if (renderBackArrow(*this)) return 0;
  if (pieceInHand == kNoStrip) return 0;
  const int32_t mouseX = inp_mouse_x();
  const int32_t middle = kScreenMiddle - gScreenOffsetX;
  // A strip whose home is the left column is mirrored when the mouse is right of the middle, and
  // one from the right column when the mouse is left of it, matching the mirroring in render.
  const bool wrongHalf = homeColumn(pieceInHand) == 0 ? mouseX > middle : mouseX < middle;
  const float x = static_cast<float>(mouseX);
  const float y = static_cast<float>(inp_mouse_y());
  if (wrongHalf)
    drawMirrored(imagePiece[pieceInHand], x, y);
  else
    gfx_draw_image(imagePiece[pieceInHand], x, y);
  return 0;
}
