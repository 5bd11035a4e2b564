// A particle emitter: spray, splashes, smoke. Particles start at the emitter with the
// start colour, lifetime, speed and size, fly out in a cone round `direction`, fall with
// gravity and fade. The scene's ParticleSystem moves them on the CPU, so headless tests
// can count them; the GL backend draws them as camera-facing quads.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine {

class Random;

struct Particle {
  Vec3 position{0.f};  // world or emitter-local, as the emitter simulates
  Vec3 velocity{0.f};
  Vec4 color{1.f};
  float size = 1.f;
  float age = 0.f;
  float lifetime = 1.f;
};

class ParticleEmitter : public ComponentOf<ParticleEmitter> {
 public:
  enum class SimulationSpace {
    World,  // particles stay where they were emitted (trails behind a moving craft)
    Local,  // particles move with the emitter
  };

  Vec4 startColor{1.f};
  float startLifetime = 1.f;  // seconds; 0 or less emits nothing
  float startSpeed = 3.f;
  float startSize = 0.3f;
  float speedJitter = 0.3f;   // each particle's speed varies by up to this share
  float emissionRate = 20.f;  // particles per second while emitting
  // Particles per unit the emitter travels while emitting, on top of the rate: a wake,
  // which a craft at rest or stranded leaves none of.
  float emissionPerUnit = 0.f;
  static constexpr float kPlacementJump = 25.f;  // units in one step: moved, not travelled
  int burstCount = 0;                            // emitted at once each time emission starts
  float gravity = 1.f;                           // times 9.81 downward
  float drag = 0.f;                              // share of speed lost per second
  int maxParticles = 500;
  SimulationSpace space = SimulationSpace::World;
  Vec3 direction = kUp;       // emitter-local axis of the cone
  float spread = 25.f;        // cone half angle, degrees
  float endSizeScale = 1.6f;  // size at the end of life, times the start size
  bool fadeOut = true;        // alpha falls to 0 over the lifetime
  // Drawn stretched along the particle's own motion over this many seconds of it (0: a
  // camera-facing square), its texture's v running from the tail to the head: thrown
  // water reads as streaks and sheets rather than round dots.
  float stretch = 0.f;
  // Drawn with this material's texture and blend; none draws soft round dots.
  std::shared_ptr<Material> material;

  bool emitting() const { return emitting_; }
  // Starting emission fires the burst; stopping lets the live particles run out.
  void setEmitting(bool on);
  void play() { setEmitting(true); }
  void stop() { setEmitting(false); }
  // Emits `count` particles now, emitting or not.
  void emit(int count);
  void clear() { particles_.clear(); }

  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // One step: ages and moves the live particles, then emits. The ParticleSystem calls it.
  void simulate(float dt, Random& random);

 protected:
  void onCreate() override;
  // A hidden emitter shows nothing; its particles go with it.
  void onDisabled() override;

 private:
  void spawn(Random& random, const Vec3& origin);
  std::vector<Particle> particles_;
  Vec3 lastOrigin_{0.f};
  bool hasLastOrigin_ = false;
  float accumulator_ = 0.f;
  int pendingBurst_ = 0;
  int pendingEmit_ = 0;
  bool emitting_ = true;
  bool burstDone_ = false;
};

}  // namespace engine
