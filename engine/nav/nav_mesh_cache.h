// The last nav mesh built in this process, handed out again for the same surfaces and
// settings: a race scene loaded again (a restart, the next race on the same track)
// would otherwise spend tens of milliseconds of its first fixed step building the very
// same mesh. Internal to engine/nav, like the build itself.
#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <string>

#include "engine/nav/nav_mesh_build.h"

namespace engine {

struct SharedNavMesh {
  std::shared_ptr<dtNavMesh> mesh;  // null when the build failed
  std::string error;
  int polygons = 0;
};

// Detour's mesh is read-only once built (queries and crowds keep their own state), so
// every world may share one. Only one is kept, so memory stays that of one track.
SharedNavMesh navMeshFor(const NavGeometry& geometry, const NavSettings& settings);

}  // namespace engine
