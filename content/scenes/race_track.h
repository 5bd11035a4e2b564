// The track part of a race scene: sky and sun, water, banks, lake bed, ramps, buoys,
// rocks and scenery, the waypoints riders follow, the start grid and the finish line.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct TrackLayout;

// A service a test or benchmark provides to ride every track on flat water (no swell, no
// wakes), where the numbers pinned before the water moved still hold.
struct FlatWater {};

struct RaceTrack {
  engine::GameObject* waypoints = nullptr;   // ordered children round the lap
  engine::GameObject* startGrid = nullptr;   // twelve slots, front row first
  engine::GameObject* finishLine = nullptr;  // the gantry, shown on the last lap
};

void buildEnvironment(engine::Scene& scene, const TrackLayout& layout);
RaceTrack buildTrackObjects(engine::Scene& scene, const TrackLayout& layout);

}  // namespace content
