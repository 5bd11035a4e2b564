// The two sheets that follow the course: the water surface (course plus margin, tucked
// under the shore) and the opponents' navigation surface (the course less a margin).
#pragma once

#include "content/tracks/centre_line.h"
#include "content/tracks/ground.h"
#include "engine/core/mesh_data.h"

namespace content {

// Water at the water level from one shore to the other: `cellSize` cells over the course,
// coarser over the margin; vertex colours fade from deep in the middle to shallow.
engine::MeshData buildWater(const CentreLine& line, const Ground& ground, const TrackData& track);
// The open basins beside the course as a coarse grid at the water level, leaving out the
// cells the course's water already covers.
engine::MeshData buildOpenWater(const Ground& ground, const TrackData& track);
// The course less `track.navMargin` on each side, at the water level.
engine::MeshData buildNavSurface(const CentreLine& line, const TrackData& track);

}  // namespace content
