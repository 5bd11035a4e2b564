// Bullet's dynamics world with the passes of its step that a held body (every axis frozen,
// at rest: a rider's body following its agent) goes through for nothing made cheaper.
// Before finding pairs Bullet works out the bounds of every active object again, walking
// every collision object to find them: here only the objects that can move are walked, in
// Bullet's order, and a held body whose bounds a hand-made move set this very step keeps
// them. A held body is neither predicted nor integrated: nothing can move it, and Bullet
// would only hand back its pose rounded another way.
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
  void predictUnconstraintMotion(btScalar timeStep) override;
  void integrateTransforms(btScalar timeStep) override;

  static bool held(const btRigidBody& body);

 private:
  std::vector<btCollisionObject*> movers_;
  std::vector<const btRigidBody*> fresh_;  // bounds set for the coming step
  std::vector<btRigidBody*> integrated_;   // scratch: the bodies that are not held
  bool moversDirty_ = true;
};

}  // namespace engine::physics_impl
