// Procedural shapes for content and tests: a box, a flat grid and a sphere, with normals
// and UVs, wound counter-clockwise seen from outside as the renderer expects.
#pragma once

#include "engine/core/mesh_data.h"

namespace engine {

// A box of `size` centred on the origin; each face maps the whole texture.
MeshData makeBox(const Vec3& size);
// A flat grid in the xz plane facing up, centred on the origin, `cellsX` by `cellsZ`
// cells; UVs run 0..1 across it.
MeshData makeGrid(const Vec2& size, int cellsX, int cellsZ);
// A UV sphere centred on the origin.
MeshData makeSphere(float radius, int rings, int segments);

// Appends triangle (a, b, c), swapping two corners if needed so that it faces `outward`.
void addTriangleFacing(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                       const Vec3& outward);

}  // namespace engine
