/*
 * Overrides three passes of Bullet's step so that held bodies skip prediction and integration, and
 * skip the bounds update when their bounds were just set by hand. The list of movers is cached, so
 * `objectsChanged` must be called whenever objects come or go, before the next `updateAabbs` reads
 * it.
 */
#include "engine/physics/detail/step_world.h"

#include <algorithm>

namespace engine::physics_impl {

StepWorld::StepWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                     btConstraintSolver* solver, btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {}

// The entry lasts until the end of the next `updateAabbs`, which compares it by address and then
// clears the list.
void StepWorld::boundsSet(const btRigidBody& body) {
  fresh_.push_back(&body);
}

// Nothing can move it this step: the prediction Bullet would add to its bounds is the
// pose it has.
bool StepWorld::held(const btRigidBody& body) {
  // Both halves matter: zero factor and inverse inertia stop forces from adding speed, and zero
  // velocities mean none is left over.
  return body.getLinearFactor().isZero() && body.getInvInertiaDiagLocal().isZero() &&
         body.getLinearVelocity().isZero() && body.getAngularVelocity().isZero();
}

void StepWorld::updateAabbs() {
  if (moversDirty_) {
    moversDirty_ = false;
    movers_.clear();
    for (int i = 0; i < m_collisionObjects.size(); ++i)
      if (canMove(*m_collisionObjects[i])) movers_.push_back(m_collisionObjects[i]);
  }
  for (btCollisionObject* object : movers_) {
    if (!object->isActive()) continue;
    const btRigidBody* body = btRigidBody::upcast(object);
    if (body && held(*body) && std::find(fresh_.begin(), fresh_.end(), body) != fresh_.end())
      continue;
    updateSingleAabb(object);
  }
  fresh_.clear();
}

// Bullet's own pass, less the held bodies.
void StepWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isStaticOrKinematicObject() || held(*body)) continue;
    body->applyDamping(timeStep);
    body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
  }
}

void StepWorld::integrateTransforms(btScalar timeStep) {
  // Bullet's extra pass for speculative contacts is not used here.
  btAssert(!m_applySpeculativeContactRestitution);
  integrated_.clear();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
    if (!held(*m_nonStaticRigidBodies[i])) integrated_.push_back(m_nonStaticRigidBodies[i]);
  if (!integrated_.empty())
    integrateTransformsInternal(integrated_.data(), static_cast<int>(integrated_.size()), timeStep);
}

}  // namespace engine::physics_impl
