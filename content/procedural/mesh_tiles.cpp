/*
 * Sorts a mesh's triangles into square tiles by their centres and builds each tile as a mesh of
 * its own. The tiles sit in a map sorted by row and then column, which fixes the output order.
 * Each tile keeps a table from source index to its own index, so a vertex on a border is copied
 * once into each tile that uses it.
 */
#include "content/procedural/mesh_tiles.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

namespace content {
namespace {

struct Tile {
  engine::MeshData mesh;
  std::unordered_map<std::uint32_t, std::uint32_t> vertexOf;  // whole mesh's index → tile's

  std::uint32_t vertex(const engine::MeshData& from, std::uint32_t i) {
    // The new index is the vertex count before the push below, so the entry is right only if a
    // position follows each insertion.
    const auto [it, added] = vertexOf.try_emplace(i, std::uint32_t(mesh.positions.size()));
    if (!added) return it->second;
    mesh.positions.push_back(from.positions[i]);
    if (!from.normals.empty()) mesh.normals.push_back(from.normals[i]);
    if (!from.uvs.empty()) mesh.uvs.push_back(from.uvs[i]);
    if (!from.colors.empty()) mesh.colors.push_back(from.colors[i]);
    return it->second;
  }
};

}  // namespace

std::vector<engine::MeshData> splitIntoTiles(const engine::MeshData& mesh, float tileSize) {
  if (mesh.empty()) return {};
  if (!(tileSize > 0.f)) return {mesh};
  std::map<std::pair<long, long>, Tile> tiles;  // by (row, column)
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t* corner = &mesh.indices[t];
    const engine::Vec3 centre =
        (mesh.positions[corner[0]] + mesh.positions[corner[1]] + mesh.positions[corner[2]]) / 3.f;
    // Floor, not a plain cast: with tiles of 10, x = -5 goes to column -1, where truncation would
    // put it in column 0 with x = 5.
    Tile& tile =
        tiles[{long(std::floor(centre.z / tileSize)), long(std::floor(centre.x / tileSize))}];
    for (int k = 0; k < 3; ++k) tile.mesh.indices.push_back(tile.vertex(mesh, corner[k]));
  }
  std::vector<engine::MeshData> out;
  out.reserve(tiles.size());
  for (auto& [key, tile] : tiles) out.push_back(std::move(tile.mesh));
  return out;
}

}  // namespace content
