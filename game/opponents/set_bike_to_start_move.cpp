#include "game/opponents/set_bike_to_start_move.h"

#include "engine/core/game_object.h"
#include "engine/nav/path_follower.h"

namespace game {

void set_bike_to_start_move::onStart() {
  update_needed = true;
}

// The follower has moved this frame already (it runs first), so the halt is where the
// line was crossed.
void set_bike_to_start_move::frameStep() {
  if (!update_needed) return;
  const float x = transform().localPosition().x;
  const bool crossed = in_negative_values ? x > greater_this_this : x < greater_this_this;
  if (!crossed) return;
  update_needed = false;
  if (auto* path = gameObject().getComponent<engine::PathFollower>()) path->setSpeed(0.f);
}

}  // namespace game
