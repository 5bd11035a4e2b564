#include "content/tracks/borders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "content/tracks/mesh_build.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float kGap = 4.f;        // metres of level land past the bank's rise, before the wall
constexpr float kMinCell = 5.f;    // the grid the line is traced on: never finer than this,
                                   // so the wall stays a few thousand triangles
constexpr float kSunk = 1.5f;      // the wall's foot under the ground, so no gap shows under it
constexpr float kThick = 1.6f;     // across the crest: a hull leaning on it meets the top
constexpr float kSolidSunk = 8.f;  // and the collider's, deep: a hull forced into a steep
                                   // bank at speed must not pass under it
constexpr float kBlock = 3.f;      // the collider's thickness: three steps of a craft at top speed
// Neighbouring pieces of the line collide as one solid, the hull of theirs: every solid
// is an object the physics visits each step. A line traced coarser instead stood metres
// behind the rock on bends, or missed small rings the drawn wall has.
constexpr int kPiecesPerSolid = 2;

struct Look {
  float height;  // above the ground
  bool rough;    // rock, or a built wall
  Vec3 colour, top;
};

Look lookOf(const std::string& style) {
  if (style == "cliff") return {5.f, true, {0.55f, 0.31f, 0.2f}, {0.62f, 0.4f, 0.27f}};
  if (style == "quay") return {2.2f, false, {0.56f, 0.56f, 0.54f}, {0.68f, 0.67f, 0.64f}};
  if (style == "beach") return {2.6f, true, {0.52f, 0.5f, 0.46f}, {0.6f, 0.58f, 0.52f}};
  return {2.4f, true, {0.6f, 0.59f, 0.54f}, {0.4f, 0.45f, 0.3f}};  // dry stone, mossy top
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

  float cell() const { return cell_; }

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

// The solid behind one stretch of the line from p to q: a slab kBlock thick with its
// front on the wall's foot line (the rock leans back from there as it rises), rounded at
// both ends so that where two meet a bow at speed is pushed back, not along the wall
// (between two flat ends it was pushed along by both and slipped through). From under
// the ground to three quarters of the wall's height, never above the rock; on a
// hillside each end takes its own ground.
engine::MeshData slabBetween(const Ground& ground, const Vec2& p, const Vec2& q, const Vec2& out,
                             const Look& look) {
  constexpr int kCap = 4;  // points round each rounded end
  const float r = kBlock * 0.5f;
  const Vec2 along = glm::normalize(q - p);
  engine::MeshData hull;
  for (const Vec2& end : {p, q}) {
    const Vec2 centre = end + out * r;
    const Vec2 away = end == p ? -along : along;
    const float g = ground.height(end);
    for (int k = 0; k <= kCap; ++k) {
      const float a = glm::pi<float>() * (float(k) / float(kCap) - 0.5f);
      const Vec2 at = centre + (away * std::cos(a) + out * std::sin(a)) * r;
      hull.positions.push_back({at.x, g - kSolidSunk, at.y});
      hull.positions.push_back({at.x, g + look.height * 0.75f, at.y});
    }
  }
  // Its faces, round the footprint: p's end from the water's side to the back, then q's
  // end back to the water's side.
  std::vector<std::uint32_t> ring;
  for (int k = 0; k <= kCap; ++k) ring.push_back(std::uint32_t(2 * k));
  for (int k = kCap; k >= 0; --k) ring.push_back(std::uint32_t(2 * (kCap + 1 + k)));
  Vec3 centre(0.f);
  for (const Vec3& v : hull.positions) centre += v / float(hull.positions.size());
  const auto outwardOf = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return (hull.positions[a] + hull.positions[b] + hull.positions[c]) / 3.f - centre;
  };
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const std::uint32_t a = ring[i], b = ring[(i + 1) % ring.size()];
    addQuad(hull, a, b, b + 1, a + 1, outwardOf(a, b, b + 1));
    if (i > 0 && i + 1 < ring.size()) {
      addTriangle(hull, ring[0], a, b, -engine::kUp);
      addTriangle(hull, ring[0] + 1, a + 1, b + 1, engine::kUp);
    }
  }
  return hull;
}

struct Piece {
  Vec2 p, q, out;
};

// Pieces that meet, a few at a time, as one solid each. The line's points on the grid's
// edges are found alike by both cells, so meeting pieces share a point exactly.
std::vector<engine::MeshData> joinedSolids(const Ground& ground, const std::vector<Piece>& pieces,
                                           const Look& look) {
  const auto key = [](const Vec2& v) {
    std::uint64_t x = 0, z = 0;
    std::memcpy(&x, &v.x, sizeof v.x);
    std::memcpy(&z, &v.y, sizeof v.y);
    return (x << 32) | z;
  };
  std::unordered_multimap<std::uint64_t, std::size_t> at;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    at.emplace(key(pieces[i].p), i);
    at.emplace(key(pieces[i].q), i);
  }
  std::vector<bool> used(pieces.size(), false);
  std::vector<engine::MeshData> solids;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (used[i]) continue;
    engine::MeshData solid;
    std::size_t last = i;
    for (int n = 0; n < kPiecesPerSolid; ++n) {
      used[last] = true;
      const Piece& piece = pieces[last];
      appendMesh(solid, slabBetween(ground, piece.p, piece.q, piece.out, look));
      std::size_t next = pieces.size();
      for (const Vec2& end : {piece.p, piece.q}) {
        const auto [from, to] = at.equal_range(key(end));
        for (auto it = from; it != to && next == pieces.size(); ++it)
          if (!used[it->second]) next = it->second;
      }
      if (next == pieces.size()) break;
      last = next;
    }
    solids.push_back(std::move(solid));
  }
  return solids;
}

}  // namespace

Borders buildBorders(const Ground& ground, const TrackData& track) {
  const Look look = lookOf(track.banks.style);
  const BorderLine line(ground, borderDistance(track), std::max(kMinCell, track.banks.cellSize));
  Borders out;
  engine::MeshData& mesh = out.mesh;
  std::vector<Piece> pieces;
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
    if (glm::distance(p, q) > 0.05f) pieces.push_back({p, q, away});
  });
  out.solids = joinedSolids(ground, pieces, look);
  return out;
}

}  // namespace content
