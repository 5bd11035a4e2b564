// Small helpers for the track's meshes: appending vertices and triangles wound the way
// the renderer expects (counter-clockwise seen from outside, left-handed axes).
#pragma once

#include <cstdint>

#include "engine/core/mesh_data.h"

namespace content {

std::uint32_t addVertex(engine::MeshData& mesh, const engine::Vec3& position,
                        const engine::Vec3& normal, const engine::Vec2& uv,
                        const engine::Vec4& colour);
// Appends (a, b, c), swapping two corners if needed so that it faces `outward`.
void addTriangle(engine::MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                 const engine::Vec3& outward);
// Appends the quad a-b-c-d (in order round its edge) as two triangles facing `outward`.
void addQuad(engine::MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
             std::uint32_t d, const engine::Vec3& outward);
// Appends `part` to `mesh`.
void appendMesh(engine::MeshData& mesh, const engine::MeshData& part);

}  // namespace content
