/*
 * Turns an object's travel into rings on a trail in the water's field. onStart takes the first
 * live surface and opens the trail; if there is none, fixedStep does nothing. Each fixedStep drops
 * at most one ring, stronger the faster the object moved.
 */
#include "engine/render/wake_source.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/render_world.h"
#include "engine/render/water_surface.h"

namespace engine {

// Copies only the settings; the copy opens its own trail in onStart.
WakeSource::WakeSource(const WakeSource& other)
    : ComponentOf<WakeSource>(other),
      spacing(other.spacing),
      fullSpeed(other.fullSpeed),
      airborne(other.airborne) {}

void WakeSource::onStart() {
  const auto waters = renderWorld(scene()).waters.live();
  if (waters.empty()) return;
  water_ = Weak<WaterSurface>(waters.front());
  trail_ = waters.front()->field().addTrail();
  last_ = transform().position();
  lastTime_ = time().timeSinceSceneLoaded();
}

void WakeSource::fixedStep() {
  WaterSurface* water = water_.get();
  if (!water) return;
  const Vec3 at = transform().position();
  const float moved = glm::length(Vec2(at.x - last_.x, at.z - last_.z));
  // Returns without touching last_, so short steps add up until they reach the spacing.
  if (moved < spacing) return;
  const double now = time().timeSinceSceneLoaded();
  const float speed = moved / float(std::max(now - lastTime_, 1e-3));
  // Stored before the later returns, so a jump or flight is not measured again.
  last_ = at;
  lastTime_ = now;
  if (moved > 10.f * spacing) return;  // put back on the course, not ridden there
  if (at.y > water->transform().position().y + airborne) return;
  const float strength = std::min(speed / fullSpeed, 1.f);
  if (strength < 0.1f) return;
  water->field().dropRing(trail_, {at.x, at.z}, float(now), strength);
}

}  // namespace engine
