// The course of a classic ride: a "Level_" course of its own or one of the five tracks,
// its water, banks and scenery built as the main races have them, and a lap of the ride's
// own waypoints from the finish line, named with the path-following riders' turn markers, the
// finish trigger across the line, and the grid's slots behind it.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct TrackLayout;

// Two hundred waypoints a lap: the second tracker's indicator ranges run to 200 and its
// wide reach covers 69 to 92, so every course needs them all.
inline constexpr int kRideWaypoints = 200;
// The riders' finish trigger across the line (tag "race_over_obj").
inline constexpr const char* kRideFinishName = "RideFinish";

struct Course {
  std::vector<engine::Vec3> points;  // the ride's waypoints, from the finish line
  std::vector<float> yaws;
  engine::GameObject* waypoints = nullptr;
  engine::GameObject* finish = nullptr;
  engine::Vec3 line{0.f};  // the finish line's middle, on the water
  float lineYaw = 0.f;     // the course's heading over it
  engine::Vec3 forward{0.f, 0.f, 1.f}, right{1.f, 0.f, 0.f};
  float water = 0.f;
};

// The track as the main races have it, its gantry standing on the line from the start,
// and its banks grass to the second rider (who slows there).
void buildGround(engine::Scene& scene, const TrackLayout& layout);
// The ride's waypoints ("RideWaypoints") and the riders' finish trigger.
Course buildCourse(engine::Scene& scene, const TrackLayout& layout);

// Slot s of the grid, front row first, left then right: how far behind the line, how far
// to the side of the centre line, and where on the water.
float slotBack(int slot);
float slotSide(int slot);
engine::Vec3 slotPosition(const Course& c, int slot);

}  // namespace content
