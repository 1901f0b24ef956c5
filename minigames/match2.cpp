/*
 * The memory pairs game. reset deals the eight face values over the 28 places by random probing,
 * and it places the slots in a 7 by 4 grid. checkInput turns up cards once the order E prologue
 * lets a press through. update judges a waiting pair when its show time is over and then tests for
 * a cleared board. render draws backs or faces depending on isRune. runeSelected1, runeSelected2,
 * timePause and timeLastCheck carry a pick from checkInput to update.
 */
#include "minigames/match2.h"

#include <string>

#include "minigames/minigame_common.h"
#include "platform/gfx.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {


// Place p sits at column p % 7 and row p / 7. A card is 60 wide on a 66 step, so a 6-pixel gap
// between columns takes no press.
constexpr int32_t kColumns = 7;
constexpr int32_t kRows = 4;
constexpr int32_t kBoardX = 419;
constexpr int32_t kColumnStep = 66;
constexpr int32_t kRowY[kRows] = {146, 240, 335, 429};
constexpr int32_t kCardWidth = 60;
constexpr int32_t kCardHeight = 94;

// Cards of each face value in the deck.
constexpr int32_t kCardsOfFace[kMatchFaces] = {4, 4, 4, 4, 4, 4, 2, 2};

// The places that show no card before the runes are laid in.
constexpr int32_t kMissingPlaces[] = {2, 6, 10, 18};

constexpr float kPairShowMs = 1000.0f;

// Places 2, 6, 10 and 18 still get cards in reset. Only render skips their backs while isRune is
// 0.
bool missingBeforeRunes(int32_t place) {
  for (int32_t missing : kMissingPlaces)
    if (place == missing) return true;
  return false;
}

}  // namespace

int32_t TMiniGameMatch2::reset() {
  rune.assign(kMatchPlaces, kNoCard);
  // The counts total 28 (six faces of 4 and two of 2), which fills the board exactly. A total
  // above 28 would leave the probe loop below with no free place, so it would never end.
  for (int32_t face = 0; face < kMatchFaces; ++face) {
    for (int32_t card = 0; card < kCardsOfFace[face]; ++card) {
      int32_t place = 0;
      do {
        place = static_cast<int32_t>(math_random_between(kMatchPlaces, 0));
      } while (rune[place] != kNoCard);
      rune[place] = face;
    }
  }
  for (int32_t p = 0; p < kMatchPlaces; ++p) {
    // For example, place 10 is at column 3 and row 1, giving x = 419 + 66 * 3 = 617 and y = 240.
    slot[p].posX = kBoardX + kColumnStep * (p % kColumns);
    slot[p].posY = kRowY[p / kColumns];
  }
  // timePause is left as it is, so update will later find both picks empty, end the pause and
  // remove nothing.
  runeSelected1 = kNoCard;
  runeSelected2 = kNoCard;
  return 0;
}

int32_t TMiniGameMatch2::checkHand() { return isRune; }

int32_t TMiniGameMatch2::init() {
  imageRune.assign(kMatchFaces, nullptr);
  slot.assign(kMatchPlaces, TSlot{});
  slotWidth = kCardWidth;
  slotHeight = kCardHeight;
  rune.assign(kMatchPlaces, 0);
  // reset writes all 28 slots, so it must follow slot.assign.
  reset();
  initCommonFlags(*this, &isRune);
  return 0;
}

int32_t TMiniGameMatch2::loadGraphics() {
  loadMinigameBackground(*this);
  loadBackAndHelp(*this);
  const std::string folder = minigamePictureFolder(kId);
  // Face v loads "v.png", from "0.png" to "7.png".
  for (int32_t v = 0; v < kMatchFaces; ++v) imageRune[v] = gfx_load_image(folder + std::to_string(v) + ".png", 0);
  imageRuneBack = gfx_load_image(folder + "back.png", 0);
  return 0;
}

int32_t TMiniGameMatch2::unloadGraphics() {
  unloadCommonPictures(*this);
  for (Image& face : imageRune) face = nullptr;
  imageRuneBack = nullptr;
  return 0;
}

int32_t TMiniGameMatch2::checkInput(int32_t x, int32_t y, int32_t heldItem) {
  // While isRune is 0, a press only tries item 83 and ends. Own is reached once the runes are in
  // and the model's gate is open.
  if (checkInputPrologue(*this, x, y, heldItem, isRune) != TPrologue::Own) return 0;
  const int32_t off = gScreenOffsetX;
  // No card turns up while a pair waits for judging.
  for (int32_t p = 0; p < kMatchPlaces && timePause == 0; ++p) {
    const TSlot& place = slot[p];
    if (!(place.posX - off < x && x < place.posX + slotWidth - off && place.posY < y && y < place.posY + slotHeight))
      continue;
    // Pressing a removed place ends the search without a pick.
    if (rune[p] == kNoCard) break;
    if (runeSelected1 == kNoCard) {
      runeSelected1 = p;
    } else if (p != runeSelected1) {
      // Pressing the first pick again changes nothing. A different place becomes the second pick.
      runeSelected2 = p;
      timePause = 1;
      // Input is given no frame time: the pause starts at the clock (the frame's time).
      timeLastCheck = static_cast<float>(sys_clock_ms());
    }
    break;
  }
  // This runs only after the prologue's Drop step, so the hand is already empty.
  if (inBackArea(x, y)) isAbandon = 1;
  return 0;
}

int32_t TMiniGameMatch2::update(float t) {
  // The bound is strict. With a second pick at 5000 ms, the pair is judged at the first t above
  // 6000.
  if (timePause == 1 && t > timeLastCheck + kPairShowMs) {
    timePause = 0;
    if (runeSelected1 != kNoCard && runeSelected2 != kNoCard && rune[runeSelected1] == rune[runeSelected2]) {
      rune[runeSelected1] = kNoCard;
      rune[runeSelected2] = kNoCard;
    }
    runeSelected1 = kNoCard;
    runeSelected2 = kNoCard;
  }
  isFinished = 1;
  for (int32_t face : rune)
    if (face != kNoCard) isFinished = 0;
  return 0;
}

int32_t TMiniGameMatch2::render() {
  renderCommonStart(*this);
  const int32_t off = gScreenOffsetX;
  for (int32_t p = 0; p < kMatchPlaces; ++p) {
    const float x = static_cast<float>(slot[p].posX - off);
    const float y = static_cast<float>(slot[p].posY);
    // Before the runes are in, the backs hide every dealt card. After that, both picks show their
    // faces, other cards show backs and removed places show nothing.
    if (isRune == 0) {
      if (!missingBeforeRunes(p)) gfx_draw_image(imageRuneBack, x, y);
    } else if (p == runeSelected1 || p == runeSelected2) {
      gfx_draw_image(imageRune[rune[p]], x, y);
    } else if (rune[p] != kNoCard) {
      gfx_draw_image(imageRuneBack, x, y);
    }
  }
  renderHelp(*this);
  return 0;
}

int32_t TMiniGameMatch2::renderCursor() {
  renderBackArrow(*this);
  return 0;
}
