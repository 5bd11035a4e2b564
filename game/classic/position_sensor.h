// A numbered point of the classic kit's track: racers rank by the sensor nearest to them
// and count a lap when they pass from the highest number to 0 (at the finish line).
#pragma once

#include "engine/core/component.h"

namespace game {

class position_sensor : public engine::ComponentOf<position_sensor> {
 public:
  int positionnumber = 0;
};

}  // namespace game
