// Ends a knock-out series in the saved game: every computer rider back in the running and
// the series marked reset. The race's continue after a final and the menu's restart both
// end a series this way.
#pragma once

#include <string_view>

#include "engine/store/save_store.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace game {

inline void resetKnockOutSeries(engine::SaveStore& store) {
  for (std::string_view rider : kOpponentNames)
    set(store, knockOutMarkKey(rider), knockout_mark::kNothing);
  set(store, keys::isKnockOut, series::kReset);
}

}  // namespace game
