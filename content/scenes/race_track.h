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

// Banks, rocks and ramps sit on this layer: the chase camera pulls in front of them
// rather than looking through them. The craft, the riders and the water stay off it.
inline constexpr int kLineOfSightLayer = 8;
inline constexpr std::uint32_t kLineOfSightMask = 1u << kLineOfSightLayer;
// The water and the ground's render tiles (banks and lake bed) sit on this layer: all the
// mini-map draws. Nothing on it collides; the ground's colliders stay on their own objects.
inline constexpr int kTerrainLayer = 9;
inline constexpr std::uint32_t kTerrainMask = 1u << kTerrainLayer;

struct RaceTrack {
  engine::GameObject* waypoints = nullptr;   // ordered children round the lap
  engine::GameObject* startGrid = nullptr;   // twelve slots, front row first
  engine::GameObject* finishLine = nullptr;  // the gantry, shown on the last lap
};

void buildEnvironment(engine::Scene& scene, const TrackLayout& layout);
RaceTrack buildTrackObjects(engine::Scene& scene, const TrackLayout& layout);

}  // namespace content
