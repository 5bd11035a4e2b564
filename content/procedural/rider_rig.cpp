/*
 * Creates one scene object per limb in table order, hanging each from its already created parent
 * and recording it by Limb.
 */
#include "content/procedural/rider_rig.h"

#include "engine/core/scene.h"

namespace content {

RiderRig buildRiderRig(engine::Scene& scene, engine::GameObject* parent) {
  RiderRig rig;
  rig.root = &scene.createObject("Rider", parent);
  // riderLimbs() lists every parent before its children.
  for (const LimbInfo& info : riderLimbs()) {
    const bool top = info.role == Limb::Pelvis;
    engine::GameObject* up = top ? rig.root : rig[info.parent];
    engine::GameObject& limb = scene.createObject(std::string(info.name), up);
    // Plain subtraction gives the local offset because no limb is rotated at rest; the pelvis
    // measures from the root's origin.
    const engine::Vec3 parentJoint = top ? engine::Vec3(0.f) : riderLimb(info.parent).joint;
    limb.transform().setLocalPosition(info.joint - parentJoint);
    rig.limbs[std::size_t(info.role)] = &limb;
  }
  return rig;
}

}  // namespace content
