// The front door: a press flips a pin and its two linked pins. Which presses
// lift every pin is worked out by trying each set of pins, fewest first; each
// pin needs pressing at most once, as a second press undoes the first.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <vector>

#include "minigames/front_door.h"
#include "shell/game.h"
#include "state/game_globals.h"
#include "support/solvers/solvers.h"

namespace solvers {

namespace {

// The pins each pin's press flips, itself included, as a bit set.
using PinSet = uint32_t;

// Pin i's press flips: found by trying it on a copy of the lock.
PinSet flippedBy(const TMiniGameFrontDoor& door, int32_t pin) {
  TMiniGameFrontDoor copy = door;
  copy.leg[pin].position = -copy.leg[pin].position;
  copy.checkLeg(pin);
  PinSet flipped = 0;
  for (int32_t i = 0; i < kFrontDoorPins; ++i)
    if (copy.leg[i].position != door.leg[i].position) flipped |= 1u << i;
  return flipped;
}

Box pressBox(const TPicior& pin) { return {pin.rectX, pin.rectY, pin.rectWidth, pin.rectHeight}; }

}  // namespace

bool solveFrontDoor(PlayerHands& hands) {
  const TMiniGameFrontDoor& door = *gGame->minigameFrontDoor;
  PinSet down = 0;
  std::array<PinSet, kFrontDoorPins> flips{};
  for (int32_t i = 0; i < kFrontDoorPins; ++i) {
    if (door.leg[i].position == kPinDown) down |= 1u << i;
    flips[i] = flippedBy(door, i);
  }
  int32_t best = -1;
  for (uint32_t presses = 0; presses < (1u << kFrontDoorPins); ++presses) {
    PinSet flipped = 0;
    for (int32_t i = 0; i < kFrontDoorPins; ++i)
      if (presses & (1u << i)) flipped ^= flips[i];
    if (flipped == down && (best < 0 || std::popcount(presses) < std::popcount(static_cast<uint32_t>(best))))
      best = static_cast<int32_t>(presses);
  }
  if (best < 0) {
    ADD_FAILURE() << "no set of pins opens the lock";
    return false;
  }
  for (int32_t i = 0; i < kFrontDoorPins; ++i) {
    if (!(best & (1 << i))) continue;
    // A press goes to the first pin that holds it: clear of the pins before.
    std::vector<Box> before;
    for (int32_t j = 0; j < i; ++j) before.push_back(pressBox(door.leg[j]));
    const Point at = pointIn(pressBox(door.leg[i]), before);
    click(hands, at);
  }
  return true;
}

}  // namespace solvers
