#include "content/tracks/ribbons.h"

#include <algorithm>
#include <cmath>

#include "content/tracks/mesh_build.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kShoreLift = 0.4f;  // the water runs on under the shore until it is this high

// A closed ribbon: `sections` cross-sections round the lap, each `offsets(i)` wide from left
// to right. Every section has the same number of vertices, so neighbours join as quads.
struct RibbonLayout {
  int sections = 0;
  int columns = 0;  // vertices per section
};

void joinSections(engine::MeshData& mesh, const RibbonLayout& r) {
  const auto cols = std::uint32_t(r.columns);
  for (int i = 0; i < r.sections; ++i) {
    const std::uint32_t a = std::uint32_t(i) * cols;
    const std::uint32_t b = std::uint32_t((i + 1) % r.sections) * cols;
    for (std::uint32_t j = 0; j + 1 < cols; ++j) {
      addQuad(mesh, a + j, a + j + 1, b + j + 1, b + j, engine::kUp);
    }
  }
}

// Deep colour over deep water, shallow towards the shore: a function of the place only, so
// the course's water and an open basin agree where they overlap.
engine::Vec4 waterColour(const TrackData& track, const Ground& ground, const Vec2& xz) {
  const float depth = track.water.level - ground.height(xz);
  const float shallow = 1.f - std::clamp(depth / track.water.depth, 0.f, 1.f);
  return engine::Vec4(track.water.deep + (track.water.shallow - track.water.deep) * shallow, 1.f);
}

// How far out the water may reach on the inside of a bend before the ribbon folds over.
float innerLimit(float curvature) {
  return std::fabs(curvature) > 1e-5f ? 0.97f / std::fabs(curvature) : 1e9f;
}

}  // namespace

engine::MeshData buildWater(const CentreLine& line, const Ground& ground, const TrackData& track) {
  const float cell = track.water.cellSize;
  const float reach = ground.shoreDistance(kShoreLift) + 0.5f;  // past the course edge
  RibbonLayout r;
  r.sections = std::max(8, int(std::ceil(line.length() / cell)));
  const int courseCells = std::max(2, int(std::ceil(line.maxWidth() / cell)));
  const int marginCells = std::max(1, int(std::ceil(reach / (2.f * cell))));
  r.columns = courseCells + 2 * marginCells + 1;

  engine::MeshData mesh;
  for (int i = 0; i < r.sections; ++i) {
    const CourseSample c = line.at(line.length() * float(i) / float(r.sections));
    const float half = c.width * 0.5f;
    const float bend = line.curvature(c.distance, 10.f);
    // The centre of the bend is on the right of a right turn.
    const float right = std::min(half + reach, bend > 0.f ? innerLimit(bend) : 1e9f);
    const float left = std::min(half + reach, bend < 0.f ? innerLimit(bend) : 1e9f);
    for (int j = 0; j < r.columns; ++j) {
      float offset;
      if (j < marginCells) {
        offset = -left + (left - half) * float(j) / float(marginCells);
      } else if (j <= marginCells + courseCells) {
        offset = -half + c.width * float(j - marginCells) / float(courseCells);
      } else {
        offset = half + (right - half) * float(j - marginCells - courseCells) / float(marginCells);
      }
      const Vec2 xz = c.offset(offset);
      addVertex(mesh, {xz.x, track.water.level, xz.y}, engine::kUp, xz / 10.f,
                waterColour(track, ground, xz));
    }
  }
  joinSections(mesh, r);
  return mesh;
}

engine::MeshData buildOpenWater(const Ground& ground, const TrackData& track) {
  const float cell = 4.f * track.water.cellSize;
  const float reach = ground.shoreDistance(kShoreLift) - track.water.margin + 0.5f;
  const float ribbon = ground.shoreDistance(kShoreLift);  // past the course edge
  engine::MeshData mesh;
  for (const OpenWater& o : track.water.open) {
    const int n = int(std::ceil((o.radius + reach) / cell)) + 1;
    const Vec2 centre(o.x, o.z);
    auto corner = [&](int i, int j) { return centre + Vec2(float(i), float(j)) * cell; };
    for (int j = -n; j < n; ++j) {
      for (int i = -n; i < n; ++i) {
        const Vec2 mid = corner(i, j) + Vec2(0.5f * cell);
        if (glm::length(mid - centre) > o.radius + reach + 0.5f * cell) continue;
        bool covered = true;
        for (int k = 0; k < 4 && covered; ++k) {
          covered = ground.beyondCourse(corner(i + k % 2, j + k / 2)) < ribbon - 1.f;
        }
        if (covered) continue;
        std::uint32_t v[4];
        for (int k = 0; k < 4; ++k) {
          const Vec2 xz = corner(i + (k == 1 || k == 2), j + (k >= 2));
          v[k] = addVertex(mesh, {xz.x, track.water.level, xz.y}, engine::kUp, xz / 10.f,
                           waterColour(track, ground, xz));
        }
        addQuad(mesh, v[0], v[1], v[2], v[3], engine::kUp);
      }
    }
  }
  return mesh;
}

engine::MeshData buildNavSurface(const CentreLine& line, const TrackData& track) {
  RibbonLayout r;
  r.sections = std::max(8, int(std::ceil(line.length() / (2.f * track.water.cellSize))));
  r.columns = 5;
  engine::MeshData mesh;
  for (int i = 0; i < r.sections; ++i) {
    const CourseSample c = line.at(line.length() * float(i) / float(r.sections));
    const float half = c.width * 0.5f - track.navMargin;
    for (int j = 0; j < r.columns; ++j) {
      const float offset = -half + 2.f * half * float(j) / float(r.columns - 1);
      const Vec2 xz = c.offset(offset);
      addVertex(mesh, {xz.x, track.water.level, xz.y}, engine::kUp,
                {float(j) / float(r.columns - 1), c.distance / 10.f}, engine::Vec4(1.f));
    }
  }
  joinSections(mesh, r);
  return mesh;
}

}  // namespace content
