// The one description of moving water: a swell of four directional waves and the wakes
// the riders leave, as heights above the water line at a point and a time. The water's
// shader draws it and the physics wheels ride on it, so what is seen is what is met.
// Without swell or wakes it is exactly flat.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Swell {
  float amplitude = 0.f;   // height of the main wave, metres; 0 = no swell
  float wavelength = 9.f;  // main wave, crest to crest
  float direction = 35.f;  // heading of the main wave, degrees clockwise from +z
  float speed = 1.6f;      // crest speed of the main wave, metres per second
};

// A wake is a trail of rings, one dropped every few metres a rider goes, each widening
// and fading out.
struct WakeShape {
  float height = 0.f;  // ridge of a fresh ring at full strength, metres; 0 = no wakes
  float life = 2.2f;   // seconds until a ring has faded out
  float spread = 3.f;  // metres a second the ring widens
  float width = 2.f;   // half the ridge's width, metres
};

class WaterWaves {
 public:
  struct Wave {
    Vec2 direction{1.f, 0.f};  // unit, world x, z
    float amplitude = 0.f;
    float wavelength = 1.f;
    float speed = 1.f;  // crest speed
    float phase = 0.f;
  };
  static constexpr int kWaveCount = 4;
  static constexpr int kTrailPoints = 24;  // rings kept per rider; the oldest is replaced

  // One ring as the shader takes it: centre x, z, radius, height.
  using Ring = Vec4;

  void setSwell(const Swell& swell);
  const Swell& swell() const { return swell_; }
  const std::array<Wave, kWaveCount>& waves() const { return waves_; }
  void setWake(const WakeShape& wake) { wake_ = wake; }
  const WakeShape& wake() const { return wake_; }

  // A new rider's trail, by index.
  int addTrail();
  // A ring where the rider is now; `strength` 0..1 scales its height.
  void dropRing(int trail, Vec2 at, float time, float strength);

  // Height above the water line and its slope (d/dx, d/dz) at a point, in one pass.
  struct Surface {
    float height = 0.f;
    Vec2 slope{0.f};
    Vec3 normal() const { return glm::normalize(Vec3(-slope.x, 1.f, -slope.y)); }
  };
  Surface surfaceAt(float x, float z, float time) const;
  // Height above the water line and the surface normal at world x, z and `time`.
  float heightAt(float x, float z, float time) const;
  Vec3 normalAt(float x, float z, float time) const { return surfaceAt(x, z, time).normal(); }
  float swellAt(float x, float z, float time) const;
  float wakeAt(float x, float z, float time) const;

  // Bounds of heightAt, for colliders that must stay under the lowest trough.
  float lowest() const;
  float highest() const;
  bool flat() const { return lowest() == 0.f && highest() == 0.f; }

  // The rings alive at `time`, the `most` nearest `to`, as the shader gets them.
  void nearestRings(Vec2 to, float time, int most, std::vector<Ring>& out) const;

 private:
  struct Drop {
    Vec2 at{0.f};
    float born = 0.f;
    float strength = 0.f;
  };
  struct Trail {
    std::array<Drop, kTrailPoints> drops{};
    int next = 0;
    int count = 0;
    Vec2 lo{0.f}, hi{0.f};  // the drops' box, for skipping whole trails
  };
  Ring ring(const Drop& d, float time) const;
  float reach() const { return wake_.spread * wake_.life + wake_.width; }
  template <class Fn>
  void eachRingNear(float x, float z, float time, Fn&& fn) const;

  Swell swell_{};
  std::array<Wave, kWaveCount> waves_{};
  WakeShape wake_{};
  std::vector<Trail> trails_;
};

// One ring's height at distance `d` from its centre: a raised cosine ridge of half-width
// `width` at its radius. The shader has the same function.
float wakeRidge(const WaterWaves::Ring& ring, float d, float width);

}  // namespace engine
