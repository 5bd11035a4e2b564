// Counts the path points a path-following rider has passed: every change of its path
// follower's point index is one point more (the first frame counts the point it joined at).
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class PathFollower;
}

namespace game {

class get_covered_waypoints : public engine::ComponentOf<get_covered_waypoints> {
 public:
  int prev = -1;
  int covered_points = 0;
  engine::Weak<engine::PathFollower> hm;  // on the same object, found at the start

  int coveredPoints() const { return covered_points; }

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void frameStep() override;
};

}  // namespace game
