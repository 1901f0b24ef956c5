#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock.h"
#include "platform/random.h"
#include "scene/particles.h"
#include "state/game_globals.h"

namespace {

class ParticlesTest : public ::testing::Test {
protected:
  void SetUp() override {
    sys_clock_use_virtual(true);
    sys_clock_set_ms(10000);
    math_set_seed(42);
    gScreenOffsetX = 0;
  }
  void TearDown() override {
    gScreenOffsetX = 0;
    sys_clock_use_virtual(false);
  }

  // One frame `ms` later: the clock moves, then the trail steps with the
  // frame's time (as the HUD calls it).
  void frame(TParticleAnimation& trail, int32_t ms) {
    sys_clock_advance_ms(ms);
    trail.update(static_cast<float>(sys_clock_ms()));
  }

  static int alive(const TParticleAnimation& trail) {
    int n = 0;
    for (const TParticle& p : trail.particle) n += p.isActive;
    return n;
  }
};

TEST_F(ParticlesTest, ParticleLivesEighteenUpdates) {
  TParticle p;
  p.init();
  p.reset(5, 6);
  int updates = 0;
  while (p.isActive == 1) {
    p.update();
    ++updates;
    ASSERT_LT(updates, 100);
  }
  EXPECT_EQ(updates, 18);
  EXPECT_NEAR(p.alfa, -0.02f, 1e-5f);
  EXPECT_EQ(p.posX, 5);
  EXPECT_EQ(p.posY, 6);
  EXPECT_GE(p.rotation, 0);
  EXPECT_LE(p.rotation, 359);
}

TEST_F(ParticlesTest, HeadMovesOnePixelPerMillisecond) {
  TParticleAnimation trail;
  trail.make(184, 76);  // straight down to (184, 676)
  frame(trail, 50);
  EXPECT_FLOAT_EQ(trail.elapsedGameTime, 50.0f);
  EXPECT_NEAR(trail.locationX, 184.0f, 1e-3f);
  EXPECT_NEAR(trail.locationY, 126.0f, 1e-3f);
  EXPECT_EQ(trail.lastUpdate, static_cast<float>(sys_clock_ms()));
  EXPECT_EQ(trail.isActive, 1);
  // one particle started at the head's new place, already one step older
  EXPECT_EQ(alive(trail), 1);
  EXPECT_EQ(trail.particle[0].posX, 184);
  EXPECT_EQ(trail.particle[0].posY, 126);
  EXPECT_NEAR(trail.particle[0].alfa, 0.94f, 1e-6f);
}

TEST_F(ParticlesTest, StartNearTheEndFinishesInTheFirstUpdateAndStillSpawns) {
  TParticleAnimation trail;
  trail.make(180, 670);
  frame(trail, 0);
  EXPECT_EQ(trail.isActive, 0);
  EXPECT_EQ(alive(trail), 1);
}

// The trail ends at 10 pixels from the end point, not beyond.
TEST_F(ParticlesTest, EndsWithinTenPixelsOfTheEndBoundIncluded) {
  struct Case {
    int32_t x, y;
    int32_t active;
  };
  for (const Case& c : {Case{184, 666, 0}, Case{194, 676, 0}, Case{185, 666, 1}, Case{184, 665, 1}}) {
    TParticleAnimation trail;
    trail.make(c.x, c.y);
    frame(trail, 0);
    EXPECT_EQ(trail.isActive, c.active) << c.x << "," << c.y;
  }
}

TEST_F(ParticlesTest, FarApartUpdatesStopOnTheEnd) {
  TParticleAnimation trail;
  trail.make(184, 646);  // 30 px above the end point
  frame(trail, 45);      // 45 px of way: it stops on the end point
  EXPECT_NEAR(trail.locationY, 676.0f, 1e-3f);
  EXPECT_NEAR(trail.locationX, 184.0f, 1e-3f);
  EXPECT_EQ(trail.isActive, 0);
}

// Trails from start points all over the screen arrive at every update
// interval; at 25 ms and more many used to swing around the end for ever.
TEST_F(ParticlesTest, EveryTrailArrivesWhateverTheUpdateInterval) {
  for (int32_t ms : {16, 25, 33, 50, 100, 250}) {
    int stuck = 0;
    for (int32_t x = 0; x < 1024; x += 32) {
      for (int32_t y = 0; y < 768; y += 24) {
        TParticleAnimation trail;
        trail.make(x, y);
        int updates = 0;
        while (trail.isActive == 1 && updates < 200) {
          frame(trail, ms);
          ++updates;
        }
        stuck += trail.isActive;
      }
    }
    EXPECT_EQ(stuck, 0) << ms << " ms per update";
  }
}

TEST_F(ParticlesTest, EndPointFollowsTheScreenOffset) {
  gScreenOffsetX = 128;
  TParticleAnimation trail;
  trail.make(300, 200);
  EXPECT_EQ(trail.finishX, 56.0f);
  EXPECT_EQ(trail.finishY, 676.0f);
  EXPECT_EQ(trail.generationSpeed, 1.0f);
}

TEST_F(ParticlesTest, MakeAgainRestartsWithFreshParticles) {
  TParticleAnimation trail;
  trail.make(600, 100);
  for (int i = 0; i < 5; ++i) frame(trail, 16);
  EXPECT_EQ(alive(trail), 5);
  trail.make(900, 50);
  EXPECT_EQ(trail.startX, 900.0f);
  EXPECT_EQ(trail.locationX, 900.0f);
  EXPECT_EQ(trail.locationY, 50.0f);
  EXPECT_EQ(trail.particle.size(), 100u);
  EXPECT_EQ(alive(trail), 0);
  EXPECT_EQ(trail.isActive, 1);
}

TEST_F(ParticlesTest, AtMostEighteenAliveAtSixtyFramesAndTheTrailArrives) {
  TParticleAnimation trail;
  trail.make(1200, 0);  // about 1200 px from the journal button
  int maxAlive = 0;
  int frames = 0;
  while (trail.isActive == 1) {
    frame(trail, 16);
    maxAlive = std::max(maxAlive, alive(trail));
    ASSERT_LT(++frames, 1000);
  }
  EXPECT_EQ(maxAlive, 17);  // the 18th update of the oldest switches it off
  const double dx = trail.locationX - trail.finishX;
  const double dy = trail.locationY - trail.finishY;
  EXPECT_LE(std::sqrt(dx * dx + dy * dy), 10.0);
}

TEST_F(ParticlesTest, NoParticleStartsWhenAllHundredAreAlive) {
  TParticleAnimation trail;
  trail.make(0, 0);
  for (TParticle& p : trail.particle) p.reset(1, 1);
  const float before = trail.particle[99].alfa;
  frame(trail, 16);
  EXPECT_EQ(alive(trail), 100);
  EXPECT_EQ(trail.generationSpeed, 1.0f);
  EXPECT_LT(trail.particle[99].alfa, before);
}

}  // namespace
