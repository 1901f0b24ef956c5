/*
 * Runs the codex minigame. A press on the vertical or horizontal slider sets a step by dividing
 * its layout distance from the slider origin, and a press on a card chooses that card. After every
 * press, the current (horizontal, vertical, card) triple is compared with the five rows of
 * kPhrases; a matching row sets its phraseDone entry, which render shows as a strike line plus
 * that row's message picture. placeKnobs turns the two steps into knob, ruler and marker
 * positions, and update repeats it each frame before checking whether every phrase is done.
 */
#include "minigames/codex.h"

#include <string>

#include "minigames/minigame_common.h"
#include "platform/gfx.h"
#include "platform/log.h"

namespace {

struct TCodexPhrase {
  int32_t horizontal, vertical, card;  // the setting that does it
  int32_t strikeX, strikeY;            // layout
  int32_t messageX, messageY;
};
// clang-format off
constexpr TCodexPhrase kPhrases[kCodexPhrases] = {
  // horiz vert card  strike line   message
  {  2,   3,   1,     168,  98,     761, 577},
  { 11,  17,   3,     168, 120,     846, 559},
  { 11,   9,   2,     168, 143,     923, 543},
  {  6,   5,   3,     168, 169,     761, 597},
  {  1,  17,   2,     168, 191,     837, 586},
};
constexpr const char* kMessageFiles[kCodexPhrases] = {
  "msg1_761_577.png", "msg1_846_559.png", "msg3_923_543.png", "msg4_761_597.png", "msg5_873_586.png",
};
// clang-format on

// An inclusive rectangle in the layout.
struct TInclusiveRect {
  int32_t left, top, right, bottom;
  bool holds(int32_t layoutX, int32_t y) const {
    return left <= layoutX && layoutX <= right && top <= y && y <= bottom;
  }
};
constexpr TInclusiveRect kVerticalSlider = {768, 135, 793, 408};
constexpr TInclusiveRect kHorizontalSlider = {451, 572, 647, 589};
// Tested in this order, first match only; cards 1 and 3 overlap at x 1029.
constexpr TInclusiveRect kCards[kCodexCards] = {{881, 146, 1029, 296}, {871, 298, 1003, 469}, {1029, 276, 1143, 426}};

// The steps: the single-precision constants widened and divided in double.
constexpr int32_t kVerticalOrigin = 135;
constexpr float kVerticalStep = 13.6f;
constexpr int32_t kHorizontalOrigin = 454;
constexpr float kHorizontalStep = 14.4f;
// Where the knobs are drawn.
constexpr float kKnobStepX = 14.5f;
constexpr int32_t kKnobShift = 22;
constexpr int32_t kVerticalKnobX = 761;
constexpr int32_t kHorizontalKnobY = 565;
constexpr int32_t kRulerX = 438;
constexpr int32_t kMarkerDx = 20;
constexpr int32_t kMarkerDy = 3;

constexpr int32_t kStartStep = 1;
constexpr int32_t kStartCard = 1;

void draw(const Image& picture, int32_t x, int32_t y) {
  gfx_draw_image(picture, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

int32_t TMiniGameCodex::reset() {
  verticalButon = kStartStep;
  horizontalButon = kStartStep;
  cardId = kStartCard;
  phraseDone.assign(kCodexPhrases, 0);
  // Sound: the knobs are placed here as well as in update, so that the first
  // fade-in does not draw the ruler and knobs at the top of the screen.
  placeKnobs();
  return 0;
}

int32_t TMiniGameCodex::checkHand() { return isCapsule; }

int32_t TMiniGameCodex::init() {
  cardUsed.assign(kCodexCards, nullptr);
  imageMsg.assign(kCodexPhrases, nullptr);
  reset();
  initCommonFlags(*this, &isCapsule);
  return 0;
}

int32_t TMiniGameCodex::loadGraphics() {
  loadMinigameBackground(*this);
  loadBackAndHelp(*this);
  const std::string folder = minigamePictureFolder(kId);
  const auto load = [&folder](const std::string& name) { return gfx_load_image(folder + name, kImageAutoFlags); };
  imageCapsule = load("capsula2_78_250.png");
  imageHartie = load("hartie_capsula_156_39.png");
  card1 = load("card1_859_140.png");
  card2 = load("card2_864_290.png");
  card3 = load("card3_992_250.png");
  butonVertical = load("butonVertical_761_114.png");
  butonHorizontal = load("butonOrizontal_426_589.png");
  rigla = load("rigla_438_139.png");
  for (int32_t c = 0; c < kCodexCards; ++c) cardUsed[c] = load("c" + std::to_string(c + 1) + ".png");
  imageTaiat = load("linie_taiat_164_120.png");
  for (int32_t k = 0; k < kCodexPhrases; ++k) imageMsg[k] = load(kMessageFiles[k]);
  return 0;
}

int32_t TMiniGameCodex::unloadGraphics() {
  unloadCommonPictures(*this);
  for (Image* picture : {&imageCapsule, &imageHartie, &card1, &card2, &card3, &butonVertical, &butonHorizontal, &rigla,
                         &imageTaiat})
    *picture = nullptr;
  for (Image& picture : cardUsed) picture = nullptr;
  for (Image& picture : imageMsg) picture = nullptr;
  return 0;
}

int32_t TMiniGameCodex::checkInput(int32_t x, int32_t y, int32_t heldItem) {
  if (checkInputPrologue(*this, x, y, heldItem, isCapsule) != TPrologue::Own) return 0;
  // Presses arrive in screen coordinates, while the rectangles and origins are layout values, so
  // the offset is added once here instead of being subtracted from each bound.
  const int32_t layoutX = x + gScreenOffsetX;
  if (kVerticalSlider.holds(layoutX, y)) {
    // The division truncates toward zero: y = 300 gives 165 / 13.6 = 12.13, which is step 12. The
    // slider's y range of 135 to 408 yields steps 0 to 20.
    verticalButon = static_cast<int32_t>(static_cast<double>(y - kVerticalOrigin) / static_cast<double>(kVerticalStep));
    io_print("slotY= " + std::to_string(verticalButon));
  }
  if (kHorizontalSlider.holds(layoutX, y)) {
    // The slider starts at 451 but the origin is 454, so layoutX 451 to 453 gives a small negative
    // quotient that truncates to step 0. At the other end, layoutX 647 gives 193 / 14.4 = 13.4,
    // which is step 13.
    horizontalButon =
        static_cast<int32_t>(static_cast<double>(layoutX - kHorizontalOrigin) / static_cast<double>(kHorizontalStep));
    io_print("slotX= " + std::to_string(horizontalButon));
  }
  // Only the first card containing the press counts, so a press at x 1029 with y between 276 and
  // 296 picks card 1, not card 3.
  for (int32_t c = 0; c < kCodexCards; ++c) {
    if (kCards[c].holds(layoutX, y)) {
      cardId = c + 1;
      break;
    }
  }
  // This test runs on every press that gets past the prologue, even one outside all controls. A
  // phrase is therefore marked as soon as the sliders and card stand on its setting, and nothing
  // here ever clears a done phrase.
  for (int32_t k = 0; k < kCodexPhrases; ++k) {
    const TCodexPhrase& p = kPhrases[k];
    if (p.horizontal == horizontalButon && p.vertical == verticalButon && p.card == cardId) {
      phraseDone[k] = 1;
      break;
    }
  }
  return 0;
}

void TMiniGameCodex::placeKnobs() {
  verticalButonX = kVerticalKnobX;
  // The knob sits kKnobShift above its step's slot: step 12 gives 13.6 * 12 + 113 = 276.2, which
  // truncates to 276. The ruler and card marker in render follow this same y.
  verticalButonY = static_cast<int32_t>(kVerticalStep * static_cast<float>(verticalButon) +
                                        static_cast<float>(kVerticalOrigin - kKnobShift));
  // The horizontal knob spaces its steps by 14.5 starting from x 432: step 13 gives 188.5 + 432 =
  // 620.5, which truncates to x 620.
  horizontalButonX = static_cast<int32_t>(kKnobStepX * static_cast<float>(horizontalButon) +
                                          static_cast<float>(kHorizontalOrigin - kKnobShift));
  horizontalButonY = kHorizontalKnobY;
}

int32_t TMiniGameCodex::update() {
  // isFinished is cleared first and is set only after the loop finds no unfinished phrase.
  isFinished = 0;
  placeKnobs();
  for (int32_t done : phraseDone)
    if (done != 1) return 0;
  isFinished = 1;
  return 0;
}

int32_t TMiniGameCodex::render() {
  renderCommonStart(*this);
  const int32_t off = gScreenOffsetX;
  draw(card1, 859 - off, 140);
  draw(card2, 864 - off, 290);
  draw(card3, 992 - off, 250);
  draw(butonVertical, verticalButonX - off, verticalButonY);
  draw(butonHorizontal, horizontalButonX - off, horizontalButonY);
  draw(rigla, kRulerX - off, verticalButonY);
  // The marker picture is chosen by cardId - 1, so cardId must stay within 1 to 3; both reset and
  // the card test keep it in that range.
  draw(cardUsed[cardId - 1], horizontalButonX + kMarkerDx - off, verticalButonY + kMarkerDy);
  if (isCapsule == 1) {
    draw(imageCapsule, 78 - off, 250);
    draw(imageHartie, 156 - off, 39);
  }
  for (int32_t k = 0; k < kCodexPhrases; ++k) {
    if (phraseDone[k] != 1) continue;
    draw(imageTaiat, kPhrases[k].strikeX - off, kPhrases[k].strikeY);
    draw(imageMsg[k], kPhrases[k].messageX - off, kPhrases[k].messageY);
  }
  renderHelp(*this);
  return 0;
}

int32_t TMiniGameCodex::renderCursor() {
  renderBackArrow(*this);
  return 0;
}
