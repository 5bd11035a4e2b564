// The nav mesh kept on disk: a mesh read back is Detour's tile to the byte, and a damaged
// or cut file is made again and written anew, never used.
#include <gtest/gtest.h>
#include <unistd.h>

#include <DetourNavMesh.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/disk_cache.h"
#include "engine/nav/nav_mesh_cache.h"
#include "lake_meshes.h"

namespace {

namespace fs = std::filesystem;

// Copies positions as they are, with no object pose applied, and narrows the unsigned indices to
// the int that NavGeometry holds.
engine::NavGeometry geometryOf(const engine::MeshData& mesh) {
  engine::NavGeometry g;
  g.vertices = mesh.positions;
  for (std::uint32_t i : mesh.indices) g.indices.push_back(int(i));
  return g;
}

// Returns the raw bytes of tile 0, so comparing two results compares whole tiles; a missing mesh
// or tile gives an empty string.
std::string tileOf(const engine::SharedNavMesh& built) {
  const dtNavMesh* mesh = built.mesh.get();
  if (!mesh || mesh->getMaxTiles() < 1) return {};
  const dtMeshTile* tile = mesh->getTile(0);
  return tile && tile->data
             ? std::string(reinterpret_cast<const char*>(tile->data), std::size_t(tile->dataSize))
             : std::string();
}

// Binary mode keeps the bytes unchanged; a file that cannot be opened reads as an empty string.
std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(NavMeshDisk, AKeptMeshIsDetoursTileToTheByteAndADamagedOneIsMadeAgain) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path folder =
      fs::temp_directory_path() / ("spindrift-nav-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const fs::path before = engine::diskCacheFolder();
  engine::setDiskCacheFolder(folder);
  const engine::NavGeometry ring = geometryOf(test::ringLake(60.f, 100.f));
  const engine::NavGeometry square = geometryOf(test::squareLake(50.f));
  const engine::NavSettings settings;

  const engine::SharedNavMesh made = engine::navMeshFor(ring, settings);
  ASSERT_TRUE(made.mesh) << made.error;
  ASSERT_FALSE(fs::is_empty(folder / "nav"));
  // Taken before the square is built, while the ring is the only mesh made since the folder was
  // cleared.
  const fs::path file = fs::directory_iterator(folder / "nav")->path();
  const std::string good = readAll(file);

  // Another mesh in between, so the ring is not the one the process keeps.
  ASSERT_TRUE(engine::navMeshFor(square, settings).mesh);
  const engine::SharedNavMesh read = engine::navMeshFor(ring, settings);
  ASSERT_TRUE(read.mesh);
  // A different pointer shows the ring was not simply handed back from memory.
  EXPECT_NE(read.mesh, made.mesh);
  EXPECT_EQ(read.polygons, made.polygons);
  EXPECT_EQ(tileOf(read), tileOf(made));

  // Cut to half, zeroed at full length, and one bit flipped in the last byte, which a length check
  // alone would miss.
  for (const std::string& damaged :
       {good.substr(0, good.size() / 2), std::string(good.size(), '\0'),
        good.substr(0, good.size() - 1) + char(good.back() ^ 1)}) {
    // The temporary stream closes at the end of this statement, so the damage is on disk before
    // the next lookup.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    ASSERT_TRUE(engine::navMeshFor(square, settings).mesh);
    const engine::SharedNavMesh again = engine::navMeshFor(ring, settings);
    ASSERT_TRUE(again.mesh);
    EXPECT_EQ(again.polygons, made.polygons);
    EXPECT_EQ(tileOf(again), tileOf(made));
    EXPECT_EQ(readAll(file), good);
  }
  engine::setDiskCacheFolder(before);
  fs::remove_all(folder);
}

}  // namespace
