#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

// A unit vector within `spreadDegrees` of `axis`, spread evenly over the cap.
Vec3 coneDirection(const Vec3& axis, float spreadDegrees, Random& random) {
  const Vec3 a = glm::length(axis) > 1e-6f ? glm::normalize(axis) : kUp;
  const float cosMax = std::cos(glm::radians(std::clamp(spreadDegrees, 0.f, 180.f)));
  const float cosTheta = glm::mix(1.f, cosMax, random.value());
  const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
  const float phi = random.value() * glm::two_pi<float>();
  const Vec3 helper = std::abs(a.y) < 0.9f ? kUp : kRight;
  const Vec3 u = glm::normalize(glm::cross(helper, a));
  const Vec3 v = glm::cross(a, u);
  return a * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

}  // namespace

void ParticleEmitter::setEmitting(bool on) {
  if (on && !emitting_) burstDone_ = false;
  emitting_ = on;
}

void ParticleEmitter::emit(int count) {
  pendingEmit_ += std::max(count, 0);
}

void ParticleEmitter::spawn(Random& random, const Vec3& origin) {
  if (startLifetime <= 0.f || particleCount() >= maxParticles) return;
  Particle p;
  const float speed = startSpeed * (1.f + speedJitter * (random.value() * 2.f - 1.f));
  const Vec3 dir = coneDirection(direction, spread, random);
  if (space == SimulationSpace::World) {
    p.position = origin;
    p.velocity = transform().transformDirection(dir) * speed;
  } else {
    p.velocity = dir * speed;
  }
  p.color = startColor;
  p.size = startSize;
  p.lifetime = startLifetime;
  particles_.push_back(p);
}

void ParticleEmitter::simulate(float dt, Random& random) {
  // Age and move first, so a particle born this step starts at the emitter.
  Vec3 fall{0.f, -kGravity * gravity, 0.f};
  if (space == SimulationSpace::Local) fall = transform().inverseTransformDirection(fall);
  const float keep = std::max(0.f, 1.f - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + fall * dt) * keep;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  // A jump further than any craft goes in one step is a placement (a revive, a reset):
  // nothing is strewn along it.
  const Vec3 here = transform().position();
  Vec3 from = hasLastOrigin_ ? lastOrigin_ : here;
  if (glm::distance(from, here) > kPlacementJump) from = here;
  int count = pendingEmit_;
  pendingEmit_ = 0;
  if (emitting_) {
    if (!burstDone_) count += burstCount;
    burstDone_ = true;
    accumulator_ += std::max(emissionRate, 0.f) * dt;
    accumulator_ += std::max(emissionPerUnit, 0.f) * glm::distance(from, here);
    const float whole = std::floor(accumulator_);
    accumulator_ -= whole;
    count += static_cast<int>(whole);
  } else {
    accumulator_ = 0.f;
  }
  // A fast emitter spreads this step's particles along the way it came, not in a clump.
  for (int i = 0; i < count; ++i) spawn(random, glm::mix(from, here, float(i + 1) / float(count)));
  lastOrigin_ = here;
  hasLastOrigin_ = true;
}

void ParticleEmitter::onDisabled() {
  clear();
  hasLastOrigin_ = false;
}

void ParticleEmitter::onCreate() {
  scene().system<ParticleSystem>().add(this);
}

}  // namespace engine
