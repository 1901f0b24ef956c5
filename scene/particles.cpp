/*
 * Flies a particle trail from a pick-up point to the journal button. make places the head at the
 * start, sets the end point and refills the pool of kTrailParticles idle particles. Each later
 * update(t) moves the head by the milliseconds since the previous step, revives one idle particle
 * at the head's new place and fades every live particle. make must run before the first update,
 * because update reads lastUpdate, the end point and the pool that make sets.
 */
#include "scene/particles.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/text.h"
#include "state/game_globals.h"

namespace {
constexpr float kAlphaStep = 0.06f;
constexpr float kHeadSpeed = 1.0f;  // pixels per millisecond
}  // namespace

int32_t TParticle::init() {
  alfa = 1.0f;
  isActive = 0;
  return 0;
}

int32_t TParticle::reset(int32_t x, int32_t y) {
  isActive = 1;
  alfa = 1.0f;
  // Only the spawn angle is random; the position is the head's place at this step.
  rotation = trunc_to_int(math_random_between(0.0, 360.0));
  posX = x;
  posY = y;
  return 0;
}

int32_t TParticle::update() {
  if (isActive != 1) return 0;
  if (alfa > 0.0f) {
    // Alpha steps from 1.0 down through 0.04 after 16 steps to about -0.02 after 17; the next
    // update sees it at or below 0 and deactivates.
    alfa = static_cast<float>(static_cast<double>(alfa) - kAlphaStep);
  } else {
    isActive = 0;
  }
  return 0;
}

int32_t TParticleAnimation::make(int32_t x, int32_t y) {
  startX = static_cast<float>(x);
  startY = static_cast<float>(y);
  // The end point is in screen pixels: layout x 184 shifted by the current screen offset.
  finishX = static_cast<float>(kTrailFinishLayoutX - gScreenOffsetX);
  finishY = kTrailFinishY;
  generationSpeed = 1.0f;
  particle.assign(kTrailParticles, TParticle{});
  for (TParticle& p : particle) p.init();
  isActive = 1;
  locationX = startX;
  locationY = startY;
  // Not given the frame's time: the clock, which the frame holds, gives it.
  lastUpdate = static_cast<float>(sys_clock_ms());
  return 0;
}

int32_t TParticleAnimation::update(float t) {
  // The heading is taken before the move, from the head's current place to the end.
  const float angle = static_cast<float>(math_atan2(static_cast<double>(finishY) - locationY,
                                                    static_cast<double>(finishX) - locationX));
  elapsedGameTime = static_cast<float>(static_cast<double>(t) - lastUpdate);
  lastUpdate = t;
  // Sound: a step never goes past the end point. Updates more than 20 ms
  // apart used to step past it and back for ever, so the trail never arrived.
  const double toEndX = static_cast<double>(finishX) - locationX;
  const double toEndY = static_cast<double>(finishY) - locationY;
  // For example, 30 ms with 12 px left gives a step of 12 px, not 30, so the head lands on the
  // end.
  const double step =
      std::min(static_cast<double>(elapsedGameTime) * kHeadSpeed, math_sqrt(toEndX * toEndX + toEndY * toEndY));
  locationX = static_cast<float>(locationX + step * math_cos(angle));
  locationY = static_cast<float>(locationY + step * math_sin(angle));

  const double dx = math_abs(static_cast<double>(locationX) - finishX);
  const double dy = math_abs(static_cast<double>(locationY) - finishY);
  const double distance = math_sqrt(dx * dx + dy * dy);
  if (distance <= kTrailArrivalDistance) isActive = 0;

  generationSpeed = static_cast<float>(static_cast<double>(generationSpeed) - 1.0);
  // The counter drops from 1 to 0 on every update, so one particle is revived per step; when all
  // 100 are alive, none is.
  if (generationSpeed == 0.0f) {
    for (TParticle& p : particle) {
      if (p.isActive == 0) {
        p.reset(trunc_to_int(locationX), trunc_to_int(locationY));
        break;
      }
    }
    generationSpeed = 1.0f;
  }

  for (TParticle& p : particle) {
    if (p.isActive == 1) p.update();
  }
  return 0;
}
