// A rider's wake: every few metres its object goes over the water, a ring is dropped into
// the scene's water waves, stronger the faster it goes. Nothing is dropped high above the
// water (a jump) or while it creeps; without a water surface it does nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace engine {

class WaterSurface;

class WakeSource : public ComponentOf<WakeSource> {
 public:
  WakeSource() = default;
  // A copy rides a trail of its own.
  WakeSource(const WakeSource& other);

  float spacing = 4.f;     // metres between rings
  float fullSpeed = 25.f;  // metres a second at which the rings are at full height
  float airborne = 1.2f;   // above the water line by more than this, it leaves no wake

 protected:
  void onStart() override;
  void fixedStep() override;

 private:
  Weak<WaterSurface> water_;
  int trail_ = -1;
  Vec3 last_{0.f};
  double lastTime_ = 0.0;
};

}  // namespace engine
