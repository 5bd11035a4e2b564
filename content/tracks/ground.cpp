/*
 * Derives the land's height from one number, the distance past the nearest water's edge, and
 * meshes it as a grid. A query takes the smaller of the course and basin distances, reads the
 * smooth profile there and adds noise on dry land. For the mesh, these heights are sampled once
 * per grid vertex, blocks far from any shore are marked for merging, and their edges are
 * straightened. Straightening has to be finished before triangles are emitted, because vertices
 * are built once from the stored heights and then shared.
 */
#include "content/tracks/ground.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/tracks/mesh_build.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float kBedSplit = 0.4f;  // triangles this far under the water line still count as bank

float smooth(float u) {
  u = std::clamp(u, 0.f, 1.f);
  return u * u * (3.f - 2.f * u);
}

// Repeatable pseudo-random value in -1..1 for a lattice point. The arithmetic is unsigned so that
// negative coordinates and overflow wrap in a defined way.
float hash(int x, int z) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(z) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float(h ^ (h >> 16)) / float(0xffffffffu) * 2.f - 1.f;
}

// Blends the hashes of the four surrounding lattice points. The eased fractions have zero slope at
// the lattice lines, so no creases show there, and floor rather than a plain cast keeps the
// pattern continuous across zero.
float valueNoise(float x, float z) {
  const int ix = int(std::floor(x)), iz = int(std::floor(z));
  const float fx = smooth(x - float(ix)), fz = smooth(z - float(iz));
  const float a = hash(ix, iz), b = hash(ix + 1, iz), c = hash(ix, iz + 1),
              d = hash(ix + 1, iz + 1);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fz;
}

Vec3 mix(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

struct Palette {
  Vec3 shore, land, high, steep;
};

Palette paletteOf(const std::string& style) {
  if (style == "beach") {
    return {
        {0.86f, 0.79f, 0.58f}, {0.80f, 0.74f, 0.52f}, {0.42f, 0.58f, 0.26f}, {0.55f, 0.50f, 0.42f}};
  }
  if (style == "quay") {
    return {
        {0.40f, 0.40f, 0.39f}, {0.62f, 0.61f, 0.58f}, {0.50f, 0.50f, 0.49f}, {0.44f, 0.44f, 0.43f}};
  }
  if (style == "cliff") {
    return {
        {0.62f, 0.52f, 0.40f}, {0.66f, 0.40f, 0.25f}, {0.70f, 0.47f, 0.30f}, {0.58f, 0.33f, 0.21f}};
  }
  // Any style not matched above, a misspelt one included, ends up with these colours.
  return {
      {0.66f, 0.60f, 0.43f}, {0.30f, 0.52f, 0.22f}, {0.24f, 0.42f, 0.18f}, {0.45f, 0.42f, 0.36f}};
}

// The ground's colour at a height with its normal and a little noise for variety.
Vec4 groundColour(const Palette& p, const WaterData& water, const BankData& banks, float y,
                  const Vec3& normal, float grain) {
  const float above = y - water.level;
  Vec3 c;
  if (above < 0.f) {
    c = mix({0.62f, 0.56f, 0.40f}, {0.30f, 0.28f, 0.22f}, -above / water.depth);
  } else {
    // The shore colour fades out over half the bank's height, but over 1.2 m at most: a 2 m bank
    // has its full land colour 1 m above the water.
    c = mix(p.shore, p.land, above / std::min(1.2f, banks.height * 0.5f));
    // Below the bank's top the fraction is negative and mix clamps it to zero, leaving the colour
    // alone. The floor of 1 m avoids dividing by zero on land without hills.
    c = mix(c, p.high, (above - banks.height) / std::max(banks.hills, 1.f));
    // Steep colour starts where normal.y drops below 0.85 and has taken over completely at 0.6,
    // since (0.85 - 0.6) * 4 = 1.
    c = mix(c, p.steep, (0.85f - normal.y) * 4.f);
  }
  return Vec4(c * (1.f + 0.08f * grain), 1.f);
}

}  // namespace

Ground::Ground(const TrackData& track, const CentreLine& line)
    : water_(track.water),
      banks_(track.banks),
      field_(line, line.maxWidth() * 0.5f + track.water.margin + track.banks.slope +
                       track.banks.hillDistance + 10.f) {
  // Repeats the reach given to field_, so change both together. It stands in for the distance
  // wherever the field finds nothing, and is long enough that the profile has already levelled out
  // at full hill height there, so no step appears at the limit of the search.
  range_ = line.maxWidth() * 0.5f + water_.margin + banks_.slope + banks_.hillDistance + 10.f;
  Vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const CourseSample& s : line.even(std::max(16, int(line.length() / 4.f)))) {
    lo = glm::min(lo, s.position - Vec2(s.width * 0.5f));
    hi = glm::max(hi, s.position + Vec2(s.width * 0.5f));
  }
  for (const OpenWater& o : water_.open) {
    lo = glm::min(lo, Vec2(o.x, o.z) - Vec2(o.radius));
    hi = glm::max(hi, Vec2(o.x, o.z) + Vec2(o.radius));
  }
  lo -= Vec2(banks_.extent);
  hi += Vec2(banks_.extent);
  bounds_.min = {lo.x, water_.level - water_.depth, lo.y};
  // Adding the whole roughness is enough for the top because noise() stays within -1..1.
  bounds_.max = {hi.x, water_.level + banks_.height + banks_.hills + banks_.roughness, hi.y};
}

// Joins four pieces by distance: flat bed, shallows, bank, hills. The shallows are a parabola that
// flattens out at the water line: with margin 10, shallows 4 and depth 2, e = 8 gives u = 0.5 and
// a bed 0.5 m down. The bank is a quarter sine, level at its top where the hills begin. With
// shallows of zero the first return takes everything up to the margin, so the division is not
// reached.
float Ground::profile(float e) const {
  const float shoreStart = water_.margin - banks_.shallows;
  if (e <= shoreStart) return water_.level - water_.depth;
  if (e <= water_.margin) {
    const float u = 1.f - (e - shoreStart) / banks_.shallows;
    return water_.level - water_.depth * u * u;
  }
  const float v = (e - water_.margin) / banks_.slope;
  if (v <= 1.f) return water_.level + banks_.height * std::sin(v * glm::half_pi<float>());
  const float hills =
      banks_.hills * smooth((e - water_.margin - banks_.slope) / banks_.hillDistance);
  return water_.level + banks_.height + hills;
}

// Walks outward in 0.25 m steps, so the answer can overshoot the exact spot by up to a step. If
// the profile never gets that high, the walk ends about 20 m past the bank and that distance is
// returned, with no sign of failure.
float Ground::shoreDistance(float lift) const {
  float e = water_.margin;
  while (profile(e) < water_.level + lift && e < water_.margin + banks_.slope + 20.f) e += 0.25f;
  return e;
}

// Two sizes of bumps, 37 m and 13 m, the second shifted so their lattices do not line up at the
// origin. The weights add up to 1, which keeps the sum in -1..1.
float Ground::noise(const Vec2& xz) const {
  const float a = valueNoise(xz.x / 37.f, xz.y / 37.f);
  const float b = valueNoise(xz.x / 13.f + 17.f, xz.y / 13.f - 5.f);
  return a * 0.7f + b * 0.3f;
}

float Ground::beyondCourse(const Vec2& xz) const {
  const CourseNearest n = field_.nearest(xz);
  return std::isfinite(n.distance) ? n.beyondEdge() : range_;
}

// Adding the margin puts a basin's rim at the same reading as the course's shore: with radius 50
// and margin 10, the rim reads 10 and the centre -40. Without basins the result is infinity, which
// leaves the course to decide in the callers' min.
float Ground::beyondBasin(const Vec2& xz) const {
  float e = std::numeric_limits<float>::infinity();
  for (const OpenWater& o : water_.open) {
    e = std::min(e, glm::length(xz - Vec2(o.x, o.z)) - o.radius + water_.margin);
  }
  return e;
}

float Ground::beyondEdge(const Vec2& xz) const {
  return std::min(beyondCourse(xz), beyondBasin(xz));
}

float Ground::height(const Vec2& xz) const {
  return heightBeyond(xz, beyondEdge(xz));
}

Ground::Sample Ground::sample(const Vec2& xz) const {
  Sample s;
  s.beyondCourse = beyondCourse(xz);
  s.beyondEdge = std::min(s.beyondCourse, beyondBasin(xz));
  s.height = heightBeyond(xz, s.beyondEdge);
  return s;
}

float Ground::heightBeyond(const Vec2& xz, float e) const {
  // Noise only on land clear of the shore, so it never raises islands in the water.
  const float weight = smooth((e - water_.margin - 1.f) / (banks_.slope + 6.f));
  return profile(e) + banks_.roughness * weight * noise(xz);
}

namespace {

// The height grid: vertex heights, and blocks of 2x2 and 4x4 cells that are meshed as one
// cell far from any shore, with the heights along their edges made straight so that
// finer neighbours meet them without cracks.
struct HeightGrid {
  static constexpr int kSizes[2] = {4, 2};  // coarsest first

  int nx = 0, nz = 0;  // cells; multiples of 4
  float cell = 1.f;
  Vec2 origin{0.f};
  std::vector<float> h;
  std::vector<std::uint8_t> plain;  // per vertex: 0 near a shore, 1 clear of it, 2 far from it
  std::vector<bool> coarse[2];      // per block, for each size

  float& at(int x, int z) { return h[std::size_t(z * (nx + 1) + x)]; }
  float at(int x, int z) const { return h[std::size_t(z * (nx + 1) + x)]; }
  bool coarseBlock(int level, int bx, int bz) const {
    const int size = kSizes[level];
    if (bx < 0 || bz < 0 || bx >= nx / size || bz >= nz / size) return false;
    return coarse[level][std::size_t(bz * (nx / size) + bx)];
  }
  Vec3 position(int x, int z) const {
    return {origin.x + float(x) * cell, at(x, z), origin.y + float(z) * cell};
  }
  Vec3 normal(int x, int z) const {
    const float dx = at(std::min(x + 1, nx), z) - at(std::max(x - 1, 0), z);
    const float dz = at(x, std::min(z + 1, nz)) - at(x, std::max(z - 1, 0));
    return glm::normalize(Vec3(-dx / (2.f * cell), 1.f, -dz / (2.f * cell)));
  }

  // Size 4 needs every vertex at 2, size 2 needs at least 1. The loops include the far edge, so a
  // block is judged on all 25 or 9 of its vertices, those shared with its neighbours too.
  void markBlocks() {
    for (int level = 0; level < 2; ++level) {
      const int size = kSizes[level];
      const auto need = std::uint8_t(2 - level);
      coarse[level].assign(std::size_t((nx / size) * (nz / size)), false);
      for (int bz = 0; bz < nz / size; ++bz) {
        for (int bx = 0; bx < nx / size; ++bx) {
          bool all = true;
          for (int z = bz * size; z <= (bz + 1) * size && all; ++z) {
            for (int x = bx * size; x <= (bx + 1) * size && all; ++x) {
              all = plain[std::size_t(z * (nx + 1) + x)] >= need;
            }
          }
          coarse[level][std::size_t(bz * (nx / size) + bx)] = all;
        }
      }
    }
  }

  // Coarsest first, so a finer block's corners on a coarse edge are already straight.
  void straightenEdges() {
    // With corner heights 2 and 6, the size 4 pass sets the points between to 3, 4 and 5. The size
    // 2 pass then averages 2 and 4 to 3 again, so it does not disturb the longer edge.
    for (int level = 0; level < 2; ++level) {
      const int size = kSizes[level];
      for (int bz = 0; bz < nz / size; ++bz) {
        for (int bx = 0; bx < nx / size; ++bx) {
          if (!coarseBlock(level, bx, bz)) continue;
          const int x0 = bx * size, z0 = bz * size, x1 = x0 + size, z1 = z0 + size;
          for (int k = 1; k < size; ++k) {
            const float u = float(k) / float(size);
            at(x0 + k, z0) = at(x0, z0) + (at(x1, z0) - at(x0, z0)) * u;
            at(x0 + k, z1) = at(x0, z1) + (at(x1, z1) - at(x0, z1)) * u;
            at(x0, z0 + k) = at(x0, z0) + (at(x0, z1) - at(x0, z0)) * u;
            at(x1, z0 + k) = at(x1, z0) + (at(x1, z1) - at(x1, z0)) * u;
          }
        }
      }
    }
  }
};

HeightGrid sampleGrid(const Ground& ground, const TrackData& track) {
  HeightGrid g;
  g.cell = track.banks.cellSize;
  const Bounds& b = ground.bounds();
  g.origin = {b.min.x, b.min.z};
  // Rounds up to whole blocks of four cells, so the grid may run a little past the bounds: 101 m
  // at 2 m cells gives 52 cells, or 104 m.
  g.nx = 4 * int(std::ceil((b.max.x - b.min.x) / (4.f * g.cell)));
  g.nz = 4 * int(std::ceil((b.max.z - b.min.z) / (4.f * g.cell)));
  g.h.resize(std::size_t((g.nx + 1) * (g.nz + 1)));
  g.plain.resize(g.h.size());
  // Clear of a shore means on the land beyond the bank, or deep in an open basin.
  const float far = track.water.margin + track.banks.slope + 2.f * g.cell;
  const float deep = track.water.margin - track.banks.shallows - 2.f * g.cell;
  const float further = 6.f * g.cell;
  for (int z = 0; z <= g.nz; ++z) {
    for (int x = 0; x <= g.nx; ++x) {
      const Vec2 xz(g.origin.x + float(x) * g.cell, g.origin.y + float(z) * g.cell);
      const Ground::Sample at = ground.sample(xz);
      g.at(x, z) = at.height;
      const float course = at.beyondCourse, e = at.beyondEdge;
      // The course's own water never counts as clear, only basin water well away from it. With
      // margin 10, slope 8, shallows 4 and 2 m cells, far is 22 and deep is 2; the stricter test
      // moves them to 34 and -10.
      auto clear = [&](float by) { return course > far + by && (e > far + by || e < deep - by); };
      g.plain[std::size_t(z * (g.nx + 1) + x)] = clear(further) ? 2 : clear(0.f) ? 1 : 0;
    }
  }
  g.markBlocks();
  g.straightenEdges();
  return g;
}

// Emits grid triangles into the banks or the bed, each with its own vertex table.
class GroundEmitter {
 public:
  // Keeps references to the grid and the track, so both must outlive the emitter.
  GroundEmitter(const HeightGrid& grid, const TrackData& track)
      : grid_(grid),
        track_(track),
        palette_(paletteOf(track.banks.style)),
        bankIndex_(grid.h.size(), kNone),
        bedIndex_(grid.h.size(), kNone) {}

  void cell(int x0, int z0, int size) {
    const int x1 = x0 + size, z1 = z0 + size;
    triangle({x0, z0}, {x1, z0}, {x1, z1});
    triangle({x0, z0}, {x1, z1}, {x0, z1});
  }

  // Moves the meshes out while the index tables still point into them, so call it once, after the
  // last cell.
  GroundMeshes take() { return std::move(out_); }

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;
  using Corner = std::pair<int, int>;

  // The highest corner decides for the whole triangle. With water at 0, a top of -0.3 goes to the
  // banks and -0.5 to the bed, so a triangle crossing the water line is never split.
  void triangle(Corner a, Corner b, Corner c) {
    const float top = std::max(
        {grid_.at(a.first, a.second), grid_.at(b.first, b.second), grid_.at(c.first, c.second)});
    const bool bank = top > track_.water.level - kBedSplit;
    engine::MeshData& mesh = bank ? out_.banks : out_.lakeBed;
    std::vector<std::uint32_t>& index = bank ? bankIndex_ : bedIndex_;
    addTriangle(mesh, vertex(mesh, index, a), vertex(mesh, index, b), vertex(mesh, index, c),
                engine::kUp);
  }

  // The mesh and index table must be a matching pair. A grid point on the border between banks and
  // bed is added once to each mesh, with the same position and normal, so the two meet without a
  // gap.
  std::uint32_t vertex(engine::MeshData& mesh, std::vector<std::uint32_t>& index, Corner k) {
    const std::size_t i = std::size_t(k.second * (grid_.nx + 1) + k.first);
    if (index[i] != kNone) return index[i];
    const Vec3 p = grid_.position(k.first, k.second);
    const Vec3 n = grid_.normal(k.first, k.second);
    const float grain = valueNoise(p.x / 5.f, p.z / 5.f);
    index[i] = addVertex(mesh, p, n, {p.x / 8.f, p.z / 8.f},
                         groundColour(palette_, track_.water, track_.banks, p.y, n, grain));
    return index[i];
  }

  const HeightGrid& grid_;
  const TrackData& track_;
  Palette palette_;
  std::vector<std::uint32_t> bankIndex_, bedIndex_;
  GroundMeshes out_;
};

}  // namespace

GroundMeshes buildGround(const Ground& ground, const TrackData& track) {
  const HeightGrid grid = sampleGrid(ground, track);
  GroundEmitter emit(grid, track);
  for (int bz = 0; bz < grid.nz / 4; ++bz) {
    for (int bx = 0; bx < grid.nx / 4; ++bx) {
      if (grid.coarseBlock(0, bx, bz)) {
        emit.cell(4 * bx, 4 * bz, 4);
        continue;
      }
      for (int k = 0; k < 4; ++k) {
        // Each block of four holds four blocks of two, numbered on their own grid: bx = 3 with k =
        // 1 gives cx = 7, which starts at vertex column 14. Every cell is emitted exactly once, at
        // the coarsest size allowed.
        const int cx = 2 * bx + k % 2, cz = 2 * bz + k / 2;
        if (grid.coarseBlock(1, cx, cz)) {
          emit.cell(2 * cx, 2 * cz, 2);
          continue;
        }
        for (int c = 0; c < 4; ++c) emit.cell(2 * cx + c % 2, 2 * cz + c / 2, 1);
      }
    }
  }
  return emit.take();
}

}  // namespace content
