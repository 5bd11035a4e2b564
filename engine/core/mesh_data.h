// Plain triangle geometry shared by the renderer, the physics mesh colliders and the
// navigation-mesh builder. No backend types: content builds these procedurally.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;           // empty, or one per position
  std::vector<Vec2> uvs;               // empty, or one per position
  std::vector<Vec4> colors;            // empty, or one per position
  std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside

  std::size_t triangleCount() const { return indices.size() / 3; }
  bool empty() const { return indices.empty(); }
};

}  // namespace engine
