// The five craft paints of the craft garage, in its order (0 is the free default),
// as colour schemes and as the hull texture the garage and the race put on the craft.
#pragma once

#include <array>
#include <string_view>

#include "content/procedural/image.h"

namespace content {

struct CraftPaint {
  std::string_view name;
  Rgba base;    // deck and sides
  Rgba stripe;  // the swoosh along the side
  Rgba accent;  // thin pin line and the bow flash
  Rgba bottom;  // the planing bottom below the chine
};

inline constexpr int kCraftPaintCount = 5;

// 0 yellow (default), 1 red, 2 grey, 3 blue, 4 black.
const std::array<CraftPaint, kCraftPaintCount>& craftPaints();

// Hull texture for paint `index` (clamped to 0..4). The hull's uvs run u from the stern
// (0) to the bow (1) and v from the keel (0) to the deck (1).
Image craftPaintTexture(int index);
inline constexpr int kCraftPaintTextureWidth = 256;
inline constexpr int kCraftPaintTextureHeight = 128;

}  // namespace content
