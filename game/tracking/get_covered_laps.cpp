#include "game/tracking/get_covered_laps.h"

#include "engine/core/game_object.h"

namespace game {

void get_covered_laps::onStart() {
  laps_covered = 0;
}

// A lean carried over the line would stay on the root for good, so the line clears it.
void get_covered_laps::lap_completed() {
  laps_covered += 1;
  engine::Vec3 angles = transform().localEulerAngles();
  angles.z = 0.f;
  transform().setLocalEulerAngles(angles);
}

const engine::StepTable& get_covered_laps::steps() const {
  static const engine::StepTable table = engine::StepTable::of<get_covered_laps>().add(
      "lap_completed", &get_covered_laps::lap_completed);
  return table;
}

}  // namespace game
