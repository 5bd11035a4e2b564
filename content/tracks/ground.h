// The ground under and around the course: a height profile by distance beyond the course
// edge (lake bed, shallows, shore, bank, hills) with some noise on the land, meshed as one
// height grid and split into the banks (at or above the water line) and the lake bed.
#pragma once

#include "content/tracks/course_field.h"
#include "content/tracks/track_data.h"
#include "engine/core/mesh_data.h"

namespace content {

struct Bounds {
  engine::Vec3 min{0.f};
  engine::Vec3 max{0.f};
};

class Ground {
 public:
  Ground(const TrackData& track, const CentreLine& line);

  // World height of the ground at x, z.
  float height(const engine::Vec2& xz) const;
  // All three of the above at one point, the course searched once (the height grid asks
  // for each at every vertex).
  struct Sample {
    float height = 0.f, beyondEdge = 0.f, beyondCourse = 0.f;
  };
  Sample sample(const engine::Vec2& xz) const;
  // Metres past the nearest water's edge, measured like the course: the shore stands at
  // water.margin whether the water is the course or an open basin.
  float beyondEdge(const engine::Vec2& xz) const;
  // The same for the course alone.
  float beyondCourse(const engine::Vec2& xz) const;
  // Height of the smooth profile (no noise) at `beyondEdge` metres past the course edge.
  float profile(float beyondEdge) const;
  // Metres past the course edge where the shore stands `lift` above the water.
  float shoreDistance(float lift) const;
  // The ground's x, z extent: the course's box grown by the banks' extent.
  const Bounds& bounds() const { return bounds_; }

 private:
  float noise(const engine::Vec2& xz) const;
  float heightBeyond(const engine::Vec2& xz, float beyondEdge) const;

  // Past the nearest basin's shore, shifted to read like beyondEdge.
  float beyondBasin(const engine::Vec2& xz) const;

  WaterData water_;
  BankData banks_;
  CourseField field_;
  float range_ = 0.f;
  Bounds bounds_;
};

struct GroundMeshes {
  engine::MeshData banks;    // triangles reaching within 0.4 m of the water line or above
  engine::MeshData lakeBed;  // the rest, all under water
};

// Meshes the ground over its bounds: `cellSize` cells near the course, twice that far off.
GroundMeshes buildGround(const Ground& ground, const TrackData& track);

}  // namespace content
