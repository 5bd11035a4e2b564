// The garages' showroom: a tiled floor, a low turntable the model stands on and a ring
// of wall panels with light strips, all vertex-coloured and low in triangles.
#pragma once

#include "engine/core/mesh_data.h"

namespace content {

inline constexpr float kTurntableRadius = 2.4f;
inline constexpr float kTurntableHeight = 0.22f;  // the model stands this high on the floor

// A square floor of `halfSize` metres each way from its centre, top at y = 0.
engine::MeshData showroomFloor(float halfSize = 16.f);
// The turntable: a dark drum with a lit rim, origin at the middle of its base.
engine::MeshData turntableMesh();
// A ring of wall panels round the turntable, `radius` out, lit strips facing in.
engine::MeshData showroomWall(float radius = 11.f);

}  // namespace content
