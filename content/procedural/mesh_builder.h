// Builds engine::MeshData from primitives (boxes, frustums, capsules, spheres, lofts)
// with a current colour and transform. Every triangle is wound to agree with its
// vertex normals, so meshes come out counter-clockwise seen from outside.
#pragma once

#include <functional>
#include <span>

#include "content/procedural/colour.h"
#include "content/procedural/uv_rect.h"
#include "engine/core/mesh_data.h"

namespace content {

class MeshBuilder {
 public:
  using Vec2 = engine::Vec2;
  using Vec3 = engine::Vec3;

  // Applied to everything added afterwards; positions and normals both.
  void setTransform(const engine::Mat4& m);
  void resetTransform() { setTransform(engine::Mat4(1.f)); }
  void setColor(Rgba c) { color_ = toVec4(c); }
  void setColor(const engine::Vec4& c) { color_ = c; }

  std::uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv = {0.f, 0.f});
  // Adds a triangle, flipped if needed so it faces along its vertices' normals.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // A flat-shaded triangle or quad facing away from `inside` (a point behind it).
  void flatTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 inside, UvRect uv = {});
  void flatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 inside, UvRect uv = {});
  // A flat-shaded polygon (convex, in order), facing away from `inside`.
  void flatPolygon(std::span<const Vec3> pts, Vec3 inside);

  // Axis-aligned box of `size` around `centre` (in the current transform), flat faces.
  void box(Vec3 centre, Vec3 size, UvRect uv = {});
  // A frustum along +y from `base`, radii at the bottom and top, smooth sides, flat caps.
  // `flatSides` gives faceted sides instead.
  void frustum(Vec3 base, float radiusBottom, float radiusTop, float height, int sides,
               bool caps = true, bool flatSides = false, UvRect uv = {});
  // A capsule from `a` to `b`; u runs round it from `around` (a direction across the
  // axis: u 0), v from a to b.
  void capsule(Vec3 a, Vec3 b, float radius, int sides, int capRings, UvRect uv = {},
               Vec3 around = {0.f, 0.f, -1.f});
  // A UV sphere; u round the y axis starting behind (-z), v from the bottom.
  void sphere(Vec3 centre, Vec3 radii, int sides, int rings, UvRect uv = {});
  // An icosphere of `subdivisions`, each vertex pushed out by `radius(direction)`;
  // flat-shaded (rocks).
  void icosphere(Vec3 centre, int subdivisions, const std::function<float(Vec3)>& radius);

  // A lofted surface: `sections` rings of `ringSize` points each (open strips between
  // consecutive points of a ring, joined from ring to ring). Each strip between points
  // j and j+1 gets its own vertices: smooth along the loft, sharp across, so chines and
  // edges stay crisp. `insidePoint` gives, for a point of a ring, a point behind it.
  void loft(std::span<const Vec3> points, int ringSize, std::span<const Vec2> uvs,
            const std::function<Vec3(int ring, Vec3 p)>& insidePoint);

  void append(const engine::MeshData& other, const engine::Mat4& m = engine::Mat4(1.f));
  const engine::MeshData& data() const { return mesh_; }
  engine::MeshData take() { return std::move(mesh_); }

 private:
  engine::MeshData mesh_;
  engine::Mat4 transform_{1.f};
  glm::mat3 normalMatrix_{1.f};
  engine::Vec4 color_{1.f};
};

// The outward face normal of a triangle wound counter-clockwise seen from outside.
engine::Vec3 faceNormal(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c);

}  // namespace content
