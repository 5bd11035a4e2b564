/*
 * Ties a mesh's box, id and version to its geometry. Construction and setData() both measure the
 * positions, and setData() also raises the version while the id stays.
 */
#include "engine/render/mesh.h"

#include <atomic>

namespace engine {
namespace {

std::uint64_t nextId() {
  static std::atomic<std::uint64_t> counter{1};
  return counter++;
}

// An empty mesh gets the zero box at the origin.
Bounds boundsOf(const MeshData& data) {
  if (data.positions.empty()) return {};
  Bounds b{data.positions[0], data.positions[0]};
  for (const Vec3& p : data.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

}  // namespace

Bounds Bounds::transformed(const Mat4& m) const {
  // Starts inside out, so the first corner replaces both ends.
  Bounds out{Vec3(1e30f), Vec3(-1e30f)};
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner{i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    const Vec3 p = Vec3(m * Vec4(corner, 1.f));
    out.min = glm::min(out.min, p);
    out.max = glm::max(out.max, p);
  }
  return out;
}

// data_ is declared before bounds_, so boundsOf() reads the geometry already moved in.
Mesh::Mesh(MeshData data, std::string name)
    : data_(std::move(data)), name_(std::move(name)), bounds_(boundsOf(data_)), id_(nextId()) {}

void Mesh::setData(MeshData data) {
  data_ = std::move(data);
  bounds_ = boundsOf(data_);
  ++version_;
}

void computeNormals(MeshData& data) {
  data.normals.assign(data.positions.size(), Vec3(0.f));
  for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    const std::uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
    const Vec3& pa = data.positions[a];
    // In left-handed axes a counter-clockwise face has cross(c - a, b - a) pointing out.
    const Vec3 n = glm::cross(data.positions[c] - pa, data.positions[b] - pa);
    data.normals[a] += n;
    data.normals[b] += n;
    data.normals[c] += n;
  }
  for (Vec3& n : data.normals) {
    const float len = glm::length(n);
    // Vertices with no usable face would divide by zero, so they point up.
    n = len > 1e-12f ? n / len : kUp;
  }
}

}  // namespace engine
