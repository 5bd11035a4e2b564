// Cuts a large world-space mesh (the ground round a track) into square tiles on the x-z
// plane. Drawn as one mesh, the ground is never dropped by the view's culling, however
// little of it is on screen; drawn in tiles, only the tiles in view are.
#pragma once

#include <vector>

#include "engine/core/mesh_data.h"

namespace content {

// Each triangle goes whole, unchanged and in its order, to the tile that holds its
// centre's x and z; a vertex shared within a tile stays shared. Tiles come row by row
// (z, then x); empty ones are left out. A tile size of 0 or less gives the mesh whole.
std::vector<engine::MeshData> splitIntoTiles(const engine::MeshData& mesh, float tileSize);

}  // namespace content
