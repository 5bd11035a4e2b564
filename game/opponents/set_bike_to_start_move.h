// Halts a path-following rider's carrier once, where it crosses the start line (a local
// x), to wait there until its rider's Show_turning_heavy is started and drives it.
#pragma once

#include "engine/core/component.h"

namespace game {

class set_bike_to_start_move : public engine::ComponentOf<set_bike_to_start_move> {
 public:
  float greater_this_this = 0.f;    // local x of the start line
  bool in_negative_values = false;  // false: crossed going down in x; true: going up
  bool update_needed = true;

 protected:
  void onStart() override;
  void frameStep() override;
};

}  // namespace game
