#pragma once
// The particle trail that flies from a pick-up point to the journal button:
// the head moves 1 pixel per millisecond straight to the end point and drops
// one particle per update, which stays where it was dropped and fades out.
// Coordinates are screen pixels (layout x minus gScreenOffsetX).

#include <cstdint>
#include <vector>

class TParticle {
public:
  // Idle, full alpha.
  int32_t init();
  // Alive at (x, y) with full alpha and a random rotation 0 to 359.
  int32_t reset(int32_t x, int32_t y);
  // A live particle loses 0.06 alpha per update and dies on the update that
  // finds its alpha at or below 0 (the 18th).
  int32_t update();

  int32_t posX = 0;
  int32_t posY = 0;
  int32_t rotation = 0;  // degrees
  float alfa = 0.0f;     // drawing alpha and drawing scale
  int32_t isActive = 0;
};

constexpr int32_t kTrailParticles = 100;
// The journal button the trail flies to, layout coordinates.
constexpr int32_t kTrailFinishLayoutX = 184;
constexpr float kTrailFinishY = 676.0f;
// The trail ends on the update that leaves the head this close to the end.
constexpr double kTrailArrivalDistance = 10.0;

class TParticleAnimation {
public:
  // Starts (or restarts, with fresh particles) the trail at screen point (x, y).
  int32_t make(int32_t x, int32_t y);
  // One step of the head and of every live particle; isActive is 0 after
  // the step that arrives. Allocates nothing.
  int32_t update(float t);

  float startX = 0.0f;
  float startY = 0.0f;
  float finishX = 0.0f;
  float finishY = 0.0f;
  float locationX = 0.0f;  // head of the trail
  float locationY = 0.0f;
  float generationSpeed = 0.0f;  // updates until the next new particle
  float lastUpdate = 0.0f;       // clock reference of the last step, ms
  float elapsedGameTime = 0.0f;  // ms moved in the last step
  std::vector<TParticle> particle;
  int32_t isActive = 0;  // 1 while the head is flying
};
