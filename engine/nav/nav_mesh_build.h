// Recast build of one solo Detour nav mesh from world-space triangles. Internal to
// engine/nav: only its .cpp files include this, so Detour types stay out of the
// headers game code sees.
#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_settings.h"

namespace engine {

struct DetourMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using DetourMeshPtr = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;

// World-space triangles gathered from the scene's surfaces.
struct NavGeometry {
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three per triangle, all in range
};

struct NavMeshBuild {
  DetourMeshPtr mesh;  // null when the build failed
  std::string error;   // the stage that failed
  int polygons = 0;
  std::string data;  // the Detour tile the mesh was made from, for keeping on disk
};

NavMeshBuild buildNavMesh(const NavGeometry& geometry, const NavSettings& settings);
// A mesh made again from a kept tile; null when Detour does not take it.
DetourMeshPtr navMeshFromData(std::string_view data);

}  // namespace engine
