#include "game/autopilot/autopilot_line.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "game/facts/layers.h"
#include "game/facts/tags.h"

namespace game {
namespace {

constexpr float kSample = 5.f;      // metres between the samples of the bends ahead
constexpr float kBendSpan = 15.f;   // a bend's sharpness is its turn over this length
constexpr float kMinRadius = 4.f;   // no tighter, whatever a hairpin's samples say
constexpr float kHalfWidth = 0.6f;  // the craft's half width, with a little room
// Turns tried, each way, clockwise seen from above being right.
const float kSideAngles[] = {5.f, 10.f, 16.f, 24.f};
// The shore (tag::kBank) and the jumps (tag::kRamp) are the course, not things in the
// way: the line keeps off the shore by itself, and turning away from the inside shore of a
// bend would run it wide.

engine::Vec3 flat(const engine::Vec3& v) {
  return {v.x, 0.f, v.z};
}

float turnBetween(const engine::Vec3& a, const engine::Vec3& b) {
  const float cross = a.z * b.x - a.x * b.z;
  return std::abs(std::atan2(cross, a.x * b.x + a.z * b.z));
}

}  // namespace

void CourseLine::follow(const engine::GameObject* parent) {
  const int count = parent ? parent->transform().childCount() : 0;
  if (parent == parent_ && static_cast<int>(points_.size()) == count) return;
  parent_ = parent;
  points_.clear();
  for (int i = 0; i < count; ++i) points_.push_back(parent->transform().child(i).position());
  // Each segment's length and heading on the water, read every frame.
  lengths_.clear();
  directions_.clear();
  for (int i = 0; i < count; ++i) {
    const engine::Vec3 d = flat(points_[next(i)] - points_[i]);
    const float length = glm::length(d);
    lengths_.push_back(length);
    directions_.push_back(length > 1e-4f ? d / length : engine::Vec3(0.f, 0.f, 1.f));
  }
  segment_ = -1;
}

// Near the last segment when there was one (a lap's line crosses nowhere), else all.
void CourseLine::locate(const engine::Vec3& at) {
  if (empty()) return;
  const int count = static_cast<int>(points_.size());
  const bool everywhere = segment_ < 0;
  const int from = everywhere ? 0 : segment_ - 2;
  const int to = everywhere ? count : segment_ + 6;
  float best = 1e30f;
  for (int k = from; k < to; ++k) {
    const int i = ((k % count) + count) % count;
    const engine::Vec3 a = flat(points_[i]), b = flat(points_[next(i)]);
    const engine::Vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t =
        length2 > 1e-6f ? std::clamp(glm::dot(flat(at) - a, ab) / length2, 0.f, 1.f) : 0.f;
    const float d = glm::distance(flat(at), a + ab * t);
    if (d < best) {
      best = d;
      segment_ = i;
      along_ = t * std::sqrt(length2);
    }
  }
}

CourseLine::Spot CourseLine::walk(float ahead) const {
  int i = std::max(segment_, 0);
  float left = ahead + along_;
  for (std::size_t guard = 0; guard < points_.size(); ++guard) {
    const float length = lengths_[i];
    if (left <= length) return {i, points_[i] + (points_[next(i)] - points_[i]) * (left / length)};
    left -= length;
    i = next(i);
  }
  return {i, points_[i]};
}

engine::Vec3 CourseLine::pointAhead(float ahead) const {
  return empty() ? engine::Vec3(0.f) : walk(ahead).point;
}

// One walk along the line: each sample's heading and the heading a bend's span further
// on, read off the segments as the walk passes them.
float CourseLine::safeSpeed(float reach) const {
  if (empty()) return 1e9f;
  const int count = static_cast<int>(points_.size());
  // Segment k of the walk starts `starts[k]` metres past the craft.
  std::vector<float>& starts = walkStarts_;
  std::vector<int>& segments = walkSegments_;
  starts.clear();
  segments.clear();
  int i = std::max(segment_, 0);
  float start = -along_;
  for (int k = 0; k < count && start <= reach + kBendSpan; ++k, i = next(i)) {
    starts.push_back(start);
    segments.push_back(i);
    start += lengths_[i];
  }
  auto segmentAt = [&](float s, std::size_t& k) {
    while (k + 1 < starts.size() && starts[k + 1] <= s) ++k;
    return segments[k];
  };
  float safest = 1e9f;
  std::size_t here = 0, there = 0;
  // Samples on the same two segments turn by the same angle: worked out once.
  int turnFrom = -1, turnTo = -1;
  float turn = 0.f;
  for (float s = 0.f; s <= reach; s += kSample) {
    const int from = segmentAt(s, here), to = segmentAt(s + kBendSpan, there);
    if (from != turnFrom || to != turnTo) {
      turn = turnBetween(directions_[from], directions_[to]);
      turnFrom = from;
      turnTo = to;
    }
    if (turn < 1e-3f) continue;
    const float radius = std::max(kBendSpan / turn, kMinRadius);
    const float inBend = std::sqrt(kCornerGrip * radius);
    safest = std::min(safest, std::sqrt(inBend * inBend + 2.f * kBraking * s));
  }
  return safest;
}

std::optional<engine::Vec3> clearAim(engine::Scene& scene, const engine::GameObject& self,
                                     const engine::Vec3& from, const engine::Vec3& aim, float reach,
                                     float preferSide, bool& rampAhead) {
  rampAhead = false;
  engine::PhysicsWorld& world = scene.system<engine::PhysicsWorld>();
  const engine::Vec3 toAim = flat(aim - from);
  const float distance = glm::length(toAim);
  if (distance < 1e-3f) return aim;
  const engine::Vec3 ahead = toAim / distance;
  // The nearest thing along a ray, as one ray through everything would find it. The banks
  // have their layer to themselves, so nothing else seen means the way is clear whether
  // they are there or not, and their mesh is walked only up to what was seen.
  auto nearest = [&](const engine::Vec3& origin, const engine::Vec3& dir, float length) {
    constexpr auto kIgnore = engine::QueryTriggers::Ignore;
    const auto hit = world.raycast(origin, dir, length, ~kBankMask, kIgnore);
    if (!hit) return hit;
    const auto bank = world.raycast(origin, dir, hit->distance, kBankMask, kIgnore);
    return bank ? bank : hit;
  };
  // Two rays a craft's width apart, so a buoy between them still counts.
  auto clear = [&](const engine::Vec3& dir, float length) {
    const engine::Vec3 side{dir.z, 0.f, -dir.x};
    for (float s : {-kHalfWidth, kHalfWidth}) {
      const auto hit = nearest(from + side * s, dir, length);
      if (!hit || hit->root == &self || !hit->object) continue;
      if (hit->object->compareTag(tag::kRamp)) {
        rampAhead = true;
        continue;
      }
      if (hit->object->compareTag(tag::kBank)) continue;
      return false;
    }
    return true;
  };
  if (clear(ahead, std::min(distance, reach))) return aim;
  // Turned away by a growing angle, so what stands close is passed as well as what
  // stands far; the way found keeps the aim's distance.
  const float first = preferSide < 0.f ? -1.f : 1.f;
  for (float degrees : kSideAngles)
    for (float sign : {first, -first}) {
      const engine::Vec3 dir = engine::angleAxis(degrees * sign, engine::kUp) * ahead;
      if (clear(dir, reach)) return from + dir * distance;
    }
  return std::nullopt;
}

}  // namespace game
