// The computer riders' countries: which of the twelve flag images stands beside each
// rider's name in the standings and on the name tags. Any other name is the player's,
// who rides under kPlayerFlag.
#pragma once

#include <array>
#include <string_view>

#include "game/facts/flags.h"

namespace game {

struct RiderFlag {
  std::string_view rider;  // the rider's object name, as in kOpponentNames
  int flag;                // index into the twelve flag images
};

inline constexpr std::array<RiderFlag, 11> kRiderFlags{{
    {"Anderson", 0},
    {"Jessy", 1},
    {"Aaron", 2},
    {"Clark", 3},
    {"Edward", 4},
    {"Hector", 5},
    {"Elliot", 6},
    {"Stark", 7},
    {"Rock", 9},
    {"Peter", 10},
    {"Sammy", 11},
}};

// The flag of a rider by its object name; kPlayerFlag for a name not in the table.
int riderFlagIndex(std::string_view rider);

}  // namespace game
