#include "game/tracking/get_covered_waypoints.h"

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/nav/path_follower.h"

namespace game {

void get_covered_waypoints::onStart() {
  prev = -1;
  covered_points = 0;
  hm = gameObject().getComponent<engine::PathFollower>();
}

// The follower moves before the game's frame steps, so this sees this frame's point.
void get_covered_waypoints::frameStep() {
  if (!hm) return;
  const int index = hm->currentPointIndex();
  if (index == prev) return;
  prev = index;
  covered_points += 1;
}

void get_covered_waypoints::remapReferences(const engine::CloneMap& map) {
  hm = map.map(hm.get());
}

}  // namespace game
