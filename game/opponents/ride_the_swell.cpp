/*
 * Takes one water surface at the start and, each fixed step, sets the body's local height from the
 * swell beneath it. The height is written afresh rather than added to, so lifts don't pile up.
 */
#include "game/opponents/ride_the_swell.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/render_world.h"
#include "engine/render/water_surface.h"

namespace game {

void RideTheSwell::onStart() {
  const auto waters = engine::renderWorld(scene()).waters.live();
  if (!waters.empty()) water_ = engine::Weak<engine::WaterSurface>(waters.front());
}

void RideTheSwell::fixedStep() {
  const engine::WaterSurface* water = water_.get();
  if (!water) return;
  // Over a ramp the body's height is the physics' until it is frozen and set back.
  const auto* body = gameObject().getComponent<engine::Rigidbody>();
  if (body && body->constraints() != engine::Freeze::All) return;
  // The world position picks the spot on the swell, but the local y is written: ridingHeight 0.2
  // with lift 0.3 gives 0.5.
  const engine::Vec3 at = transform().position();
  const float lift = water->field().swellAt(at.x, at.z, float(time().timeSinceSceneLoaded()));
  engine::Vec3 p = transform().localPosition();
  p.y = ridingHeight + lift;
  transform().setLocalPosition(p);
}

}  // namespace game
