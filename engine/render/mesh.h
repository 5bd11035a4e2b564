// A mesh the renderers share: triangle geometry from content plus its bounds. The GL
// backend uploads it once and again only when the geometry is replaced.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/core/mesh_data.h"

namespace engine {

// Axis-aligned box.
struct Bounds {
  Vec3 min{0.f};
  Vec3 max{0.f};

  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return (max - min) * 0.5f; }
  bool contains(const Vec3& p) const {
    return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
  }
  // The box around this one after `m` (corners transformed).
  Bounds transformed(const Mat4& m) const;
};

class Mesh {
 public:
  explicit Mesh(MeshData data = {}, std::string name = {});

  const std::string& name() const { return name_; }
  const MeshData& data() const { return data_; }
  const Bounds& bounds() const { return bounds_; }
  // Replaces the geometry; backends notice through version().
  void setData(MeshData data);

  // Unique for the process; with version() it keys the GPU copy.
  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

 private:
  MeshData data_;
  std::string name_;
  Bounds bounds_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

// Normals for a mesh that has none: per-vertex averages of the face normals, pointing
// out of faces wound counter-clockwise seen from outside (left-handed axes).
void computeNormals(MeshData& data);

}  // namespace engine
