// What the nav mesh is built for: the agents' size and the voxel grid Recast samples the
// water surfaces on. Read when the NavWorld builds; change them before the first step,
// or call NavWorld::rebuild() after.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct NavSettings {
  float agentRadius = 1.5f;  // the mesh keeps this far from the banks
  float agentHeight = 2.f;
  float maxClimb = 0.5f;  // step height still walkable
  float maxSlope = 30.f;  // degrees; steeper triangles are left out
  // 1 m cells build a 600 m lake in a few tens of milliseconds; halving the cell size
  // costs about four times as much.
  float cellSize = 1.f;
  float cellHeight = 0.25f;
  // Half size of the box searched when agents and destinations are put onto the mesh,
  // so a waypoint a little off the water or above it still finds the water below.
  Vec3 searchExtents{20.f, 10.f, 20.f};
  // Agents the crowd holds before it has to grow (growing re-places every agent).
  int crowdCapacity = 32;
};

}  // namespace engine
