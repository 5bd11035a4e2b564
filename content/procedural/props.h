// Race-course props as plain meshes with vertex colours: course buoys, rocks, the jump
// ramp and the finish gantry. Low polygon counts for software rendering.
#pragma once

#include <cstdint>

#include "content/procedural/colour.h"
#include "engine/core/mesh_data.h"

namespace content {

// A striped marker buoy, origin at the waterline; about 1.2 m tall above it.
engine::MeshData buoyMesh(Rgba band = hex(0xE5262E), Rgba between = hex(0xF4F4F4));

// The buoy's collision shape: an upright prism a little wider than the buoy, from well under
// the water to its top, flat-topped and straight-sided, so a hull that runs into it is
// pushed aside, never lifted onto a rounded top where it would sit with its stern in the
// water and nothing under the bow.
engine::MeshData buoyColliderMesh();

// The buoy as seen from far off: the same outline in a fifth of the triangles.
engine::MeshData distantBuoyMesh(Rgba band = hex(0xE5262E), Rgba between = hex(0xF4F4F4));

// A weathered boulder of about `radius` metres, shaped by `seed`; origin at its base.
// One subdivision less is the same boulder from far off, in a quarter of the triangles.
engine::MeshData rockMesh(std::uint32_t seed, float radius = 1.5f, int subdivisions = 2);

// A jump ramp rising towards +z: `width` across, `length` long, `height` at its lip.
// Origin at the middle of its leading (low) edge; the slope is tagged "ramp" by the scene.
engine::MeshData rampMesh(float width = 4.f, float length = 6.f, float height = 1.4f);

// The finish gantry over a course `span` metres wide: posts and beam (vertex colours)
// and the banner (sampling finishBannerImage), both with the origin on the water under
// the middle of the span, the banner facing both ways along z.
struct GantryModel {
  engine::MeshData frame;
  engine::MeshData banner;
};
GantryModel finishGantry(float span = 16.f);

}  // namespace content
