// Finds what a ray may hit: every collision object whose broadphase leaf the ray crosses,
// as Bullet's own broadphase ray walk would. Bullet's static tree holds the track's
// banks, water sheet and slab, whose bounds cover the whole course, so every node above
// them covers it too and each ray went down all of those paths. Here the static objects
// get a tree of their own built in one go, with those few huge ones tested apart, and
// whatever can move is tested one by one against its current leaf.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::physics_impl {

class RayBroadphase {
 public:
  RayBroadphase() = default;
  RayBroadphase(const RayBroadphase&) = delete;
  RayBroadphase& operator=(const RayBroadphase&) = delete;

  // Objects came or went, or a static one moved: the lists are made again at the next ray.
  void changed() { dirty_ = true; }
  // Calls `query.process` for each object whose leaf the ray crosses, in no set order.
  void rayTest(const btCollisionWorld& world, const btVector3& from,
               btBroadphaseRayCallback& query);

 private:
  void rebuild(const btCollisionWorld& world);
  // An object's bounds are huge when their footprint is at least this share of all the
  // static objects' footprint.
  static constexpr float kHugeShare = 0.25f;
  static constexpr int kBottomUpLeaves = 4;

  btDbvt statics_;
  std::vector<btBroadphaseProxy*> huge_;
  std::vector<btBroadphaseProxy*> moving_;
  std::vector<const btDbvtNode*> stack_;
  bool dirty_ = true;
};

}  // namespace engine::physics_impl
