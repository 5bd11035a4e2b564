/*
 * Stores a solo ride on the first track, then loads its scene. The store must be written before
 * the load is asked for.
 */
#include "game/frontend/demo_ride.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/store/save_store.h"
#include "game/flow/race_setup.h"
#include "game/state/vocabulary.h"

namespace game {

void DemoRide::StartRide() {
  const Track& first = track::kAll.front();
  if (engine::SaveStore* store = services().get<engine::SaveStore>()) {
    // Laps and difficulty are left out, so storeRaceSetup keeps valid stored ones and fills in
    // defaults otherwise.
    flow::storeRaceSetup(
        {.mode = std::string(mode::kTestRide), .opponents = 0, .track = std::string(first.name)},
        *store);
  }
  engine().loadScene(first.scene);
}

const engine::StepTable& DemoRide::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<DemoRide>().add("StartRide", &DemoRide::StartRide);
  return table;
}

}  // namespace game
