// Where things go: buoys, rocks and scenery from their entries, the twelve start slots and
// the ramps, as world poses. Heights are filled in by the builder from the ground.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/tracks/centre_line.h"
#include "content/tracks/track_data.h"

namespace content {

inline constexpr int kGridSlots = 12;  // eleven opponents and the player

struct Pose {
  engine::Vec3 position{0.f};
  float yaw = 0.f;  // degrees, clockwise seen from above, 0 along +z
};

struct Placement {
  std::string type;
  engine::Vec3 position{0.f};
  float yaw = 0.f;
  float scale = 1.f;
};

// Spots, rows and world points of `entries` as placements; rows draw their jitter, twist
// and scale from `seed`, so a track builds the same every time.
std::vector<Placement> expandPlacements(const CentreLine& line,
                                        const std::vector<PlacementData>& entries,
                                        std::uint64_t seed);
// Metres along the course of a spot.
float spotDistance(const CentreLine& line, const CourseSpot& spot);
// The start slots: rows behind the start line, front row first, left to right.
std::array<Pose, kGridSlots> gridSlots(const CentreLine& line, const GridData& grid);
// Sideways offset of each slot from the centre line, in slot order.
std::array<float, kGridSlots> gridOffsets(const GridData& grid);
// Metres from the start line back to the last row.
float gridDepth(const GridData& grid);
// Centre of a ramp's foot and its heading (along the course).
Pose rampPose(const CentreLine& line, const RampData& ramp);

}  // namespace content
