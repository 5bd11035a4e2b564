#include "content/tracks/borders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/tracks/mesh_build.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float kGap = 4.f;      // metres of level land past the bank's rise, before the wall
constexpr float kMinCell = 5.f;  // the grid the line is traced on: never finer than this,
                                 // so the wall stays a few thousand triangles
constexpr float kSunk = 1.5f;    // the wall's foot under the ground, so no gap shows under it
constexpr float kThick = 1.6f;   // across the crest: a hull leaning on it meets the top
constexpr float kBlock = 3.f;    // the collider's thickness: three steps of a craft at top speed
constexpr float kLap = 0.4f;     // blocks overlap their neighbours, so no joint lets a bow in

struct Look {
  float height;  // above the ground
  bool rough;    // rock, or a built wall
  Vec3 colour, top;
};

Look lookOf(const std::string& style) {
  if (style == "cliff") return {5.f, true, {0.55f, 0.31f, 0.2f}, {0.62f, 0.4f, 0.27f}};
  if (style == "quay") return {2.2f, false, {0.56f, 0.56f, 0.54f}, {0.68f, 0.67f, 0.64f}};
  if (style == "beach") return {2.6f, true, {0.52f, 0.5f, 0.46f}, {0.6f, 0.58f, 0.52f}};
  return {2.4f, true, {0.47f, 0.47f, 0.44f}, {0.4f, 0.45f, 0.3f}};  // dry stone, mossy top
}

// -1..1 from a point, the same for both walls meeting at it.
float jitter(const Vec2& p, std::uint32_t salt) {
  std::uint32_t h = std::uint32_t(std::lround(p.x * 8.f)) * 374761393u +
                    std::uint32_t(std::lround(p.y * 8.f)) * 668265263u + salt * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float(h ^ (h >> 16)) / float(0xffffffffu) * 2.f - 1.f;
}

// The border line: where the land is `distance` past the nearest water, traced by
// marching squares; each piece runs between two points on the grid's edges, which the
// neighbouring cell finds exactly alike, so the pieces meet.
class BorderLine {
 public:
  BorderLine(const Ground& ground, float distance, float cell)
      : ground_(ground), distance_(distance), cell_(cell) {
    const Bounds& b = ground.bounds();
    origin_ = {b.min.x, b.min.z};
    nx_ = int(std::ceil((b.max.x - b.min.x) / cell_));
    nz_ = int(std::ceil((b.max.z - b.min.z) / cell_));
    f_.resize(std::size_t((nx_ + 1) * (nz_ + 1)));
    for (int z = 0; z <= nz_; ++z)
      for (int x = 0; x <= nx_; ++x) f_[index(x, z)] = field(corner(x, z));
  }

  template <class Piece>
  void trace(Piece&& piece) const {
    for (int z = 0; z < nz_; ++z) {
      for (int x = 0; x < nx_; ++x) {
        const std::array<std::pair<int, int>, 4> c{
            {{x, z}, {x + 1, z}, {x + 1, z + 1}, {x, z + 1}}};
        std::array<Vec2, 4> cut{};
        std::array<bool, 4> cuts{};
        int count = 0;
        for (int e = 0; e < 4; ++e) {
          const auto [ax, az] = c[std::size_t(e)];
          const auto [bx, bz] = c[std::size_t((e + 1) % 4)];
          if ((value(ax, az) < 0.f) == (value(bx, bz) < 0.f)) continue;
          cut[std::size_t(e)] = crossing(ax, az, bx, bz);
          cuts[std::size_t(e)] = true;
          ++count;
        }
        if (count == 2) {
          int a = -1, b = -1;
          for (int e = 0; e < 4; ++e)
            if (cuts[std::size_t(e)]) (a < 0 ? a : b) = e;
          piece(cut[std::size_t(a)], cut[std::size_t(b)]);
        } else if (count == 4) {
          // A saddle: the centre says which pair of corners the line cuts off.
          const float centre = field(corner(x, z) + Vec2(cell_ * 0.5f));
          if ((centre < 0.f) == (value(x, z) < 0.f)) {
            piece(cut[0], cut[1]);
            piece(cut[2], cut[3]);
          } else {
            piece(cut[3], cut[0]);
            piece(cut[1], cut[2]);
          }
        }
      }
    }
  }

  // Away from the water, level.
  Vec2 outward(const Vec2& p) const {
    const Vec2 g(field(p + Vec2(1.f, 0.f)) - field(p - Vec2(1.f, 0.f)),
                 field(p + Vec2(0.f, 1.f)) - field(p - Vec2(0.f, 1.f)));
    return glm::dot(g, g) > 1e-8f ? glm::normalize(g) : Vec2(1.f, 0.f);
  }

 private:
  std::size_t index(int x, int z) const { return std::size_t(z * (nx_ + 1) + x); }
  float value(int x, int z) const { return f_[index(x, z)]; }
  Vec2 corner(int x, int z) const { return origin_ + Vec2(float(x), float(z)) * cell_; }
  float field(const Vec2& p) const { return ground_.beyondEdge(p) - distance_; }
  // From the lower-numbered corner, so both cells sharing the edge get the same point.
  Vec2 crossing(int ax, int az, int bx, int bz) const {
    if (index(bx, bz) < index(ax, az)) {
      std::swap(ax, bx);
      std::swap(az, bz);
    }
    const float fa = value(ax, az), fb = value(bx, bz);
    return corner(ax, az) + (corner(bx, bz) - corner(ax, az)) * (fa / (fa - fb));
  }

  const Ground& ground_;
  float distance_, cell_;
  Vec2 origin_{0.f};
  int nx_ = 0, nz_ = 0;
  std::vector<float> f_;
};

// The wall's cross-section at one point of the line: foot and crest on the water side,
// and the crest's back edge. Nothing is behind the wall to see or hit its back.
struct Section {
  Vec3 foot, crest, backCrest;
};

Section sectionAt(const Vec2& p, const Vec2& out, float ground, const Look& look) {
  const Vec3 n(out.x, 0.f, out.y);
  const Vec3 at(p.x, ground, p.y);
  const float a = look.rough ? jitter(p, 1) : 0.f, b = look.rough ? jitter(p, 2) : 0.f;
  Section s;
  s.foot = at - Vec3(0.f, kSunk, 0.f);
  s.crest = at + n * (look.rough ? 0.5f + 0.4f * b : 0.f) +
            Vec3(0.f, look.height * (1.f + 0.25f * a), 0.f);
  s.backCrest = s.crest + n * kThick;
  return s;
}

// One flat face (its own four corners, so the rock shows its facets), facing `toward`.
void face(engine::MeshData& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
          const Vec3& toward, const Vec4& colour) {
  Vec3 n = glm::cross(b - a, d - a);
  if (glm::dot(n, n) < 1e-10f) return;
  n = glm::normalize(n);
  if (glm::dot(n, toward) < 0.f) n = -n;
  const auto v = [&](const Vec3& p) {
    return addVertex(mesh, p, n, {p.x / 4.f, p.y / 4.f}, colour);
  };
  addQuad(mesh, v(a), v(b), v(c), v(d), n);
}

Vec4 shade(const Vec3& colour, const Vec2& p, std::uint32_t salt) {
  return Vec4(colour * (1.f + 0.12f * jitter(p, salt)), 1.f);
}

}  // namespace

float borderDistance(const TrackData& track) {
  return track.water.margin + track.banks.slope + kGap;
}

namespace {

// Between the two feet, from under the ground up to the crests, just behind the face
// towards the water where a hull meets it (rock leans back a little as it rises). On a
// hillside it tilts with the ground along the wall, so its top follows the crest at both
// ends instead of sinking under the ground at the high one.
BorderBlock blockBetween(const Section& a, const Section& b, const Vec2& out, const Look& look) {
  const Vec3 along = b.foot - a.foot;
  const float rise = ((a.crest.y - a.foot.y) + (b.crest.y - b.foot.y)) * 0.5f;
  const float back = kBlock * 0.5f + (look.rough ? 0.25f : 0.f);
  const engine::Quat rotation = engine::lookRotation(glm::normalize(along));
  BorderBlock block;
  block.position = (a.foot + b.foot) * 0.5f + Vec3(out.x, 0.f, out.y) * back +
                   rotation * Vec3(0.f, rise * 0.5f, 0.f);
  block.rotation = rotation;
  block.size = {kBlock, rise, glm::length(along) + kLap};
  return block;
}

}  // namespace

Borders buildBorders(const Ground& ground, const TrackData& track) {
  const Look look = lookOf(track.banks.style);
  const BorderLine line(ground, borderDistance(track), std::max(kMinCell, track.banks.cellSize));
  Borders out;
  engine::MeshData& mesh = out.mesh;
  line.trace([&](const Vec2& p, const Vec2& q) {
    const Vec2 outP = line.outward(p), outQ = line.outward(q);
    const Section a = sectionAt(p, outP, ground.height(p), look);
    const Section b = sectionAt(q, outQ, ground.height(q), look);
    const Vec2 mid = (p + q) * 0.5f, sum = outP + outQ;
    const Vec2 away = glm::dot(sum, sum) > 1e-8f ? glm::normalize(sum) : outP;
    const Vec3 water(-away.x, 0.f, -away.y);
    const Vec4 rock = shade(look.colour, mid, 3);
    face(mesh, a.foot, b.foot, b.crest, a.crest, water, rock);
    face(mesh, a.crest, b.crest, b.backCrest, a.backCrest, engine::kUp, shade(look.top, mid, 4));
    if (glm::distance(p, q) > 0.05f) out.blocks.push_back(blockBetween(a, b, away, look));
  });
  return out;
}

}  // namespace content
