// Particle emitters stepped in a headless scene: rate, stop, lifetime, colour, bursts,
// the particle cap and hiding.
#include <gtest/gtest.h>

#include "engine/core/audience.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/particle_emitter.h"

namespace {

using engine::ParticleEmitter;

struct ParticleTest : ::testing::Test {
  engine::Engine engine;
  ParticleEmitter* emitter = nullptr;

  void SetUp() override {
    engine.scenes().add("s", [&](engine::Scene& s) {
      emitter = &s.createObject("spray").addComponent<ParticleEmitter>();
      emitter->emissionRate = 50.f;
      emitter->startLifetime = 1.f;
    });
    engine.loadSceneNow("s");
  }
  void run(float seconds) { engine.advance(seconds, 0.02f); }
};

TEST_F(ParticleTest, EmitsAtItsRateAndLiveOnesDieAfterStopping) {
  run(0.5f);
  EXPECT_NEAR(emitter->particleCount(), 25, 1);
  run(1.5f);  // past one lifetime: as many are born as die
  EXPECT_NEAR(emitter->particleCount(), 50, 2);

  emitter->stop();
  run(0.5f);
  EXPECT_GT(emitter->particleCount(), 0);  // the live ones run on
  EXPECT_LT(emitter->particleCount(), 50);
  run(0.6f);
  EXPECT_EQ(emitter->particleCount(), 0);
}

TEST_F(ParticleTest, StartValuesAreHonoured) {
  const engine::Vec4 brake{0.8f, 0.7f, 0.5f, 1.f};
  emitter->startColor = brake;
  emitter->startLifetime = 0.3f;
  emitter->startSize = 0.7f;
  run(0.1f);
  ASSERT_GT(emitter->particleCount(), 0);
  for (const auto& p : emitter->particles()) {
    EXPECT_EQ(p.color, brake);
    EXPECT_FLOAT_EQ(p.lifetime, 0.3f);
    EXPECT_FLOAT_EQ(p.size, 0.7f);
  }
  run(1.f);  // the count settles at rate x lifetime
  EXPECT_NEAR(emitter->particleCount(), 15, 2);

  // A splash trail whose lifetime has run down to nothing shows nothing.
  emitter->startLifetime = 0.f;
  run(0.5f);
  EXPECT_EQ(emitter->particleCount(), 0);
}

TEST_F(ParticleTest, BurstOnEachStartAndTheCap) {
  emitter->emissionRate = 0.f;
  emitter->burstCount = 30;
  emitter->stop();
  run(0.1f);
  EXPECT_EQ(emitter->particleCount(), 0);
  emitter->play();
  run(0.1f);
  EXPECT_EQ(emitter->particleCount(), 30);
  run(0.1f);
  EXPECT_EQ(emitter->particleCount(), 30);  // once per start, not per frame

  emitter->maxParticles = 40;
  emitter->emit(100);
  run(0.02f);
  EXPECT_EQ(emitter->particleCount(), 40);
}

TEST_F(ParticleTest, HiddenEmitterClearsAndPauseFreezes) {
  run(0.5f);
  const int before = emitter->particleCount();
  engine.time().setTimeScale(0.f);
  run(2.f);
  EXPECT_EQ(emitter->particleCount(), before);
  engine.time().setTimeScale(1.f);

  emitter->gameObject().setActive(false);
  EXPECT_EQ(emitter->particleCount(), 0);
  run(0.5f);
  EXPECT_EQ(emitter->particleCount(), 0);
}

// A wake comes from the way travelled: none at rest, about one a unit when moving.
TEST_F(ParticleTest, AWakeEmitsByTheWayTravelledAndNothingAtRest) {
  emitter->emissionRate = 0.f;
  emitter->emissionPerUnit = 1.f;
  emitter->startLifetime = 10.f;
  run(1.f);
  EXPECT_EQ(emitter->particleCount(), 0);
  for (int step = 1; step <= 20; ++step) {
    emitter->transform().setPosition({float(step), 0.f, 0.f});
    run(0.02f);
  }
  EXPECT_NEAR(emitter->particleCount(), 20, 1);
  emitter->stop();
  emitter->transform().setPosition({40.f, 0.f, 0.f});
  run(0.02f);
  EXPECT_NEAR(emitter->particleCount(), 20, 1) << "a stopped wake emits nothing";
  emitter->play();
  emitter->transform().setPosition({140.f, 0.f, 0.f});
  run(0.02f);
  EXPECT_NEAR(emitter->particleCount(), 20, 1) << "a craft put somewhere leaves no wake";
}

// Spray is for the eye only: a run nobody watches spends nothing on it, and it comes back
// with the audience.
TEST_F(ParticleTest, NothingIsSteppedWhileNobodyWatches) {
  engine::Audience audience{false};
  engine.services().provide<engine::Audience>(&audience);
  run(0.5f);
  EXPECT_EQ(emitter->particleCount(), 0);
  audience.watching = true;
  run(0.5f);
  EXPECT_NEAR(emitter->particleCount(), 25, 1);
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
  emitter->startSpeed = 0.f;
  emitter->gravity = 0.f;
  run(0.2f);
  emitter->transform().setPosition({100.f, 0.f, 0.f});
  run(0.02f);
  float nearOrigin = 0;
  for (const auto& p : emitter->particles())
    if (glm::length(p.position) < 1.f) ++nearOrigin;
  EXPECT_GT(nearOrigin, 5);
}

}  // namespace
