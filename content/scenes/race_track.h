// The track part of a race scene: sky and sun, water, banks, lake bed, ramps, buoys,
// rocks and scenery, the waypoints riders follow, the start grid and the finish line.
#pragma once

#include <cstdint>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct TrackLayout;

// Rocks and ramps sit on this layer and the banks on the next: the chase camera pulls in
// front of them rather than looking through them. The craft, the riders and the water stay
// off both. The banks have a layer to themselves so a probe can leave their big mesh out.
inline constexpr int kLineOfSightLayer = 8;
inline constexpr int kBankLayer = 11;
inline constexpr std::uint32_t kLineOfSightMask = 1u << kLineOfSightLayer | 1u << kBankLayer;
// Render-only layers, nothing on them collides. The mini-map draws the water and a coarse
// copy of the ground (banks and bed) on a layer of its own, which the riding views leave
// out; they draw the ground's fine tiles.
inline constexpr int kWaterLayer = 9;
inline constexpr int kMapGroundLayer = 10;
inline constexpr std::uint32_t kMiniMapLayers = 1u << kWaterLayer | 1u << kMapGroundLayer;
inline constexpr std::uint32_t kRidingViewLayers = ~(1u << kMapGroundLayer);

struct RaceTrack {
  engine::GameObject* waypoints = nullptr;   // ordered children round the lap
  engine::GameObject* startGrid = nullptr;   // twelve slots, front row first
  engine::GameObject* finishLine = nullptr;  // the gantry, shown on the last lap
};

void buildEnvironment(engine::Scene& scene, const TrackLayout& layout);
RaceTrack buildTrackObjects(engine::Scene& scene, const TrackLayout& layout);

}  // namespace content
