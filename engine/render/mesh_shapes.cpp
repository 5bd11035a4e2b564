/*
 * Builds indexed triangle meshes by laying out vertices with normals and UVs, then joining them
 * into quads of two triangles. The winding is left to addTriangleFacing(), which reads positions,
 * so a shape's vertices must be in place before its triangles are added.
 */
#include "engine/render/mesh_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

void addTriangleFacing(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                       const Vec3& outward) {
  const Vec3& pa = mesh.positions[a];
  // Left-handed axes: counter-clockwise seen from outside means cross(c - a, b - a) is out.
  const Vec3 n = glm::cross(mesh.positions[c] - pa, mesh.positions[b] - pa);
  // A negative dot means the face looks away from `outward`, and swapping two corners reverses it.
  // A triangle without area gives 0 and keeps its order.
  if (glm::dot(n, outward) < 0.f) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

MeshData makeBox(const Vec3& size) {
  MeshData m;
  const Vec3 h = size * 0.5f;
  const Vec3 axes[3] = {kRight, kUp, kForward};
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.f, -1.f}) {
      const Vec3 n = axes[axis] * sign;
      const Vec3 u = axes[(axis + 1) % 3];
      const Vec3 v = axes[(axis + 2) % 3];
      // Each face gets four vertices of its own, 24 in total, because a corner shared by three
      // faces needs three different normals.
      const auto base = static_cast<std::uint32_t>(m.positions.size());
      for (int corner = 0; corner < 4; ++corner) {
        const float cu = (corner & 1) ? 1.f : -1.f;
        const float cv = (corner & 2) ? 1.f : -1.f;
        m.positions.push_back((n + u * cu + v * cv) * h);
        m.normals.push_back(n);
        m.uvs.push_back({cu * 0.5f + 0.5f, cv * 0.5f + 0.5f});
      }
      // Bit 0 of the corner number picks the side along u and bit 1 along v, so corners 0 and 3
      // are opposite and both triangles share that diagonal.
      addTriangleFacing(m, base, base + 1, base + 3, n);
      addTriangleFacing(m, base, base + 3, base + 2, n);
    }
  }
  return m;
}

MeshData makeGrid(const Vec2& size, int cellsX, int cellsZ) {
  MeshData m;
  cellsX = std::max(cellsX, 1);
  cellsZ = std::max(cellsZ, 1);
  for (int z = 0; z <= cellsZ; ++z) {
    for (int x = 0; x <= cellsX; ++x) {
      const float u = float(x) / float(cellsX), v = float(z) / float(cellsZ);
      m.positions.push_back({(u - 0.5f) * size.x, 0.f, (v - 0.5f) * size.y});
      m.normals.push_back(kUp);
      m.uvs.push_back({u, v});
    }
  }
  // There is one more vertex than cells in a row. With cellsX = 2 a row holds 3, so cell x = 1, z
  // = 1 starts at vertex 4 and uses 4, 5, 8 and 7.
  const auto row = static_cast<std::uint32_t>(cellsX + 1);
  for (int z = 0; z < cellsZ; ++z) {
    for (int x = 0; x < cellsX; ++x) {
      const std::uint32_t i = static_cast<std::uint32_t>(z) * row + static_cast<std::uint32_t>(x);
      addTriangleFacing(m, i, i + 1, i + row + 1, kUp);
      addTriangleFacing(m, i, i + row + 1, i + row, kUp);
    }
  }
  return m;
}

MeshData makeSphere(float radius, int rings, int segments) {
  MeshData m;
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  for (int r = 0; r <= rings; ++r) {
    const float theta = glm::pi<float>() * float(r) / float(rings);
    // The last column repeats the first one's positions with u = 1 instead of 0, so the texture
    // does not run backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
      const float phi = glm::two_pi<float>() * float(s) / float(segments);
      const Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta),
                   std::sin(theta) * std::sin(phi)};
      m.positions.push_back(n * radius);
      m.normals.push_back(n);
      m.uvs.push_back({float(s) / float(segments), 1.f - float(r) / float(rings)});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const std::uint32_t i = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
      // The tiny offset keeps normalize() away from a zero vector, as a radius of 0 would give.
      const Vec3 mid = glm::normalize(m.positions[i] + m.positions[i + row + 1] + Vec3(1e-6f));
      // At either pole a ring's vertices coincide, so one triangle of each quad has no area and is
      // left out.
      if (r != 0) addTriangleFacing(m, i, i + 1, i + row + 1, mid);
      if (r != rings - 1) addTriangleFacing(m, i, i + row + 1, i + row, mid);
    }
  }
  return m;
}

}  // namespace engine
