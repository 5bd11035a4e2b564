// The object layers of a race scene and the masks made of them.
#pragma once

#include <cstdint>

namespace game {

// Rocks and ramps sit on this layer and the banks on the bank layer: the chase camera pulls
// in front of them rather than looking through them. The craft, the riders and the water
// stay off both. The banks have their layer to themselves, so a probe can leave their big
// mesh out and ask about it only up to whatever else it saw.
inline constexpr int kLineOfSightLayer = 8;
inline constexpr int kBankLayer = 11;
// Render-only layers, nothing on them collides. The mini-map draws a coarse copy of the
// ground (banks and bed) and a flat sheet of map water on a layer of its own, which the
// riding views leave out; they draw the ground's fine tiles and the real water.
inline constexpr int kWaterLayer = 9;
inline constexpr int kMapGroundLayer = 10;

inline constexpr std::uint32_t kBankMask = 1u << kBankLayer;
inline constexpr std::uint32_t kLineOfSightMask = 1u << kLineOfSightLayer | kBankMask;
inline constexpr std::uint32_t kMiniMapLayers = 1u << kMapGroundLayer;
inline constexpr std::uint32_t kRidingViewLayers = ~(1u << kMapGroundLayer);

}  // namespace game
