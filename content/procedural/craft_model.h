// The player's and the opponents' craft as plain meshes: a sleek personal water craft
// hull with a pointed bow and a flat planing bottom, its seat, the steering bar (its
// own object, turned by the driving model) and the brake-light quads, plus the points
// the scene builder needs: wheel positions hidden in the hull, the rider's mount, the
// grips and foot rests for the rider's limb targets.
#pragma once

#include <array>

#include "engine/core/mesh_data.h"

namespace content {

// Where things sit in the craft frame: origin on the flat bottom under the middle of
// the hull, y up, z to the bow.
struct CraftLayout {
  engine::Vec3 handlebarPivot;  // the steering bar's object goes here
  std::array<engine::Vec3, 2> brakeLightPositions;
  // The two physics wheels, both on the centre line inside the hull.
  engine::Vec3 frontWheel, backWheel;
  float wheelRadius;
  engine::Vec3 riderMount;                // where the rider sits (the rider's origin)
  std::array<engine::Vec3, 2> grips;      // left, right: where the hands hold the bar
  std::array<engine::Vec3, 2> footRests;  // left, right: where the feet stand
  engine::Vec3 bowTip;                    // front of the hull, for the impact ray
};

struct CraftModel {
  // In the craft frame. The hull samples the paint texture (see craftPaintTexture); the
  // other parts carry vertex colours.
  engine::MeshData hull;
  engine::MeshData seat;
  // Origin at the steering pivot; turn its object about its local y axis to steer.
  engine::MeshData handlebar;
  // One small quad facing backwards (-z), origin at its centre; one object per light.
  engine::MeshData brakeLight;
  CraftLayout layout;
};

inline constexpr float kCraftLength = 2.6f;
inline constexpr float kCraftWidth = 1.0f;

const CraftLayout& craftLayout();
// The distant model has the same lines and paint with fewer sections and sides: for a
// craft far enough that its hull is a few dozen pixels long.
CraftModel buildCraftModel(bool distant = false);

}  // namespace content
