// A jump ramp: a wedge rising along its local +z from just under the water to `height`,
// its origin at the centre of its foot on the water line, sunk a little below it.
#pragma once

#include "content/tracks/track_data.h"
#include "engine/core/mesh_data.h"

namespace content {

inline constexpr float kRampSink = 0.6f;  // how far the wedge reaches under the water line

engine::MeshData buildRampMesh(const RampData& ramp);

}  // namespace content
