#include "engine/core/water_waves.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Each wave's heading offset, share of the length and share of the height. Uneven
// angles keep the crests from lining up into a grid. The craft meets these at 40 m/s, and
// the lift a wave gives goes with its height over its length squared: the shorter ones
// stay low, or every ripple would throw it off the water (the ripple texture draws the
// fine chop instead).
constexpr float kTurn[WaterWaves::kWaveCount] = {0.f, 41.f, -67.f, 109.f};
constexpr float kLength[WaterWaves::kWaveCount] = {1.f, 0.72f, 0.52f, 0.37f};
constexpr float kHeight[WaterWaves::kWaveCount] = {1.f, 0.35f, 0.12f, 0.04f};
constexpr float kPhase[WaterWaves::kWaveCount] = {0.f, 1.7f, 4.1f, 2.6f};

// A ring rises over its first moments, so a rider never rides on the ring it just left.
constexpr float kRise = 0.3f;
// Rings can cross: the highest the wakes are taken to stack, for the bounds.
constexpr float kWakeStack = 2.f;

float phaseOf(const WaterWaves::Wave& w, float x, float z, float time) {
  const float k = glm::two_pi<float>() / w.wavelength;
  return k * (w.direction.x * x + w.direction.y * z - w.speed * time) + w.phase;
}

}  // namespace

float wakeRidge(const WaterWaves::Ring& ring, float d, float width) {
  const float u = std::clamp((d - ring.z) / width, -1.f, 1.f);
  return ring.w * (0.5f + 0.5f * std::cos(glm::pi<float>() * u));
}

void WaterWaves::setSwell(const Swell& swell) {
  swell_ = swell;
  for (int i = 0; i < kWaveCount; ++i) {
    Wave& w = waves_[i];
    const float heading = glm::radians(swell.direction + kTurn[i]);
    w.direction = {std::sin(heading), std::cos(heading)};
    w.wavelength = std::max(swell.wavelength * kLength[i], 0.05f);
    w.amplitude = swell.amplitude * kHeight[i];
    // Deep-water waves: shorter ones are slower, with the square root of the length.
    w.speed = swell.speed * std::sqrt(kLength[i]);
    w.phase = kPhase[i];
  }
}

int WaterWaves::addTrail() {
  trails_.emplace_back();
  return int(trails_.size()) - 1;
}

void WaterWaves::dropRing(int trail, Vec2 at, float time, float strength) {
  if (trail < 0 || trail >= int(trails_.size())) return;
  Trail& t = trails_[size_t(trail)];
  t.drops[size_t(t.next)] = {at, time, std::clamp(strength, 0.f, 1.f)};
  t.next = (t.next + 1) % kTrailPoints;
  t.count = std::min(t.count + 1, kTrailPoints);
  t.lo = t.hi = at;
  for (int i = 0; i < t.count; ++i) {
    t.lo = glm::min(t.lo, t.drops[size_t(i)].at);
    t.hi = glm::max(t.hi, t.drops[size_t(i)].at);
  }
}

WaterWaves::Ring WaterWaves::ring(const Drop& d, float time) const {
  const float age = time - d.born;
  if (!(age > 0.f && age < wake_.life)) return {d.at, 0.f, 0.f};
  const float fade = std::min(age / kRise, 1.f) * (1.f - age / wake_.life);
  return {d.at, wake_.spread * age, wake_.height * d.strength * fade};
}

// Calls fn(ring, distance) for every live ring whose ridge reaches x, z.
template <class Fn>
void WaterWaves::eachRingNear(float x, float z, float time, Fn&& fn) const {
  if (wake_.height <= 0.f) return;
  const float r = reach();
  for (const Trail& t : trails_) {
    if (x < t.lo.x - r || x > t.hi.x + r || z < t.lo.y - r || z > t.hi.y + r) continue;
    for (int i = 0; i < t.count; ++i) {
      const Ring g = ring(t.drops[size_t(i)], time);
      if (g.w <= 0.f) continue;
      const float d = glm::length(Vec2(x, z) - Vec2(g.x, g.y));
      if (std::abs(d - g.z) < wake_.width) fn(g, d);
    }
  }
}

float WaterWaves::swellAt(float x, float z, float time) const {
  if (swell_.amplitude == 0.f) return 0.f;
  float h = 0.f;
  for (const Wave& w : waves_) h += w.amplitude * std::sin(phaseOf(w, x, z, time));
  return h;
}

float WaterWaves::wakeAt(float x, float z, float time) const {
  float h = 0.f;
  eachRingNear(x, z, time, [&](const Ring& g, float d) { h += wakeRidge(g, d, wake_.width); });
  return h;
}

float WaterWaves::heightAt(float x, float z, float time) const {
  return swellAt(x, z, time) + wakeAt(x, z, time);
}

WaterWaves::Surface WaterWaves::surfaceAt(float x, float z, float time) const {
  Surface s;
  if (swell_.amplitude != 0.f) {
    for (const Wave& w : waves_) {
      const float k = glm::two_pi<float>() / w.wavelength;
      const float phase = phaseOf(w, x, z, time);
      s.height += w.amplitude * std::sin(phase);
      s.slope += w.direction * (w.amplitude * k * std::cos(phase));
    }
  }
  eachRingNear(x, z, time, [&](const Ring& g, float d) {
    s.height += wakeRidge(g, d, wake_.width);
    if (d < 1e-4f) return;
    const float u = (d - g.z) / wake_.width;
    const float dh = -g.w * 0.5f * glm::pi<float>() * std::sin(glm::pi<float>() * u) / wake_.width;
    s.slope += (Vec2(x, z) - Vec2(g.x, g.y)) * (dh / d);
  });
  return s;
}

float WaterWaves::lowest() const {
  float a = 0.f;
  for (const Wave& w : waves_) a += std::abs(w.amplitude);
  return -a;
}

float WaterWaves::highest() const {
  return -lowest() + kWakeStack * std::max(wake_.height, 0.f);
}

void WaterWaves::nearestRings(Vec2 to, float time, int most, std::vector<Ring>& out) const {
  out.clear();
  if (wake_.height <= 0.f || most <= 0) return;
  for (const Trail& t : trails_)
    for (int i = 0; i < t.count; ++i) {
      const Ring g = ring(t.drops[size_t(i)], time);
      if (g.w > 0.f) out.push_back(g);
    }
  const auto nearer = [&](const Ring& a, const Ring& b) {
    const Vec2 da = Vec2(a.x, a.y) - to, db = Vec2(b.x, b.y) - to;
    return glm::dot(da, da) < glm::dot(db, db);
  };
  if (int(out.size()) > most) {
    std::nth_element(out.begin(), out.begin() + most, out.end(), nearer);
    out.resize(size_t(most));
  }
}

}  // namespace engine
