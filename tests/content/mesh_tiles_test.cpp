// The ground's render tiles: together exactly the triangles of the whole mesh (same
// corners, normals, uvs and colours, each once), each in the tile over its centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/procedural/mesh_tiles.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// A height grid over [-95, 125) x [-40, 70) with uneven cells, every vertex its own
// normal, uv and colour, so a corner mixed up between tiles shows.
engine::MeshData groundLike() {
  engine::MeshData m;
  const int nx = 23, nz = 12;
  const auto x = [](int i) { return -95.f + 10.f * float(i) + (i % 3 == 1 ? 3.f : 0.f); };
  const auto z = [](int k) { return -40.f + 9.f * float(k) + (k % 2 ? 1.5f : 0.f); };
  for (int k = 0; k <= nz; ++k) {
    for (int i = 0; i <= nx; ++i) {
      const float h = std::sin(float(i) * 0.7f) * 2.f + float(k) * 0.1f;
      m.positions.push_back({x(i), h, z(k)});
      m.normals.push_back(glm::normalize(Vec3(std::sin(float(i)), 3.f, std::cos(float(k)))));
      m.uvs.push_back({float(i) / 8.f, float(k) / 8.f});
      m.colors.push_back({float(i) / float(nx), float(k) / float(nz), 0.5f, 1.f});
    }
  }
  const auto at = [&](int i, int k) { return std::uint32_t(k * (nx + 1) + i); };
  for (int k = 0; k < nz; ++k) {
    for (int i = 0; i < nx; ++i) {
      m.indices.insert(m.indices.end(), {at(i, k), at(i + 1, k), at(i + 1, k + 1)});
      m.indices.insert(m.indices.end(), {at(i, k), at(i + 1, k + 1), at(i, k + 1)});
    }
  }
  return m;
}

using Corner = std::array<float, 12>;  // position, normal, uv, colour
using Triangle = std::array<Corner, 3>;

std::vector<Triangle> trianglesOf(const engine::MeshData& m) {
  std::vector<Triangle> out;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    Triangle tri;
    for (int c = 0; c < 3; ++c) {
      const std::uint32_t i = m.indices[t + std::size_t(c)];
      const Vec3 p = m.positions[i], n = m.normals[i];
      const Vec2 uv = m.uvs[i];
      const Vec4 col = m.colors[i];
      tri[std::size_t(c)] = {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, col.r, col.g, col.b, col.a};
    }
    out.push_back(tri);
  }
  return out;
}

TEST(MeshTiles, TilesHoldEveryTriangleOnceInTheTileOverItsCentre) {
  const engine::MeshData whole = groundLike();
  for (const float size : {25.f, 64.f, 1000.f}) {
    SCOPED_TRACE(size);
    const std::vector<engine::MeshData> tiles = splitIntoTiles(whole, size);
    std::vector<Triangle> all;
    std::vector<std::array<long, 2>> seen;
    for (const engine::MeshData& tile : tiles) {
      ASSERT_FALSE(tile.empty());
      ASSERT_EQ(tile.normals.size(), tile.positions.size());
      ASSERT_EQ(tile.uvs.size(), tile.positions.size());
      ASSERT_EQ(tile.colors.size(), tile.positions.size());
      // Shared corners stay shared: no more vertices than the tile's triangles use.
      std::vector<std::uint32_t> used(tile.indices);
      std::sort(used.begin(), used.end());
      EXPECT_EQ(std::unique(used.begin(), used.end()) - used.begin(),
                std::ptrdiff_t(tile.positions.size()));
      const Vec3 c0 = (tile.positions[tile.indices[0]] + tile.positions[tile.indices[1]] +
                       tile.positions[tile.indices[2]]) /
                      3.f;
      const std::array<long, 2> cell{long(std::floor(c0.x / size)), long(std::floor(c0.z / size))};
      EXPECT_EQ(std::count(seen.begin(), seen.end(), cell), 0) << "two tiles on one square";
      seen.push_back(cell);
      for (const Triangle& t : trianglesOf(tile)) {
        const float cx = (t[0][0] + t[1][0] + t[2][0]) / 3.f,
                    cz = (t[0][2] + t[1][2] + t[2][2]) / 3.f;
        EXPECT_EQ(long(std::floor(cx / size)), cell[0]);
        EXPECT_EQ(long(std::floor(cz / size)), cell[1]);
        all.push_back(t);
      }
    }
    std::vector<Triangle> expected = trianglesOf(whole);
    std::sort(expected.begin(), expected.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, expected);
  }
  // Tiles are squares of the world's grid, not of the mesh: one round each quarter here.
  EXPECT_EQ(splitIntoTiles(whole, 1000.f).size(), 4u);
  EXPECT_GT(splitIntoTiles(whole, 25.f).size(), 30u);
}

TEST(MeshTiles, NoSizeGivesTheWholeMeshAndNoMeshNoTiles) {
  const engine::MeshData whole = groundLike();
  const std::vector<engine::MeshData> one = splitIntoTiles(whole, 0.f);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].indices, whole.indices);
  EXPECT_TRUE(splitIntoTiles(engine::MeshData{}, 50.f).empty());
}

}  // namespace
}  // namespace content
