// The course's borders: a solid wall just beyond the banks' grass strip, all the way round
// every water a rider can reach (and round the land inside it), so no craft leaves the
// course. It is drawn as part of the land (rock for cliffs and beaches, stone for grass,
// a concrete quay wall for harbours) and collides as solid slabs fitted behind it, thick
// enough that a hull at top speed cannot pass through one between two physics steps.
#pragma once

#include <vector>

#include "content/tracks/ground.h"
#include "content/tracks/track_data.h"
#include "engine/core/mesh_data.h"

namespace content {

// Metres past the course's edge (or a basin's) where the border stands: past the shore
// and the bank's whole rise, and a little more, so the grass strip stays rideable.
float borderDistance(const TrackData& track);

struct Borders {
  engine::MeshData mesh;                 // world space, with its colours
  std::vector<engine::MeshData> solids;  // the collider: convex slabs, world-space points
};

// The wall along the line where the land is `borderDistance` past the nearest water.
// Empty where no land lies that far from any water (a narrow strip between two legs of
// the course needs none: it is land both ways).
Borders buildBorders(const Ground& ground, const TrackData& track);

}  // namespace content
