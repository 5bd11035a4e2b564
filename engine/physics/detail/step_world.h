// Bullet's dynamics world with one pass of its step made cheaper. Before finding pairs,
// Bullet works out the bounds of every active object again, and walks every collision
// object to find them. Here only the objects that can move are walked, in Bullet's order,
// and a body whose bounds a hand-made move set this very step, and which cannot move in
// the step (every axis frozen, at rest: a rider's body following its agent), keeps them.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::physics_impl {

// Whether anything may move the object: Bullet marks a kinematic body static as well.
inline bool canMove(const btCollisionObject& object) {
  return !object.isStaticObject() || object.isKinematicObject();
}

class StepWorld : public btDiscreteDynamicsWorld {
 public:
  StepWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
            btCollisionConfiguration* config);

  // Objects came or went: the list of those that can move is made again.
  void objectsChanged() { moversDirty_ = true; }
  // `body` got its bounds for this step from a hand-made move.
  void boundsSet(const btRigidBody& body);
  void updateAabbs() override;

 private:
  static bool held(const btRigidBody& body);

  std::vector<btCollisionObject*> movers_;
  std::vector<const btRigidBody*> fresh_;  // bounds set for the coming step
  bool moversDirty_ = true;
};

}  // namespace engine::physics_impl
