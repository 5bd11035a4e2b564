// The tags the scene builders put on objects and the game's components look for.
#pragma once

namespace game::tag {

// The player's craft (its root object).
inline constexpr const char* kPlayer = "Player";
// A computer rider's craft.
inline constexpr const char* kOpponentBike = "OpponentBike";
// The computer rider that rides on in the player's place after the finish.
inline constexpr const char* kPlayerCopy = "playerCopy";
// A jump.
inline constexpr const char* kRamp = "ramp";
// The banks: the shore the course runs between, slow to ride on.
inline constexpr const char* kBank = "Grass";
// The water's surface and the slab the crafts ride on.
inline constexpr const char* kWater = "Water";

}  // namespace game::tag
