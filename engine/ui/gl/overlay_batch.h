// One frame of the overlay as the GPU takes it: quads in draw order in one vertex array,
// and runs of consecutive quads that sample the same texture with the same kind of shading
// (one draw call each).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Per-vertex, so a run of quads in different colours and fills is still one draw call.
struct OverlayVertex {
  float x, y;             // pixels, origin bottom-left
  float u, v;             // 0..1, or atlas texels for glyphs
  std::uint8_t color[4];  // RGBA, straight alpha
  float localX, localY;   // 0..1 across the quad, for radial fills
  float fill;             // radial fill amount
  std::uint8_t radial;    // 0 none, 1 clockwise, 2 anticlockwise
  std::uint8_t glyph;     // 1: the texture is the glyph atlas (coverage in red)
  std::uint8_t padding[2];
  float depth;  // window depth, 0..1
};

struct OverlayQuadStyle {
  enum class Radial : std::uint8_t { None, Clockwise, Anticlockwise };
  Vec4 color{1.f};
  Radial radial = Radial::None;
  float fill = 1.f;
  bool glyph = false;
  float depth = 0.f;  // window depth; 0 over everything
};

class OverlayBatch {
 public:
  // Which shader a run takes: plain images, glyph coverage, or radial fills (which
  // handle any quad). Kept apart so the common images pay for neither of the others.
  enum class Kind : std::uint8_t { Image, Glyph, Radial };
  struct Run {
    unsigned texture;
    int firstQuad;
    int quadCount;
    Kind kind = Kind::Image;
  };

  void clear();
  // Corners and uvs bottom-left, bottom-right, top-right, top-left.
  void add(unsigned texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
           const OverlayQuadStyle& style);

  const std::vector<OverlayVertex>& vertices() const { return vertices_; }
  const std::vector<Run>& runs() const { return runs_; }
  int quadCount() const { return int(vertices_.size() / 4); }

 private:
  std::vector<OverlayVertex> vertices_;
  std::vector<Run> runs_;
};

}  // namespace engine
