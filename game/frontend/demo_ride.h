// The demo scene's ride button: stores a Test Ride on the first track, as the track
// screen would, and loads its race scene. Until the menus exist this is how a player
// who lands on the demo gets onto the water.
#pragma once

#include "engine/core/component.h"

namespace game {

class DemoRide : public engine::ComponentOf<DemoRide> {
 public:
  // Public step of the ride button.
  void StartRide();

  const engine::StepTable& steps() const override;
};

}  // namespace game
