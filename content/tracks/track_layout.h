// A built track: everything the race scene builder places. Meshes are in world space
// (ramps in their own space, placed by their pose); positions are world x, y, z in metres.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/tracks/borders.h"
#include "content/tracks/ground.h"
#include "content/tracks/placements.h"
#include "content/tracks/track_data.h"
#include "content/tracks/waypoints.h"
#include "engine/core/mesh_data.h"
#include "game/facts/tags.h"

namespace content {

struct Ramp {
  Pose pose;              // centre of the foot at the water line, heading along the course
  RampData shape;         // size as the track file gives it
  engine::MeshData mesh;  // in the ramp's own space
  std::vector<engine::MeshData> colliders;  // convex slices that follow the curve
  const char* tag = game::tag::kRamp;
};

struct TrackLayout {
  std::string name;
  std::string scene;
  int laps = 0;           // default laps, 0 when the track has none
  float lapLength = 0.f;  // metres round the centre line
  float waterLevel = 0.f;

  std::vector<Waypoint> waypoints;             // in order round the lap
  engine::MeshData water;                      // the surface riders ride on; empty in the
                                               // layouts kept for scenes (trackLayout)
  engine::MeshData navSurface;                 // where opponents may drive
  engine::MeshData banks;                      // ground at and above the water line; tag::kBank
  engine::MeshData lakeBed;                    // ground under the water, for the caustics
  engine::MeshData borders;                    // the wall round the course, past the banks
  std::vector<engine::MeshData> borderSolids;  // its collider, convex slabs
  engine::MeshData mapGround;                  // banks and bed in cells four times as wide, drawn
                                               // by the mini-map alone; no collider
  std::vector<Ramp> ramps;                     // tag::kRamp
  std::array<Pose, kGridSlots> grid{};         // front row first, left to right
  Pose finishLine;                             // on the start line, facing along the course
  float finishWidth = 0.f;
  std::vector<Placement> buoys;
  std::vector<Placement> rocks;
  std::vector<Placement> scenery;
  Bounds trackBounds;

  Environment environment;
  WaterData waterLook;  // colours and depth for the water renderer
  TrackTuning tuning;

  std::size_t triangleCount() const;

  // Set by whoever keeps the layout in a shared_ptr, so the scene's colliders can share
  // its meshes rather than copy them; a copy of the layout (another address) shares none.
  std::weak_ptr<const TrackLayout> keeper;
  // `mesh`, one of this layout's, shared while the layout lives, else a copy.
  std::shared_ptr<const engine::MeshData> shared(const engine::MeshData& mesh) const;
};

struct TrackMeshes;

// Builds the layout; throws TrackError when the track breaks one of the rules. With
// `made` (the meshes of this track kept from an earlier build) the ground, water and wall
// are not made again.
TrackLayout buildTrack(const TrackData& track, const TrackMeshes* made = nullptr);
// The meshes of `layout` that the track cache keeps.
TrackMeshes meshesOf(const TrackLayout& layout);

}  // namespace content
