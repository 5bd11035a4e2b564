/*
 * Turns the tag of the object under the craft into two flags on player_movement, then switches
 * both spray objects from those flags and the current speed.
 */
#include "game/second_rider/regular_raycast.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "game/second_rider/player_movement.h"

namespace game {

namespace {
constexpr float kRayLift = 0.1f;  // above the craft's origin, so flat ground under it is hit
constexpr float kSprayFromSpeed = 5.f;
void show(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}
}  // namespace

void regular_raycast::frameStep() {
  player_movement* pm = gameObject().getComponent<player_movement>();
  if (!pm) return;
  const engine::Vec3 from = transform().position() + engine::Vec3(0.f, kRayLift, 0.f);
  const auto hit = scene().system<engine::PhysicsWorld>().raycast(from, {0.f, -1.f, 0.f});
  if (!hit || !hit->object) return;  // off every ground: what it was stays
  // A hit on any other tag also leaves flags and sprays unchanged.
  if (hit->object->compareTag("grass"))
    onGround(*pm, true, false);
  else if (hit->object->compareTag("stones"))
    onGround(*pm, false, true);
  else if (hit->object->compareTag("road"))
    onGround(*pm, false, false);
}

// The callers pass at most one true flag, and road passes none, so setting both sprays hides the
// previous surface's; at a speed of exactly 5 neither shows.
void regular_raycast::onGround(player_movement& pm, bool grass, bool stones) {
  pm.at_grass = grass;
  pm.at_stones = stones;
  const bool spraying = pm.current_speed > kSprayFromSpeed;
  show(grass_particle, grass && spraying);
  show(stone_particles, stones && spraying);
}

}  // namespace game
