#include "content/prefabs/rider_table.h"

#include "content/procedural/outfits.h"
#include "content/procedural/paints.h"
#include "game/state/vocabulary.h"
#include "game/tracking/rider_flags.h"

namespace content {

const std::array<RiderEntry, kRiderCount>& riderTable() {
  static const std::array<RiderEntry, kRiderCount> table = [] {
    std::array<RiderEntry, kRiderCount> out{};
    for (int i = 0; i < kRiderCount; ++i) {
      const std::string_view name = game::kOpponentNames[static_cast<std::size_t>(i)];
      out[static_cast<std::size_t>(i)] = {name, game::riderFlagIndex(name)};
    }
    return out;
  }();
  return table;
}

// Paints cycle every five riders and outfits every ten; shifting the outfit by one per
// round of paints keeps every pair different across the eleven.
RiderLook riderLook(int index) {
  const int round = index / kCraftPaintCount;
  return {index % kCraftPaintCount, (index + round) % kRiderOutfitCount};
}

}  // namespace content
