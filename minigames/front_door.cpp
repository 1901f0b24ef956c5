/*
 * Runs the front-door pin puzzle. reset builds six pins, each up or down, from the rows of kPins,
 * and pressing a pin flips it together with the two pins its row links. checkInput finds the first
 * pin under the press, flips it, plays a click and hands the index to checkLeg for the linked
 * flips. update advances the opening animation that loadGraphics starts and marks the puzzle
 * solved once no pin is down. While the animation plays, render shows only its frame; after that
 * it draws each pin's picture for its current position.
 */
#include "minigames/front_door.h"

#include <string>

#include "minigames/minigame_common.h"
#include "platform/gfx.h"
#include "platform/text.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/settings.h"

namespace {
struct TPinRow {
  char letter;  // of the picture names
  int32_t upX, upY, downX, downY;
  int32_t rectX, rectY, rectWidth, rectHeight;
  int32_t start;
  std::array<int32_t, 2> links;  // flipped with it
};

// clang-format off
constexpr std::array<TPinRow, kFrontDoorPins> kPins = {{
  // pin  up         down        press rectangle      start     links
  {'A', 666, 209,  664, 244,  687, 224, 63, 69,  kPinUp,   {3, 5}},
  {'B', 688, 279,  686, 319,  701, 294, 74, 68,  kPinDown, {3, 4}},
  {'C', 683, 358,  676, 365,  695, 373, 79, 62,  kPinUp,   {0, 1}},
  {'D', 509, 358,  527, 365,  526, 374, 71, 60,  kPinUp,   {1, 2}},
  {'E', 510, 279,  503, 319,  519, 296, 72, 67,  kPinDown, {0, 5}},
  {'F', 557, 209,  527, 244,  545, 225, 67, 67,  kPinDown, {2, 1}},
}};
// clang-format on

constexpr int32_t kFrameTimeMs = 25;
constexpr float kAnimationX = 306.0f;  // layout

// The press rectangle is a layout value shifted by the screen offset. Every bound is strict, so a
// press exactly on an edge misses the pin.
bool onPin(const TPicior& pin, int32_t x, int32_t y) {
  const int32_t left = pin.rectX - gScreenOffsetX;
  return left < x && x < left + pin.rectWidth && pin.rectY < y && y < pin.rectY + pin.rectHeight;
}

// A flip only negates position, so the up and down values must be each other's negatives for two
// flips to bring a pin back to its start.
void flip(TPicior& pin) { pin.position = -pin.position; }
}  // namespace

int32_t TMiniGameFrontDoor::reset() {
  for (int32_t i = 0; i < kFrontDoorPins; ++i) {
    const TPinRow& row = kPins[i];
    leg[i] = TPicior{row.upX, row.upY, row.downX, row.downY, row.rectX, row.rectY, row.rectWidth, row.rectHeight,
                     row.start};
  }
  return 0;
}

int32_t TMiniGameFrontDoor::init() {
  reset();
  NumberOfFrames = kFrontDoorAnimationFrames;
  FrameTime = kFrameTimeMs;
  initCommonFlags(*this);
  return 0;
}

int32_t TMiniGameFrontDoor::loadGraphics() {
  loadMinigameBackground(*this);
  const std::string folder = minigamePictureFolder(kId);
  for (int32_t i = 0; i < kFrontDoorPins; ++i)
    imageLegDown[i] = gfx_load_image(folder + kPins[i].letter + "_down.png", 0);
  for (int32_t i = 0; i < kFrontDoorPins; ++i) imageLegUp[i] = gfx_load_image(folder + kPins[i].letter + "_up.png", 0);
  for (int32_t i = 0; i < kFrontDoorAnimationFrames; ++i)
    imageAnim[i] = gfx_load_image(folder + "animation/" + txt_from_int(i) + ".jpg", 0);
  loadBackAndHelp(*this);
  isPlayAnimation = 1;
  return 0;
}

int32_t TMiniGameFrontDoor::unloadGraphics() {
  unloadCommonPictures(*this);
  imageLegUp.fill(nullptr);
  imageLegDown.fill(nullptr);
  imageAnim.fill(nullptr);
  return 0;
}

int32_t TMiniGameFrontDoor::checkLeg(int32_t i) {
  if (i < 0 || i >= kFrontDoorPins) return 0;
  // For example, pressing C (index 2) has already flipped C in checkInput, and its links {0, 1}
  // then flip A and B.
  for (int32_t linked : kPins[i].links) flip(leg[linked]);
  return 0;
}

int32_t TMiniGameFrontDoor::checkInput(int32_t x, int32_t y) {
  if (checkInputPrologue(*this, x, y) != TPrologue::Own) return 0;
  for (int32_t i = 0; i < kFrontDoorPins; ++i) {
    // Only the first pin whose rectangle holds the press is handled, because the loop returns
    // right after it.
    if (!onPin(leg[i], x, y)) continue;
    flip(leg[i]);
    gSounds->playSoundOnChannel(gSounds->soundClickMg, gSettings->audioVolumeEffects);
    checkLeg(i);
    return 0;
  }
  return 0;
}

int32_t TMiniGameFrontDoor::update(float t, int32_t hold) {
  // A frame advances only while hold is 0 and more than FrameTime (25 ms) has passed since the
  // last advance. TotalTimeElapsed is updated only when a frame advances.
  if (isPlayAnimation == 1 && hold == 0 && t > TotalTimeElapsed + static_cast<float>(FrameTime)) {
    CurrentFrame += 1;
    // The counter stops at the last frame's number, so that frame never shows.
    if (CurrentFrame == NumberOfFrames - 1) {
      CurrentFrame = 0;
      isPlayAnimation = 0;
    }
    TotalTimeElapsed = t;
  }
  isFinished = 1;
  for (const TPicior& pin : leg)
    if (pin.position == kPinDown) isFinished = 0;
  return 0;
}

int32_t TMiniGameFrontDoor::render() {
  renderCommonStart(*this);
  const float off = static_cast<float>(gScreenOffsetX);
  if (isPlayAnimation == 1) {
    gfx_draw_image(imageAnim[CurrentFrame], kAnimationX - off, 0.0f, 0);
    return 0;
  }
  for (int32_t i = 0; i < kFrontDoorPins; ++i) {
    const TPicior& pin = leg[i];
    if (pin.position == kPinUp)
      gfx_draw_image(imageLegUp[i], static_cast<float>(pin.PosXUp) - off, static_cast<float>(pin.PosYUp), 0);
    else
      gfx_draw_image(imageLegDown[i], static_cast<float>(pin.PosXDown) - off, static_cast<float>(pin.PosYDown), 0);
  }
  renderHelp(*this);
  return 0;
}

int32_t TMiniGameFrontDoor::renderCursor() {
  renderBackArrow(*this);
  return 0;
}
