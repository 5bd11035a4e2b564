#include "content/procedural/rider_rig.h"

#include "engine/core/scene.h"

namespace content {

RiderRig buildRiderRig(engine::Scene& scene, engine::GameObject* parent) {
  RiderRig rig;
  rig.root = &scene.createObject("Rider", parent);
  // riderLimbs() lists every parent before its children.
  for (const LimbSpec& spec : riderLimbs()) {
    const bool top = spec.role == Limb::Pelvis;
    engine::GameObject* up = top ? rig.root : rig[spec.parent];
    engine::GameObject& limb = scene.createObject(std::string(spec.name), up);
    const engine::Vec3 parentJoint = top ? engine::Vec3(0.f) : riderLimb(spec.parent).joint;
    limb.transform().setLocalPosition(spec.joint - parentJoint);
    rig.limbs[std::size_t(spec.role)] = &limb;
  }
  return rig;
}

}  // namespace content
