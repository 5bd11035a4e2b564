// Procedural water surfaces for the navigation tests and benchmark: a square lake and a
// ring-shaped lake round an island, with waypoints laid round the ring.
#pragma once

#include <cmath>
#include <vector>

#include "engine/core/mesh_data.h"

namespace test {

// A flat square of water, 2 * half across, centred on the origin at height 0.
inline engine::MeshData squareLake(float half) {
  engine::MeshData m;
  m.positions = {{-half, 0.f, -half}, {half, 0.f, -half}, {half, 0.f, half}, {-half, 0.f, half}};
  m.indices = {0, 1, 2, 0, 2, 3};  // counter-clockwise seen from above, as content winds it
  return m;
}

// Water between an island of radius `inner` and the banks at radius `outer`.
inline engine::MeshData ringLake(float inner, float outer, int segments = 64) {
  engine::MeshData m;
  for (int i = 0; i < segments; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    m.positions.push_back({inner * std::sin(a), 0.f, inner * std::cos(a)});
    m.positions.push_back({outer * std::sin(a), 0.f, outer * std::cos(a)});
  }
  for (int i = 0; i < segments; ++i) {
    const auto in0 = static_cast<std::uint32_t>(2 * i), out0 = in0 + 1;
    const auto in1 = static_cast<std::uint32_t>(2 * ((i + 1) % segments)), out1 = in1 + 1;
    m.indices.insert(m.indices.end(), {in0, out0, out1, in0, out1, in1});
  }
  return m;
}

// `count` points on the circle of `radius`, clockwise seen from above, starting at +z.
inline std::vector<engine::Vec3> ringWaypoints(float radius, int count) {
  std::vector<engine::Vec3> points;
  for (int i = 0; i < count; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    points.push_back({radius * std::sin(a), 0.f, radius * std::cos(a)});
  }
  return points;
}

}  // namespace test
