#pragma once
// Minigame 0, the front door: a lock with six spring pins, each up or down.
// A press on a pin flips it and two pins linked to it; the lock opens when
// all six are up. Every entry starts with a short opening animation. Needs no
// item (prologue order A).

#include <array>
#include <cstdint>

#include "minigames/minigame.h"
#include "platform/image.h"

// One pin: where its two pictures stand, where it takes presses (layout
// positions) and how it stands.
class TPicior {
public:
  int32_t PosXUp = 0;  // top-left corner of the "up" picture
  int32_t PosYUp = 0;
  int32_t PosXDown = 0;  // top-left corner of the "down" picture
  int32_t PosYDown = 0;
  int32_t rectX = 0;  // press rectangle
  int32_t rectY = 0;
  int32_t rectWidth = 0;
  int32_t rectHeight = 0;
  int32_t position = 0;  // kPinUp or kPinDown
};

inline constexpr int32_t kPinUp = 1;
inline constexpr int32_t kPinDown = -1;
inline constexpr int32_t kFrontDoorPins = 6;
inline constexpr int32_t kFrontDoorAnimationFrames = 8;

class TMiniGameFrontDoor {
public:
  static constexpr int32_t kId = kMinigameFrontDoor;

  // Every pin to its start place: up, down, up, up, down, down.
  int32_t reset();
  // reset; 8 animation frames of 25 ms; isFinished, isAbandon, showHelp 0.
  int32_t init();
  // The 23 pictures; the opening animation starts (at every entry).
  int32_t loadGraphics();
  int32_t unloadGraphics();
  // Flips the two pins linked to pin i; any other i does nothing.
  int32_t checkLeg(int32_t i);
  // The common steps, then the first pin whose rectangle holds the press is
  // flipped with its two linked pins and clicks. Pins take presses while the
  // animation runs too.
  int32_t checkInput(int32_t x, int32_t y);
  // The next animation frame once more than FrameTime ms passed since the
  // last (not while `hold` is set); the solved test: every pin up.
  int32_t update(float t, int32_t hold);
  // While the animation runs its frame alone; else the pins, then help.
  int32_t render();
  int32_t renderCursor();

  Image imageBackground;
  std::array<Image, kFrontDoorPins> imageLegUp;    // pin i drawn up
  std::array<Image, kFrontDoorPins> imageLegDown;  // pin i drawn down
  std::array<Image, kFrontDoorAnimationFrames> imageAnim;
  std::array<TPicior, kFrontDoorPins> leg;
  int32_t isPlayAnimation = 0;    // 1 while the opening animation runs
  int32_t CurrentFrame = 0;       // the animation frame shown
  int32_t NumberOfFrames = 0;     // 8; frame 7 is never shown
  int32_t FrameTime = 0;          // ms
  float TotalTimeElapsed = 0.0f;  // frame time of the last animation step
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

static_assert(Minigame<TMiniGameFrontDoor>);
