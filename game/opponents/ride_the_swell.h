// A computer rider's body rides up and down on the water's swell, as the player's craft
// does on its wheels: without it the riders sat at one height and sank into the night
// lake's crests. Not on the wakes: a body lifted on the ridges behind another rider met
// the player's impact ray where it never had, and the riders' contacts are no wave model. It sits
// on the body (the direct child of the rider's OpponentsBikeAI object) and leaves the height alone
// while a ramp has the body free.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class WaterSurface;
}

namespace game {

class RideTheSwell : public engine::ComponentOf<RideTheSwell> {
 public:
  float ridingHeight = 0.2f;  // the body's local height on its rider on still water

 protected:
  void onStart() override;
  void fixedStep() override;

 private:
  engine::Weak<engine::WaterSurface> water_;
};

}  // namespace game
