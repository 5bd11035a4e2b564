// A top-down map of a built track, drawn by a small software rasteriser: ground, water,
// the opponents' surface, waypoints coloured by name, ramps, grid, buoys, rocks, scenery.
#pragma once

#include "content/tracks/track_layout.h"
#include "engine/core/image.h"

namespace content {

// North (+z) at the top, every pixel opaque.
engine::Image drawTrackMap(const TrackLayout& track, int longestSide);

}  // namespace content
