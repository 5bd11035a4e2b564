#include "engine/nav/nav_mesh_cache.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/core/disk_cache.h"

namespace engine {
namespace {

// What the build reads of the settings; the rest (search box, crowd size) is the world's.
bool sameBuild(const NavSettings& a, const NavSettings& b) {
  return a.agentRadius == b.agentRadius && a.agentHeight == b.agentHeight &&
         a.maxClimb == b.maxClimb && a.maxSlope == b.maxSlope && a.cellSize == b.cellSize &&
         a.cellHeight == b.cellHeight;
}

bool sameGeometry(const NavGeometry& a, const NavGeometry& b) {
  return a.indices == b.indices && a.vertices == b.vertices;
}

struct LastBuild {
  std::mutex lock;
  bool made = false;
  NavGeometry geometry;
  NavSettings settings;
  SharedNavMesh result;
};

LastBuild& last() {
  static LastBuild kept;
  return kept;
}

// The disk cache's key: the surfaces, what the build reads of the settings, and Detour's
// version of its tile data (kFormat changes with this file's payload or the pipeline).
std::uint64_t keyOf(const NavGeometry& g, const NavSettings& s) {
  constexpr std::uint64_t kFormat = 1;
  const float build[] = {s.agentRadius, s.agentHeight, s.maxClimb,
                         s.maxSlope,    s.cellSize,    s.cellHeight};
  std::uint64_t h = hashBytes(build, sizeof build, kFormat * 1000 + DT_NAVMESH_VERSION);
  h = hashBytes(g.vertices.data(), g.vertices.size() * sizeof(Vec3), h);
  return hashBytes(g.indices.data(), g.indices.size() * sizeof(int), h);
}

std::filesystem::path fileOf(std::uint64_t key) {
  const std::filesystem::path folder = diskCacheFolder();
  if (folder.empty()) return {};
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(key));
  return folder / "nav" / name;
}

// The first build of a process reads the mesh Detour made last time, if it is there.
NavMeshBuild buildOrRead(const NavGeometry& geometry, const NavSettings& settings) {
  const std::uint64_t key = keyOf(geometry, settings);
  const std::filesystem::path file = fileOf(key);
  if (!file.empty()) {
    if (const auto kept = readCacheFile(file, key); kept && kept->size() > sizeof(std::int64_t)) {
      std::int64_t polygons = 0;
      std::memcpy(&polygons, kept->data(), sizeof polygons);
      NavMeshBuild out;
      out.mesh = navMeshFromData(std::string_view(*kept).substr(sizeof polygons));
      out.polygons = int(polygons);
      if (out.mesh) return out;
    }
  }
  NavMeshBuild built = buildNavMesh(geometry, settings);
  if (!file.empty() && built.mesh) {
    const std::int64_t polygons = built.polygons;
    std::string payload(reinterpret_cast<const char*>(&polygons), sizeof polygons);
    payload += built.data;
    writeCacheFile(file, key, payload);
  }
  return built;
}

}  // namespace

SharedNavMesh navMeshFor(const NavGeometry& geometry, const NavSettings& settings) {
  LastBuild& l = last();
  std::lock_guard<std::mutex> hold(l.lock);
  if (l.made && sameBuild(l.settings, settings) && sameGeometry(l.geometry, geometry))
    return l.result;
  // The old mesh goes first, so that two are never held at once.
  l.made = false;
  l.result = {};
  NavMeshBuild built = buildOrRead(geometry, settings);
  l.result.mesh = std::shared_ptr<dtNavMesh>(std::move(built.mesh));
  l.result.error = std::move(built.error);
  l.result.polygons = built.polygons;
  l.geometry = geometry;
  l.settings = settings;
  l.made = true;
  return l.result;
}

}  // namespace engine
