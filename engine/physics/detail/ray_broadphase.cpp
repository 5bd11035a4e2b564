/*
 * Sorts the world's collision objects into three groups and walks them for each ray. Objects that
 * can move and statics with very large bounds sit in plain lists, and the other statics go into a
 * tree. The lists hold borrowed proxies and the tree holds copies of the bounds, so `changed` must
 * be called when objects come, go or a static one moves; the next ray then rebuilds everything
 * before it looks at any proxy.
 */
#include "engine/physics/detail/ray_broadphase.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/physics/detail/step_world.h"

namespace engine::physics_impl {
namespace {

// The cast holds only for proxies made by Bullet's `btDbvtBroadphase`, so the world must use that
// broadphase.
const btDbvtVolume& leafOf(const btBroadphaseProxy* proxy) {
  return static_cast<const btDbvtProxy*>(proxy)->leaf->volume;
}

// The slab test Bullet's walk makes of each node, with the same numbers.
bool crosses(const btDbvtVolume& volume, const btVector3& from, btBroadphaseRayCallback& ray) {
  const btVector3 bounds[2] = {volume.Mins(), volume.Maxs()};
  btScalar tmin = 1.f;
  return btRayAabb2(from, ray.m_rayDirectionInverse, ray.m_signs, bounds, tmin, 0.f,
                    ray.m_lambda_max);
}

float footprint(const btDbvtVolume& v) {
  const btVector3 size = v.Maxs() - v.Mins();
  return size.x() * size.z();
}

}  // namespace

void RayBroadphase::rebuild(const btCollisionWorld& world) {
  dirty_ = false;
  statics_.clear();
  huge_.clear();
  moving_.clear();
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  std::vector<btBroadphaseProxy*> still;
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  for (int i = 0; i < objects.size(); ++i) {
    btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle();
    if (!proxy) continue;
    if (canMove(*objects[i])) {
      moving_.push_back(proxy);
      continue;
    }
    lo.setMin(leafOf(proxy).Mins());
    hi.setMax(leafOf(proxy).Maxs());
    still.push_back(proxy);
  }
  // With no statics, `lo` and `hi` are still inside out, hence the zero. If all statics together
  // cover 400 by 300, the limit is 0.25 * 120000 = 30000, so one covering 200 by 200 goes to
  // `huge_`.
  const float whole = still.empty() ? 0.f : footprint(btDbvtVolume::FromMM(lo, hi));
  for (btBroadphaseProxy* proxy : still) {
    if (footprint(leafOf(proxy)) >= kHugeShare * whole)
      huge_.push_back(proxy);
    else
      statics_.insert(leafOf(proxy), proxy);
  }
  // Split top down to the last few leaves: Bullet's bottom-up pass below its default of
  // 128 leaves searches every pair of nodes for each merge.
  statics_.optimizeTopDown(kBottomUpLeaves);
}

void RayBroadphase::rayTest(const btCollisionWorld& world, const btVector3& from,
                            btBroadphaseRayCallback& query) {
  if (dirty_) rebuild(world);
  for (btBroadphaseProxy* proxy : huge_)
    if (crosses(leafOf(proxy), from, query)) query.process(proxy);
  for (btBroadphaseProxy* proxy : moving_)
    if (crosses(leafOf(proxy), from, query)) query.process(proxy);
  if (!statics_.m_root) return;
  // The stack is a member so its memory is reused between rays. `query.process` must therefore not
  // cast another ray through this same object, which would clear the stack in mid-walk.
  stack_.clear();
  stack_.push_back(statics_.m_root);
  while (!stack_.empty()) {
    const btDbvtNode* node = stack_.back();
    stack_.pop_back();
    if (!crosses(node->volume, from, query)) continue;
    if (node->isinternal()) {
      stack_.push_back(node->childs[0]);
      stack_.push_back(node->childs[1]);
    } else {
      query.process(static_cast<btBroadphaseProxy*>(node->data));
    }
  }
}

}  // namespace engine::physics_impl
