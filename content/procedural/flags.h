// The twelve country flags of the standings and name tags, indexed as the rider table
// indexes them; game::kPlayerFlag is the player's, whose default country is "America".
// Simplified but recognisable: stripes, crosses, discs and stars drawn in code.
#pragma once

#include <array>
#include <string_view>

#include "content/procedural/image.h"
#include "game/facts/flags.h"

namespace content {

inline constexpr int kFlagWidth = 96;
inline constexpr int kFlagHeight = 64;

struct Country {
  std::string_view name;
};

// Anderson 0 Sweden, Jessy 1 United Kingdom, Aaron 2 Canada, Clark 3 Australia,
// Edward 4 Germany, Hector 5 Spain, Elliot 6 France, Stark 7 Italy, player 8 America,
// Rock 9 Brazil, Peter 10 Netherlands, Sammy 11 Japan.
const std::array<Country, game::kFlagCount>& flagCountries();

// Flag `index` (clamped to 0..11), kFlagWidth x kFlagHeight, opaque.
Image flagImage(int index);

}  // namespace content
