#include "engine/nav/nav_mesh_cache.h"

#include <mutex>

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

}  // namespace

SharedNavMesh navMeshFor(const NavGeometry& geometry, const NavSettings& settings) {
  LastBuild& l = last();
  std::lock_guard<std::mutex> hold(l.lock);
  if (l.made && sameBuild(l.settings, settings) && sameGeometry(l.geometry, geometry))
    return l.result;
  // The old mesh goes first, so that two are never held at once.
  l.made = false;
  l.result = {};
  NavMeshBuild built = buildNavMesh(geometry, settings);
  l.result.mesh = std::shared_ptr<dtNavMesh>(std::move(built.mesh));
  l.result.error = std::move(built.error);
  l.result.polygons = built.polygons;
  l.geometry = geometry;
  l.settings = settings;
  l.made = true;
  return l.result;
}

}  // namespace engine
