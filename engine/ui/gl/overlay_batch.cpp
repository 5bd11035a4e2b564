/*
 * Appends each quad as four vertices in draw order and lengthens the last run or opens another, so
 * the runs cover the vertex array without gaps.
 */
#include "engine/ui/gl/overlay_batch.h"

#include <algorithm>

namespace engine {
namespace {

std::uint8_t toByte(float v) {
  // Clamped first, since converting an out-of-range float is undefined; 0.5 rounds to 128.
  return std::uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

constexpr Vec2 kLocal[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};

}  // namespace

void OverlayBatch::clear() {
  vertices_.clear();
  runs_.clear();
}

void OverlayBatch::add(unsigned texture, const std::array<Vec2, 4>& corners,
                       const std::array<Vec2, 4>& uv, const OverlayQuadStyle& style) {
  const std::uint8_t color[4] = {toByte(style.color.r), toByte(style.color.g),
                                 toByte(style.color.b), toByte(style.color.a)};
  for (int i = 0; i < 4; ++i) {
    OverlayVertex v{};
    v.x = corners[i].x;
    v.y = corners[i].y;
    v.u = uv[i].x;
    v.v = uv[i].y;
    std::copy_n(color, 4, v.color);
    v.localX = kLocal[i].x;
    v.localY = kLocal[i].y;
    v.fill = style.fill;
    v.radial = std::uint8_t(style.radial);
    v.glyph = style.glyph ? 1 : 0;
    v.depth = style.depth;
    vertices_.push_back(v);
  }
  // Radial wins over glyph because its shader also reads glyph coverage.
  const Kind kind = style.radial != OverlayQuadStyle::Radial::None ? Kind::Radial
                    : style.glyph                                  ? Kind::Glyph
                                                                   : Kind::Image;
  // Only the last run is compared, so textures A, B, A make three runs and overlaps keep their
  // order. The quad's vertices are already in, hence the - 1.
  if (runs_.empty() || runs_.back().texture != texture || runs_.back().kind != kind)
    runs_.push_back({texture, quadCount() - 1, 0, kind});
  ++runs_.back().quadCount;
}

}  // namespace engine
