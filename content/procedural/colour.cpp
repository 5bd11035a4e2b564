/*
 * Small arithmetic on byte colours, with blended and scaled channels rounded and clamped to 0..255
 * on the way back.
 */
#include "content/procedural/colour.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

std::uint8_t toByte(float v) {
  return std::uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Rgba mix(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  auto lerp = [t](std::uint8_t x, std::uint8_t y) { return toByte(x + (float(y) - x) * t); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// Up to 1 the factor scales towards black; above 1 it blends towards white, so 1.5 takes a channel
// of 100 to 178 and 2 or more gives white. Alpha is kept.
Rgba shade(Rgba c, float factor) {
  if (factor <= 1.f) return {toByte(c.r * factor), toByte(c.g * factor), toByte(c.b * factor), c.a};
  return mix(c, Rgba{255, 255, 255, c.a}, factor - 1.f);
}

Rgba withAlpha(Rgba c, std::uint8_t alpha) {
  return {c.r, c.g, c.b, alpha};
}

float luminance(Rgba c) {
  return (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.f;
}

engine::Vec4 toVec4(Rgba c) {
  return engine::Vec4(c.r, c.g, c.b, c.a) / 255.f;
}

}  // namespace content
