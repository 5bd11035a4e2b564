/*
 * Grows a MeshData by vertices, triangles or whole meshes, keeping its four vertex arrays the same
 * length so that one index means the same vertex in each.
 */
#include "content/tracks/mesh_build.h"

#include <utility>

namespace content {

std::uint32_t addVertex(engine::MeshData& mesh, const engine::Vec3& position,
                        const engine::Vec3& normal, const engine::Vec2& uv,
                        const engine::Vec4& colour) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(uv);
  mesh.colors.push_back(colour);
  return std::uint32_t(mesh.positions.size() - 1);
}

void addTriangle(engine::MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                 const engine::Vec3& outward) {
  const engine::Vec3& pa = mesh.positions[a];
  // Left-handed axes: counter-clockwise seen from outside means cross(c - a, b - a) is out.
  const engine::Vec3 n = glm::cross(mesh.positions[c] - pa, mesh.positions[b] - pa);
  // With a at the origin, b at +z and c at +x the normal is -y, so an upward `outward` swaps b and
  // c. A dot product of zero keeps the given order.
  if (glm::dot(n, outward) < 0.f) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void addQuad(engine::MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
             std::uint32_t d, const engine::Vec3& outward) {
  // Split along the diagonal a-c; each half checks its own winding.
  addTriangle(mesh, a, b, c, outward);
  addTriangle(mesh, a, c, d, outward);
}

void appendMesh(engine::MeshData& mesh, const engine::MeshData& part) {
  // Taken before anything is appended, as it shifts the part's indices past the existing vertices.
  // `part` must be a different mesh from `mesh`.
  const auto base = std::uint32_t(mesh.positions.size());
  mesh.positions.insert(mesh.positions.end(), part.positions.begin(), part.positions.end());
  mesh.normals.insert(mesh.normals.end(), part.normals.begin(), part.normals.end());
  mesh.uvs.insert(mesh.uvs.end(), part.uvs.begin(), part.uvs.end());
  mesh.colors.insert(mesh.colors.end(), part.colors.begin(), part.colors.end());
  for (std::uint32_t i : part.indices) mesh.indices.push_back(base + i);
}

}  // namespace content
