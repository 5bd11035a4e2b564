/*
 * Enables the Show_turning_heavy component on the listed craft, so riders that the scene keeps
 * disabled set off together; the step table lets the scene call this by name.
 */
#include "game/opponents/start_moving.h"

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "game/opponents/show_turning_heavy.h"

namespace game {

// Enabling runs each rider's start: its figures, its start clip.
void start_moving::start_movement() {
  // Craft that are gone or lack the component are passed over.
  for (const auto& bike : opponents_bikes)
    if (bike)
      if (auto* rider = bike->getComponent<Show_turning_heavy>()) rider->setEnabled(true);
}

const engine::StepTable& start_moving::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<start_moving>().add("start_movement", &start_moving::start_movement);
  return table;
}

void start_moving::remapReferences(const engine::CloneMap& map) {
  for (auto& bike : opponents_bikes) bike = map.map(bike.get());
}

}  // namespace game
