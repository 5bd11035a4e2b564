// The ten rider outfits of the rider garage, in its order: suit colour schemes with a
// pattern each, drawn into one texture atlas that every limb of the rider samples, so
// changing the outfit is one texture swap.
#pragma once

#include <array>
#include <string_view>

#include "content/procedural/image.h"
#include "content/procedural/uv_rect.h"

namespace content {

enum class SuitPattern {
  Pinstripe,
  RacingStripes,
  Chevrons,
  Split,
  Flames,
  CheckerBand,
  Zigzag,
  Bands
};

struct RiderOutfit {
  std::string_view name;
  Rgba suit;    // main colour of the suit
  Rgba trim;    // pattern and stripes
  Rgba accent;  // pin lines, gloves' cuffs, soles
  Rgba helmet;
  SuitPattern pattern;
};

inline constexpr int kRiderOutfitCount = 10;
const std::array<RiderOutfit, kRiderOutfitCount>& riderOutfits();

// The atlas for outfit `index` (clamped to 0..9).
Image riderOutfitTexture(int index);
inline constexpr int kRiderOutfitTextureSize = 256;

// Where each part of the rider lives in the atlas. Around a limb u runs from the back
// (0) over the right side to the front (0.5) and back; along it v runs from the joint
// (v0) to the far end (v1).
// The vest is the chest's: a buoyancy vest in the outfit's boldest colour with a wide band
// across it, the colour a rider is told apart by from the chase camera 50 m behind.
enum class OutfitRegion { Torso, Legs, UpperArm, Forearm, Gloves, Boots, Helmet, Visor, Vest };
UvRect outfitRegion(OutfitRegion region);

}  // namespace content
