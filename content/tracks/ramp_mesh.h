// A jump ramp shaped as a kicker: a run-on that starts almost flat just under the water and
// curves up into a steep lip at `height`, so the craft leaves it pointing up. Its origin is
// the centre of its foot on the water line, rising along local +z, sunk a little below it.
#pragma once

#include <vector>

#include "content/tracks/track_data.h"
#include "engine/core/mesh_data.h"

namespace content {

inline constexpr float kRampSink = 0.6f;       // how far the wedge reaches under the water line
inline constexpr int kRampSlices = 16;         // the curve in this many flat steps
inline constexpr float kRampTileMetres = 2.f;  // the top's texture repeats this often

// Height of the riding surface `z` metres from the foot (clamped to the ramp), and its
// slope there (rise over run). The slope grows evenly along the ramp: from 0.6 of the
// mean at the foot to 1.4 of it at the lip.
float rampSurfaceHeight(const RampData& ramp, float z);
float rampSurfaceSlope(const RampData& ramp, float z);

// The look: the curved top in bands (its uvs run along the ramp, v in metres), the sides
// and the back wall.
engine::MeshData buildRampMesh(const RampData& ramp);
// The collider: one convex slice per flat step of the curve, so the solid follows the
// curve exactly (a convex hull of the whole ramp would flatten it into a straight wedge).
std::vector<engine::MeshData> buildRampColliders(const RampData& ramp);

}  // namespace content
