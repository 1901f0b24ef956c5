/*
 * Runs the three-ring gate lock: one table gives each ring's picture, step, start angle and press
 * band, and a press is matched to a ring by its distance from the lock's centre. checkInput hands
 * the prologue a lambda that puts the middle ring in with its item, then turns at most one ring
 * and tests the open angles; update does nothing. ringAngle is the only puzzle state: render reads
 * it to turn each picture about its middle, and reset puts it back to the start angles. The middle
 * ring is drawn, and counts toward opening, only once isRing is 1.
 */
#include "minigames/gate.h"

#include <string>

#include "minigames/minigame_common.h"
#include "platform/gfx.h"
#include "state/game_globals.h"
#include "state/game_sounds.h"
#include "state/settings.h"

namespace {

// A ring: its picture, the layout corner it is drawn around, its step, its
// start angle and its press band (strict, on the truncated distance).
struct TRingRow {
  const char* picture;
  int32_t cornerX, cornerY;
  int32_t step;
  int32_t start;
  int32_t bandInside, bandOutside;
};

// clang-format off
constexpr TRingRow kRings[kGateRings] = {
  // picture          corner     step start  band
  {"a_403_93.png",   403,  93,   30,  30,   178, 225},  // outer
  {"b_456_147.png",  456, 147,   45,  45,   122, 169},  // middle
  {"c_516_206.png",  516, 206,   90,  90,    53, 118},  // inner
};
// clang-format on
// Bands are tested inner ring first.
constexpr int32_t kBandOrder[kGateRings] = {kGateInnerRing, kGateMiddleRing, kGateOuterRing};

constexpr int32_t kCentreX = 640;  // layout
constexpr int32_t kCentreY = 329;
constexpr int32_t kFullTurn = 360;
// From its start of 45 the middle ring reaches this angle in four presses (45 + 4 × 45 = 225),
// against seven presses to reach 0.
constexpr int32_t kMiddleAlsoOpenAt = 225;

}  // namespace

int32_t TMiniGameGate::reset() {
  for (int32_t r = 0; r < kGateRings; ++r) ringAngle[r] = kRings[r].start;
  return 0;
}

int32_t TMiniGameGate::checkHand() { return isRing; }

int32_t TMiniGameGate::init() {
  imageRing.assign(kGateRings, nullptr);
  ringAngle.assign(kGateRings, 0);
  reset();
  initCommonFlags(*this, &isRing);
  return 0;
}

int32_t TMiniGameGate::loadGraphics() {
  loadMinigameBackground(*this);
  const std::string folder = minigamePictureFolder(kId);
  // Handles are centred only while the rings load, so they turn about their middle; the back and
  // help pictures load with the setting off.
  gfx_set_auto_center_handle(1);
  for (int32_t r = 0; r < kGateRings; ++r) imageRing[r] = gfx_load_image(folder + kRings[r].picture, 0);
  gfx_set_auto_center_handle(0);
  loadBackAndHelp(*this);
  soundRotate = snd_load_sound(soundFileAddress("clickOnCircle.ogg"), 0);
  return 0;
}

int32_t TMiniGameGate::unloadGraphics() {
  unloadCommonPictures(*this);
  for (Image& picture : imageRing) picture = nullptr;
  return 0;
}

int32_t TMiniGameGate::Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return truncatedDistance(x1, y1, x2, y2);
}

int32_t TMiniGameGate::checkInput(int32_t x, int32_t y, int32_t heldItem) {
  // Returns whether the held item was taken as the middle ring; the turning sound plays only then.
  const auto putRingIn = [this](int32_t held) {
    if (!useNeededItem(kId, held, isRing)) return false;
    gSounds->playSoundOnChannel(soundRotate, gSettings->audioVolumeEffects);
    return true;
  };
  if (checkInputPrologue(*this, x, y, heldItem, &isRing, putRingIn) != TPrologue::Own) return 0;
  // Distance from the press to the centre, whose x moves with the screen offset and whose y does
  // not.
  const int32_t d = Distance(x, y, kCentreX - gScreenOffsetX, kCentreY);
  // The bands are strict and leave gaps (118 to 122 and 169 to 178), so a press there turns
  // nothing; break keeps it to one ring per press.
  for (int32_t r : kBandOrder) {
    if (!(kRings[r].bandInside < d && d < kRings[r].bandOutside)) continue;
    ringAngle[r] += kRings[r].step;
    gSounds->playSoundOnChannel(soundRotate, gSettings->audioVolumeEffects);
    // Each start is a multiple of its step, and 360 divides evenly by 30, 45 and 90, so the angle
    // lands exactly on 360 and wraps to 0; the inner ring from 90 goes 180, 270, 360 → 0 in three
    // presses.
    if (ringAngle[r] == kFullTurn) ringAngle[r] = 0;
    break;
  }
  // The test needs isRing, so the rings standing right without the middle ring in do not open the
  // lock.
  if (isRing == 1 && ringAngle[kGateOuterRing] == 0 &&
      (ringAngle[kGateMiddleRing] == 0 || ringAngle[kGateMiddleRing] == kMiddleAlsoOpenAt) &&
      ringAngle[kGateInnerRing] == 0)
    isFinished = 1;
  return 0;
}

int32_t TMiniGameGate::update() { return 0; }

int32_t TMiniGameGate::render() {
  renderCommonStart(*this);
  const auto drawRing = [this](int32_t r) {
    drawTurnedAboutItsMiddle(imageRing[r], ringAngle[r], kRings[r].cornerX, kRings[r].cornerY);
  };
  drawRing(kGateOuterRing);
  drawRing(kGateInnerRing);
  // Rotation is set back to 0 after the turned pictures, so whatever is drawn next, help included,
  // stands upright.
  gfx_set_rotation(0.0f);
  if (isRing == 1) {
    drawRing(kGateMiddleRing);
    gfx_set_rotation(0.0f);
  }
  renderHelp(*this);
  return 0;
}

int32_t TMiniGameGate::renderCursor() {
  renderBackArrow(*this);
  return 0;
}
