// Eight-bit RGBA colours for the procedural art, with the few mixing helpers the
// generators share, and the conversion to the engine's float colours for meshes.
#pragma once

#include <cstdint>

#include "engine/core/image.h"
#include "engine/core/math.h"

namespace content {

using engine::Rgba;

// 0xRRGGBB with an optional alpha.
constexpr Rgba hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
  return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
}

// Straight blend of a towards b, t in 0..1 (alpha blends too).
Rgba mix(Rgba a, Rgba b, float t);
// Same hue, scaled brightness: 0 is black, 1 unchanged, above 1 towards white.
Rgba shade(Rgba c, float factor);
Rgba withAlpha(Rgba c, std::uint8_t alpha);
// Perceived brightness, 0..1.
float luminance(Rgba c);

engine::Vec4 toVec4(Rgba c);

}  // namespace content
