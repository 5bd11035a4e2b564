// Which collision objects the broadphase pairs up: dynamic bodies meet everything,
// triggers meet anything riding on a body, and static, kinematic and character shapes
// leave each other alone. Nothing meets the body it rides on.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/proxies.h"

namespace engine::physics_impl {

bool shouldPair(const Handle& a, const Handle& b);

class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

}  // namespace engine::physics_impl
