// Shore scenery as plain low-poly meshes with vertex colours: palms and pines, a few
// houses, a boathouse and a pier. Each takes a seed so a shore can vary its copies.
#pragma once

#include <cstdint>

#include "content/procedural/colour.h"
#include "engine/core/mesh_data.h"

namespace content {

// Origins at the foot of each model on the ground (or the water for the pier).
// `distant`: the same tree in fewer triangles, for far off.
engine::MeshData palmTree(std::uint32_t seed, bool distant = false);
// `distant`: the same tree with fewer sides, for far off.
engine::MeshData pineTree(std::uint32_t seed, bool distant = false);
// A small house; the seed picks the wall and roof colours and the size.
engine::MeshData houseMesh(std::uint32_t seed);
// A boathouse on posts, its open side facing +z (the water).
engine::MeshData boathouseMesh();
// A plank pier running `length` metres along +z from the shore.
engine::MeshData pierMesh(float length = 12.f);
// A lamp post on the bank, its arm reaching out over +z (the water); the lantern apart, so
// at night it can be drawn unlit and glow.
engine::MeshData lampPost();
engine::MeshData lampLantern();
// The glowing cap a buoy carries at night, in a light tint of its band.
engine::MeshData buoyLamp(Rgba band);

}  // namespace content
