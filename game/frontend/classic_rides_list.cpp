/*
 * Shows and hides the list panel and loads a ride picked from it. The buttons reach these methods
 * by name through the step table, while the frame step watches the back key.
 */
#include "game/frontend/classic_rides_list.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/facts/scenes.h"
#include "game/frontend/menu_input.h"

namespace game {

void ClassicRidesList::classicRidesOpen() {
  if (listPanel) listPanel->setActive(true);
}

void ClassicRidesList::classicRidesClose() {
  if (listPanel) listPanel->setActive(false);
}

void ClassicRidesList::rideClassic(std::string name) {
  const auto& rides = scene::kClassicRides;
  // The name comes from a button's argument, so only an exact match with the table gets as far as
  // a scene load.
  if (std::find(rides.begin(), rides.end(), name) == rides.end()) return;
  engine().loadScene(name);
}

void ClassicRidesList::frameStep() {
  // The key is asked for last: with the list closed the press is left for the main menu, which
  // steps later.
  if (listPanel && listPanel->activeInHierarchy() && takeBackKey(services())) classicRidesClose();
}

const engine::StepTable& ClassicRidesList::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<ClassicRidesList>()
          .add("classicRidesOpen", &ClassicRidesList::classicRidesOpen)
          .add("classicRidesClose", &ClassicRidesList::classicRidesClose)
          .add("rideClassic", &ClassicRidesList::rideClassic);
  return table;
}

}  // namespace game
