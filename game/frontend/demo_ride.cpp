/*
 * Writes the ride's choices to the save store and then loads the first track's scene. Mode, track
 * and opponent count are overwritten, while laps, difficulty and name are filled in only where the
 * stored value is unusable or empty. Without a store the scene still loads, with nothing written.
 */
#include "game/frontend/demo_ride.h"

#include "engine/core/engine.h"
#include "engine/store/save_store.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace game {

void DemoRide::StartRide() {
  const Track& first = track::kAll.front();
  if (engine::SaveStore* store = services().get<engine::SaveStore>()) {
    set(*store, keys::ModeSel, mode::kTestRide);
    set(*store, keys::Tracks, first.name);
    // A ride alone: the field of an earlier race would otherwise line up on the grid.
    set(*store, keys::Opponents, 0);
    if (!isLaps(get(*store, keys::Laps))) set(*store, keys::Laps, openingLaps(mode::kTestRide));
    if (!isDifficulty(get(*store, keys::DifficultySel)))
      set(*store, keys::DifficultySel, difficulty::kEasy);
    if (get(*store, keys::playerNamee).empty()) set(*store, keys::playerNamee, guestName);
  }
  engine().loadScene(first.scene);
}

const engine::StepTable& DemoRide::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<DemoRide>().add("StartRide", &DemoRide::StartRide);
  return table;
}

}  // namespace game
