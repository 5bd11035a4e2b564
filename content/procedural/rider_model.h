// The rider as a jointed figure: sixteen limbs, each a low-poly mesh whose origin is
// the joint it turns about, posed at rest in the riding pose (seated, hands on the
// bar, feet on the deck). Every limb's rest rotation is identity, so a limb's local
// rotation is exactly its bend away from the riding pose.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/mesh_data.h"

namespace content {

enum class Limb {
  Pelvis,
  Spine,
  Chest,
  Head,
  UpperArmL,
  ForearmL,
  HandL,
  UpperArmR,
  ForearmR,
  HandR,
  ThighL,
  ShinL,
  FootL,
  ThighR,
  ShinR,
  FootR,
};
inline constexpr int kLimbCount = 16;

struct LimbInfo {
  Limb role;
  Limb parent;            // the pelvis names itself: it hangs from the rider's root
  std::string_view name;  // object name
  engine::Vec3 joint;     // joint position in the rider frame, riding pose
  engine::Vec3 end;       // where the bone ends (the next joint), rider frame
  float radius;           // thickness, for ragdoll capsules
};

// Rider frame: origin where the rider sits on the seat (CraftModel::riderMount), y up,
// z forward, x to the rider's right. Indexed by Limb.
const std::array<LimbInfo, kLimbCount>& riderLimbs();
inline const LimbInfo& riderLimb(Limb l) {
  return riderLimbs()[std::size_t(l)];
}

// The mesh of a limb in its own frame (origin at its joint, axes as the rider frame),
// mapped into the outfit atlas (see riderOutfitTexture). The distant mesh has the same
// shapes and atlas with fewer sides: for a rider far enough that a limb is a few pixels.
engine::MeshData riderLimbMesh(Limb limb, bool distant = false);

// Hand and foot targets in the rider frame: where the riding pose puts the grips and
// the feet (left, right).
std::array<engine::Vec3, 2> riderGripTargets();
std::array<engine::Vec3, 2> riderFootTargets();

}  // namespace content
