#pragma once
// Minigame 2, the gate: a lock of three rings around one centre. The middle
// ring (item 8) is missing until it is put in. A press turns the ring under
// it by its step (outer 30, middle 45, inner 90 degrees); the lock opens when
// the outer and inner rings stand at 0 and the middle one at 0 or 225.

#include <cstdint>
#include <vector>

#include "minigames/minigame.h"
#include "platform/audio.h"
#include "platform/image.h"

inline constexpr int32_t kGateRings = 3;
inline constexpr int32_t kGateOuterRing = 0;
inline constexpr int32_t kGateMiddleRing = 1;  // the one put in with item 8
inline constexpr int32_t kGateInnerRing = 2;

class TMiniGameGate {
public:
  static constexpr int32_t kId = kMinigameGate;

  // The rings at 30, 45 and 90 degrees; the middle ring stays in.
  int32_t reset();
  // isRing: 1 once the middle ring has been put in.
  int32_t checkHand();
  int32_t init();
  // The pictures (the rings with centred handles) and the turning sound.
  int32_t loadGraphics();
  // The pictures back to none; the sound stays loaded.
  int32_t unloadGraphics();
  // sqrt((x1 - x2)^2 + (y1 - y2)^2) in double precision, truncated toward zero.
  static int32_t Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Order C with item 8 (its use plays the turning sound); turns the ring
  // under the press, then tests whether the lock is open.
  int32_t checkInput(int32_t x, int32_t y, int32_t heldItem);
  // Nothing: the solved test runs in checkInput.
  int32_t update();
  // Outer and inner ring, then the middle one over them once put in.
  int32_t render();
  int32_t renderCursor();

  Image imageBackground;
  std::vector<Image> imageRing;    // index = ring
  Sound soundRotate;               // the turning sound
  int32_t isRing = 0;              // the item flag
  std::vector<int32_t> ringAngle;  // degrees, a multiple of the ring's step in 0-359
  int32_t isFinished = 0;
  int32_t isAbandon = 0;
  int32_t mouseOverAbandon = 0;
  Image imageBack;
  Image imageHelp;
  int32_t showHelp = 0;
};

static_assert(Minigame<TMiniGameGate>);
