// Walkable water of a track as plain triangles in the object's local space. The scene's
// NavWorld builds its nav mesh from every enabled NavSurface on an active object; banks
// and islands are simply not part of any surface.
#pragma once

#include "engine/core/component.h"
#include "engine/core/mesh_data.h"

namespace engine {

class NavSurface : public ComponentOf<NavSurface> {
 public:
  // Either winding counts: a surface is walkable from above whichever way it was wound.
  MeshData mesh;
};

}  // namespace engine
