/*
 * Builds triangle meshes from simple solids, lofts and existing meshes. Shapes feed vertex(),
 * which applies the current transform and colour and returns an index, and then triangle(), which
 * drops slivers and fixes the winding; append() alone copies indices directly. Flat shapes give
 * each face its own vertices and use an inside point to turn normals outward, while revolve()
 * shares vertices for smooth shading. The transform and its normal matrix are shared state, which
 * sphere() and append() replace for a while and then restore.
 */
#include "content/procedural/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kPi = 3.14159265358979f;

// One ring of a surface of revolution: radius and height along the axis, the normal's
// radial and axial parts, and its v coordinate.
struct Ring {
  float radius, axial, normalRadial, normalAxial, v;
};

}  // namespace

// The cross product takes c before b, so the normal faces a viewer who sees a, b, c run clockwise:
// (0,0,0), (1,0,0), (0,1,0) gives (0,0,-1). A triangle without area returns zero.
Vec3 faceNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 n = glm::cross(c - a, b - a);
  const float len = glm::length(n);
  return len > 0.f ? n / len : Vec3(0.f);
}

void MeshBuilder::setTransform(const engine::Mat4& m) {
  transform_ = m;
  // The inverse transpose keeps normals perpendicular to surfaces under uneven scaling. It needs
  // an invertible matrix, so no axis may be scaled to 0.
  normalMatrix_ = glm::transpose(glm::inverse(glm::mat3(m)));
}

std::uint32_t MeshBuilder::vertex(Vec3 p, Vec3 n, Vec2 uv) {
  mesh_.positions.push_back(Vec3(transform_ * engine::Vec4(p, 1.f)));
  const Vec3 tn = normalMatrix_ * n;
  const float len = glm::length(tn);
  mesh_.normals.push_back(len > 0.f ? tn / len : Vec3(0.f, 1.f, 0.f));
  mesh_.uvs.push_back(uv);
  mesh_.colors.push_back(color_);
  return std::uint32_t(mesh_.positions.size() - 1);
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto& p = mesh_.positions;
  // Uses positions already transformed, so the winding also comes out right under a mirroring
  // transform, and the size limit applies to the final mesh.
  const Vec3 cr = glm::cross(p[c] - p[a], p[b] - p[a]);
  if (glm::dot(cr, cr) < 1e-14f) return;  // degenerate: nothing to draw
  const Vec3 n = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
  // The vertex normals decide which side is the front, so callers may pass corners in either
  // order.
  if (glm::dot(cr, n) < 0.f) std::swap(b, c);
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::flatTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 inside, UvRect uv) {
  Vec3 n = glm::normalize(glm::cross(c - a, b - a));
  if (glm::dot(n, (a + b + c) / 3.f - inside) < 0.f) n = -n;
  triangle(vertex(a, n, {uv.u0, uv.v0}), vertex(b, n, {uv.u1, uv.v0}),
           vertex(c, n, {uv.u1, uv.v1}));
}

void MeshBuilder::flatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 inside, UvRect uv) {
  // Adding the cross products of both halves still gives a normal when one half has collapsed, as
  // when two corners coincide; triangle() then drops the empty half.
  Vec3 n = glm::cross(c - a, b - a) + glm::cross(d - a, c - a);
  if (glm::length(n) < 1e-9f) return;
  n = glm::normalize(n);
  if (glm::dot(n, (a + b + c + d) / 4.f - inside) < 0.f) n = -n;
  const auto ia = vertex(a, n, {uv.u0, uv.v0}), ib = vertex(b, n, {uv.u1, uv.v0});
  const auto ic = vertex(c, n, {uv.u1, uv.v1}), id = vertex(d, n, {uv.u0, uv.v1});
  triangle(ia, ib, ic);
  triangle(ia, ic, id);
}

// Fans triangles around the average of the points, so the outline must be convex or at least fully
// visible from there. Every vertex takes the texture's middle, giving the face one even texture
// colour.
void MeshBuilder::flatPolygon(std::span<const Vec3> pts, Vec3 inside) {
  if (pts.size() < 3) return;
  Vec3 centre(0.f), n(0.f);
  for (const Vec3& p : pts) centre += p;
  centre /= float(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i)
    n += glm::cross(pts[(i + 1) % pts.size()] - centre, pts[i] - centre);
  if (glm::length(n) < 1e-9f) return;
  n = glm::normalize(n);
  if (glm::dot(n, centre - inside) < 0.f) n = -n;
  const auto c = vertex(centre, n, {0.5f, 0.5f});
  std::vector<std::uint32_t> ring;
  for (const Vec3& p : pts) ring.push_back(vertex(p, n, {0.5f, 0.5f}));
  for (std::size_t i = 0; i < ring.size(); ++i) triangle(c, ring[i], ring[(i + 1) % ring.size()]);
}

void MeshBuilder::box(Vec3 c, Vec3 s, UvRect uv) {
  // `s` is the full size, so corners lie half of it from the centre: a width of 2 spans c.x - 1 to
  // c.x + 1.
  const Vec3 h = s * 0.5f;
  auto p = [&](float x, float y, float z) { return c + Vec3(x * h.x, y * h.y, z * h.z); };
  flatQuad(p(-1, -1, -1), p(1, -1, -1), p(1, 1, -1), p(-1, 1, -1), c, uv);  // back
  flatQuad(p(1, -1, 1), p(-1, -1, 1), p(-1, 1, 1), p(1, 1, 1), c, uv);      // front
  flatQuad(p(-1, -1, 1), p(-1, -1, -1), p(-1, 1, -1), p(-1, 1, 1), c, uv);  // left
  flatQuad(p(1, -1, -1), p(1, -1, 1), p(1, 1, 1), p(1, 1, -1), c, uv);      // right
  flatQuad(p(-1, 1, -1), p(1, 1, -1), p(1, 1, 1), p(-1, 1, 1), c, uv);      // top
  flatQuad(p(-1, -1, 1), p(1, -1, 1), p(1, -1, -1), p(-1, -1, -1), c, uv);  // bottom
}

namespace {

// Builds a surface of revolution about `axis` through `origin` from `rings`; rings of
// radius 0 are poles. `e1` is the u = 0 direction across the axis.
void revolve(MeshBuilder& b, Vec3 origin, Vec3 axis, Vec3 e1, const std::vector<Ring>& rings,
             int sides, UvRect uv) {
  // `e1` and `axis` must be perpendicular unit vectors, or the rings turn elliptical. With axis +Y
  // and e1 -Z, this gives +X, so u = 0.25 faces +X.
  const Vec3 e2 = glm::cross(e1, axis);
  std::vector<std::vector<std::uint32_t>> ids(rings.size());
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const Ring& ring = rings[r];
    const bool pole = ring.radius <= 0.f;
    // One vertex more than there are sides: the last repeats the first position with u = 1, so the
    // texture does not run backwards across the seam.
    for (int s = 0; s <= sides; ++s) {
      // Pole vertices take the middle of their sector's u so the texture does not swirl.
      const float t = pole ? (s + 0.5f) / sides : float(s) / sides;
      const float a = 2.f * kPi * t;
      const Vec3 radial = e1 * std::cos(a) + e2 * std::sin(a);
      const Vec3 p = origin + axis * ring.axial + radial * ring.radius;
      const Vec3 n = radial * ring.normalRadial + axis * ring.normalAxial;
      ids[r].push_back(b.vertex(p, n, {uv.u(t), uv.v(ring.v)}));
    }
  }
  for (std::size_t r = 0; r + 1 < rings.size(); ++r)
    for (int s = 0; s < sides; ++s) {
      const auto a0 = ids[r][s], a1 = ids[r][s + 1], b0 = ids[r + 1][s], b1 = ids[r + 1][s + 1];
      // Next to a pole one half of each quad has no area, so only the half with an edge on the
      // wider ring is emitted.
      if (rings[r].radius > 0.f) b.triangle(a0, a1, b1);
      if (rings[r + 1].radius > 0.f || rings[r].radius <= 0.f) b.triangle(a0, b1, b0);
    }
}

// Removes the part of `hint` along the unit `axis`. If nothing useful remains because they are
// parallel, it retries with Y, or with -Z when the axis is itself close to Y.
Vec3 perpendicular(Vec3 axis, Vec3 hint) {
  Vec3 e = hint - axis * glm::dot(hint, axis);
  if (glm::length(e) < 1e-4f) {
    hint = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, -1);
    e = hint - axis * glm::dot(hint, axis);
  }
  return glm::normalize(e);
}

}  // namespace

void MeshBuilder::frustum(Vec3 base, float rb, float rt, float height, int sides, bool caps,
                          bool flatSides, UvRect uv) {
  const Vec3 up(0, 1, 0);
  if (flatSides) {
    for (int s = 0; s < sides; ++s) {
      const float a0 = 2.f * kPi * s / sides, a1 = 2.f * kPi * (s + 1) / sides;
      const Vec3 d0(std::sin(a0), 0, -std::cos(a0)), d1(std::sin(a1), 0, -std::cos(a1));
      const Vec3 inside = base + up * (height * 0.5f);
      if (rt > 0.f)
        flatQuad(base + d0 * rb, base + d1 * rb, base + up * height + d1 * rt,
                 base + up * height + d0 * rt, inside, uv);
      else
        flatTriangle(base + d0 * rb, base + d1 * rb, base + up * height, inside, uv);
    }
  } else {
    // Side normal: radial, tilted up by the slope.
    const Vec2 n = glm::normalize(Vec2(height, rb - rt));
    // With height 4, rb 5 and rt 2 the normal is (4, 3) / 5: 0.8 outward and 0.6 upward.
    revolve(*this, base, up, Vec3(0, 0, -1),
            {{rb, 0.f, n.x, n.y, 0.f}, {rt, height, n.x, n.y, 1.f}}, sides, uv);
  }
  if (!caps) return;
  auto cap = [&](float y, float r, float dir) {
    if (r <= 0.f) return;
    std::vector<Vec3> pts;
    for (int s = 0; s < sides; ++s) {
      const float a = 2.f * kPi * s / sides;
      pts.push_back(base + Vec3(std::sin(a) * r, y, -std::cos(a) * r));
    }
    // The inside point sits one unit above the bottom cap or below the top one, so each cap faces
    // away from the body.
    flatPolygon(pts, base + up * (y - dir));
  };
  cap(0.f, rb, -1.f);
  cap(height, rt, 1.f);
}

void MeshBuilder::capsule(Vec3 a, Vec3 b, float radius, int sides, int capRings, UvRect uv,
                          Vec3 around) {
  Vec3 axis = b - a;
  const float length = glm::length(axis);
  axis = length > 1e-6f ? axis / length : Vec3(0, 1, 0);
  const float total = length + 2.f * radius;
  std::vector<Ring> rings;
  auto add = [&](float phi, float centreAxial) {  // phi: -90 (bottom pole) .. 90 (top)
    const float c = std::cos(phi), s = std::sin(phi);
    const float axial = centreAxial + s * radius;
    // v follows distance along the axis, tip to tip: with length 2 and radius 0.5, the lower rim
    // is at 0.5 / 3 = 0.17.
    rings.push_back({c * radius, axial, c, s, (axial + radius) / total});
  };
  for (int i = 0; i <= capRings; ++i) add(-kPi / 2 + kPi / 2 * i / capRings, 0.f);
  // Both loops add a ring at phi = 0; the band between those two rings is the straight side. If a
  // equals b it has no height and triangle() drops it.
  for (int i = 0; i <= capRings; ++i) add(kPi / 2 * i / capRings, length);
  // In floats cos(90 degrees) is not exactly 0, and revolve() recognises a pole only by a radius
  // of 0 or less.
  for (Ring& r : rings)
    if (std::abs(r.radius) < 1e-6f) r.radius = 0.f;
  revolve(*this, a, axis, perpendicular(axis, around), rings, sides, uv);
}

void MeshBuilder::sphere(Vec3 centre, Vec3 radii, int sides, int rings, UvRect uv) {
  // A unit sphere scaled per axis: normals follow the inverse-transpose of the scale.
  const engine::Mat4 saved = transform_;
  // Read right to left: scale the unit sphere, move it to `centre`, then apply the caller's
  // transform. Each radius must be non-zero for the normal matrix to exist.
  setTransform(saved * glm::translate(engine::Mat4(1.f), centre) *
               glm::scale(engine::Mat4(1.f), radii));
  std::vector<Ring> list;
  for (int i = 0; i <= rings; ++i) {
    const float phi = -kPi / 2 + kPi * i / rings;
    const float c = (i == 0 || i == rings) ? 0.f : std::cos(phi);
    list.push_back({c, std::sin(phi), c, std::sin(phi), float(i) / rings});
  }
  revolve(*this, Vec3(0.f), Vec3(0, 1, 0), Vec3(0, 0, -1), list, sides, uv);
  setTransform(saved);
}

void MeshBuilder::icosphere(Vec3 centre, int subdivisions,
                            const std::function<float(Vec3)>& radius) {
  const float t = (1.f + std::sqrt(5.f)) / 2.f;
  std::vector<Vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                         {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (Vec3& p : v) p = glm::normalize(p);
  std::vector<glm::uvec3> f = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                               {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                               {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                               {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  // Each pass splits every triangle into four: 20 faces become 80, then 320.
  for (int s = 0; s < subdivisions; ++s) {
    std::map<std::pair<unsigned, unsigned>, unsigned> mids;
    auto mid = [&](unsigned a, unsigned b) {
      // Ordering the pair lets both triangles on an edge find the same midpoint, whichever way
      // they run along it.
      const auto key = std::minmax(a, b);
      if (auto it = mids.find(key); it != mids.end()) return it->second;
      v.push_back(glm::normalize(v[a] + v[b]));
      return mids[key] = unsigned(v.size() - 1);
    };
    std::vector<glm::uvec3> next;
    for (const auto& tri : f) {
      const unsigned ab = mid(tri.x, tri.y), bc = mid(tri.y, tri.z), ca = mid(tri.z, tri.x);
      next.insert(next.end(), {{tri.x, ab, ca}, {tri.y, bc, ab}, {tri.z, ca, bc}, {ab, bc, ca}});
    }
    f = std::move(next);
  }
  std::vector<Vec3> p(v.size());
  // `radius` is asked once per shared vertex, so neighbouring faces meet without cracks even when
  // it returns uneven values.
  for (std::size_t i = 0; i < v.size(); ++i) p[i] = centre + v[i] * radius(v[i]);
  for (const auto& tri : f) flatTriangle(p[tri.x], p[tri.y], p[tri.z], centre);
}

void MeshBuilder::loft(std::span<const Vec3> points, int ringSize, std::span<const Vec2> uvs,
                       const std::function<Vec3(int, Vec3)>& insidePoint) {
  // Points are stored ring after ring, with a matching uv for each. Strips do not wrap, so a
  // closed section repeats its first point: a square tube needs ringSize 5. The end rings stay
  // open.
  const int rings = int(points.size()) / ringSize;
  auto at = [&](int r, int j) { return points[std::size_t(r) * ringSize + j]; };
  auto uvAt = [&](int r, int j) { return uvs[std::size_t(r) * ringSize + j]; };
  // Outward normal of the quad of strip j between rings r and r + 1.
  auto quadNormal = [&](int r, int j) -> Vec3 {
    const Vec3 a = at(r, j), b = at(r, j + 1), c = at(r + 1, j + 1), d = at(r + 1, j);
    Vec3 n = glm::cross(c - a, d - b);
    if (glm::length(n) < 1e-9f) return Vec3(0.f);
    n = glm::normalize(n);
    const Vec3 mid = (a + b + c + d) / 4.f;
    return glm::dot(n, mid - insidePoint(r, mid)) < 0.f ? -n : n;
  };
  for (int j = 0; j + 1 < ringSize; ++j) {
    std::vector<std::uint32_t> lo, hi;
    for (int r = 0; r < rings; ++r) {
      // Averages the quads before and after the ring, so shading is smooth along the length, while
      // separate vertices per strip keep the edges between strips hard.
      Vec3 n(0.f);
      if (r > 0) n += quadNormal(r - 1, j);
      if (r + 1 < rings) n += quadNormal(r, j);
      if (glm::length(n) < 1e-6f) n = at(r, j) - insidePoint(r, at(r, j));
      n = glm::normalize(n);
      lo.push_back(vertex(at(r, j), n, uvAt(r, j)));
      hi.push_back(vertex(at(r, j + 1), n, uvAt(r, j + 1)));
    }
    for (int r = 0; r + 1 < rings; ++r) {
      triangle(lo[r], hi[r], hi[r + 1]);
      triangle(lo[r], hi[r + 1], lo[r + 1]);
    }
  }
}

void MeshBuilder::append(const engine::MeshData& other, const engine::Mat4& m) {
  const engine::Mat4 saved = transform_;
  setTransform(saved * m);
  const engine::Vec4 savedColor = color_;
  const std::uint32_t base = std::uint32_t(mesh_.positions.size());
  for (std::size_t i = 0; i < other.positions.size(); ++i) {
    // A mesh without colours takes the builder's current colour.
    if (i < other.colors.size()) color_ = other.colors[i];
    vertex(other.positions[i], i < other.normals.size() ? other.normals[i] : Vec3(0, 1, 0),
           i < other.uvs.size() ? other.uvs[i] : Vec2(0.f));
  }
  // These bypass the winding check in triangle(), so the source order must already suit the
  // combined transform. With 10 vertices present, index 2 becomes 12.
  for (std::uint32_t idx : other.indices) mesh_.indices.push_back(base + idx);
  color_ = savedColor;
  setTransform(saved);
}

}  // namespace content
