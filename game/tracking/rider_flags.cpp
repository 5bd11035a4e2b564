/*
 * Finds a rider's flag by exact name, with the player's as fallback.
 */
#include "game/tracking/rider_flags.h"

namespace game {

int riderFlagIndex(std::string_view rider) {
  for (const RiderFlag& entry : kRiderFlags)
    if (entry.rider == rider) return entry.flag;
  return kPlayerFlag;
}

}  // namespace game
