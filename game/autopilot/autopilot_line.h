// The autopilot's reading of the course: the waypoints as a closed line, where along it
// the craft is, the point to steer for, how fast the bends ahead allow it to go, and a
// clear way round whatever stands between the craft and that point.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class CourseLine {
 public:
  // Grip in a bend and braking, metres a second squared: what the craft holds on the
  // water with a little to spare (full brake from 110 sheds 28 a second, 10.5 m/s²,
  // after a quarter second of build-up; at 7 it braked early and lost the straights).
  static constexpr float kCornerGrip = 9.f;
  static constexpr float kBraking = 9.f;

  // The waypoints under `parent`, in order, taken again when the parent changes.
  void follow(const engine::GameObject* parent);
  bool empty() const { return points_.size() < 2; }

  // Finds the craft on the line (near where it was last).
  void locate(const engine::Vec3& at);
  // The point `ahead` metres further along the line than the craft.
  engine::Vec3 pointAhead(float ahead) const;
  // The fastest speed (m/s) from which the bends within `reach` metres can still be
  // taken, braking as the craft can.
  float safeSpeed(float reach) const;

 private:
  int next(int i) const { return (i + 1) % static_cast<int>(points_.size()); }
  // Where along the line a distance past the craft lies: the segment and the point.
  struct Spot {
    int segment;
    engine::Vec3 point;
  };
  Spot walk(float ahead) const;

  const engine::GameObject* parent_ = nullptr;
  std::vector<engine::Vec3> points_;
  std::vector<float> lengths_;            // of segment i on the water
  std::vector<engine::Vec3> directions_;  // its heading, a unit vector on the water
  // Scratch of safeSpeed, kept to spare the allocations.
  mutable std::vector<float> walkStarts_;
  mutable std::vector<int> walkSegments_;
  int segment_ = -1;   // the craft is between waypoint children segment and segment + 1
  float along_ = 0.f;  // metres past the segment's start
};

// A clear way from `from` towards `aim` for a craft's width, looking `reach` metres: `aim`
// itself, or the nearest aim to either side (trying `preferSide` first, + right) whose way
// is free. None when every way is blocked. `self` is the craft's root, whose own colliders
// do not count. A ramp on the way is no obstacle; `rampAhead` tells whether one was seen.
std::optional<engine::Vec3> clearAim(engine::Scene& scene, const engine::GameObject& self,
                                     const engine::Vec3& from, const engine::Vec3& aim, float reach,
                                     float preferSide, bool& rampAhead);

}  // namespace game
