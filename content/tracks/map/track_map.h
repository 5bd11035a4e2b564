// A top-down map of a built track, drawn by a small software rasteriser: ground, water,
// the opponents' surface, waypoints coloured by name, ramps, grid, buoys, rocks, scenery.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "content/tracks/track_layout.h"

namespace content {

struct MapImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // row by row, north (+z) at the top
};

MapImage drawTrackMap(const TrackLayout& track, int longestSide);
// Writes the image as PNG; false when the file cannot be written.
bool writePng(const MapImage& image, const std::filesystem::path& path);

}  // namespace content
