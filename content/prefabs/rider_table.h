// The eleven computer riders of every race scene: object names in the order of
// game::kOpponentNames (the race positions' candidate order) with the flag each rides
// under, and the paint and outfit that tell their crafts apart.
#pragma once

#include <array>
#include <string_view>

namespace content {

struct RiderEntry {
  std::string_view name;  // the rider's object name, and the rider part of its keys
  int flag;               // index into the twelve flag images
};

inline constexpr int kRiderCount = 11;

const std::array<RiderEntry, kRiderCount>& riderTable();

// A craft paint and a rider outfit for rider `index` of the table: every rider of the
// field has a pair of its own.
struct RiderLook {
  int paint;
  int outfit;
};
RiderLook riderLook(int index);

}  // namespace content
