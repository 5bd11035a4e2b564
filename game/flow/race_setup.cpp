#include "game/flow/race_setup.h"

#include "engine/store/save_store.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace game::flow {

void storeRaceSetup(const RaceSetup& setup, engine::SaveStore& store) {
  const bool moded = !setup.mode.empty();
  if (moded) set(store, keys::ModeSel, setup.mode);
  // As the set-up screen does: a race always starts with its laps written.
  if (setup.laps) {
    set(store, keys::Laps, *setup.laps);
  } else if (moded && !isLaps(get(store, keys::Laps))) {
    set(store, keys::Laps, openingLaps(setup.mode));
  }
  if (setup.opponents) {
    set(store, keys::Opponents, *setup.opponents);
  } else if (setup.mode == mode::kTestRide) {
    // A ride alone: the field of an earlier race would otherwise line up on the grid.
    set(store, keys::Opponents, 0);
  }
  // As the track screen does: a difficulty it does not know becomes "Easy". Without one
  // the opponents roll no top speed and stay on the grid.
  if (!setup.difficulty.empty()) {
    set(store, keys::DifficultySel, setup.difficulty);
  } else if (moded && !isDifficulty(get(store, keys::DifficultySel))) {
    set(store, keys::DifficultySel, difficulty::kEasy);
  }
  if (!setup.track.empty()) set(store, keys::Tracks, setup.track);
  if (moded && get(store, keys::playerNamee).empty()) set(store, keys::playerNamee, kGuestName);
}

}  // namespace game::flow
