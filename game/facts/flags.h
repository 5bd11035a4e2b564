// The country flags beside the riders' names: how many there are and which is the player's.
#pragma once

namespace game {

inline constexpr int kFlagCount = 12;
// The player's flag, "America"; the computer riders' are in the rider flag table.
inline constexpr int kPlayerFlag = 8;

}  // namespace game
