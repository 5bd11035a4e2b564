// Building a rigid body's Bullet side: its compound of colliders, mass properties, freeze
// flags, sleeping and the centre-of-mass offset between the object and the body.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_impl {
namespace {

constexpr float kMinMass = 1e-4f;
const Quat kNoTurn{1.f, 0.f, 0.f, 0.f};

// Box inertia of the compound's bounds about the body origin (the centre of mass).
Vec3 compoundInertia(const btCompoundShape& compound, float mass) {
  if (compound.getNumChildShapes() == 0) return Vec3(0.1f * mass);  // a 0.5 m ball
  btVector3 lo, hi;
  compound.getAabb(btTransform::getIdentity(), lo, hi);
  const Vec3 half = toVec(hi - lo) * 0.5f;
  const Vec3 mid = toVec(hi + lo) * 0.5f;
  const Vec3 h2 = half * half;
  const Vec3 m2 = mid * mid;
  return Vec3(mass / 3.f * (h2.y + h2.z) + mass * (m2.y + m2.z),
              mass / 3.f * (h2.x + h2.z) + mass * (m2.x + m2.z),
              mass / 3.f * (h2.x + h2.y) + mass * (m2.x + m2.y));
}

Vec3 linearFactor(Freeze f) {
  return {any(f & Freeze::PositionX) ? 0.f : 1.f, any(f & Freeze::PositionY) ? 0.f : 1.f,
          any(f & Freeze::PositionZ) ? 0.f : 1.f};
}

Vec3 rotationFactor(Freeze f) {
  return {any(f & Freeze::RotationX) ? 0.f : 1.f, any(f & Freeze::RotationY) ? 0.f : 1.f,
          any(f & Freeze::RotationZ) ? 0.f : 1.f};
}

float averageOf(const std::vector<ColliderProxy*>& kids, float (Collider::*get)() const,
                float fallback) {
  if (kids.empty()) return fallback;
  float sum = 0.f;
  for (const ColliderProxy* cp : kids) sum += (cp->collider->*get)();
  return sum / static_cast<float>(kids.size());
}

}  // namespace

Pose World::childPose(const BodyProxy& b, const ColliderProxy& cp) const {
  return Pose{-b.appliedCenter, kNoTurn} * cp.localPose * Pose{cp.offset, kNoTurn};
}

Pose World::objectPoseFromBody(const BodyProxy& b) const {
  return toPose(b.rigid->getWorldTransform()) * Pose{-b.appliedCenter, kNoTurn};
}

void World::buildCompound(BodyProxy& b) {
  b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
  const GameObject& bodyObject = b.body->gameObject();
  const Pose toBodyObject = b.objectPose.inverse();
  for (size_t i = 0; i < b.children.size(); ++i) {
    ColliderProxy& cp = *b.children[i];
    const GameObject& own = cp.collider->gameObject();
    cp.localPose = &own == &bodyObject ? Pose{} : toBodyObject * objectPose(own);
    cp.childIndex = static_cast<int>(i);
    b.compound->addChildShape(toBt(childPose(b, cp)), cp.shape.shape.get());
  }
}

// A body is rebuilt whole when its colliders or its kind change: out of the world, new
// compound and mass, back in with its velocities; joints re-form later in the flush.
void World::rebuildBody(BodyProxy& b) {
  Rigidbody& rb = *b.body;
  detachJoints(b);
  Vec3 velocity = rb.velocity_, spin = rb.angularVelocity_;
  if (b.rigid) {
    velocity = toVec(b.rigid->getLinearVelocity());
    spin = toVec(b.rigid->getAngularVelocity());
  }
  if (b.inWorld) {
    bullet_->removeRigidBody(b.rigid.get());
    clearance_.forget(b.rigid.get());
  }
  b.inWorld = false;

  const GameObject& object = rb.gameObject();
  b.objectPose = objectPose(object);
  b.appliedCenter = rb.centerOfMass_ * object.transform().lossyScale();
  buildCompound(b);
  makeRigidBody(b);
  bullet_->addRigidBody(b.rigid.get());
  b.inWorld = true;
  b.dirty = false;
  applyGravityFlag(b);
  applyActivation(b);
  applyFreeze(b);
  if (rb.kinematic_) return;
  b.rigid->setLinearVelocity(toBt(velocity));
  b.rigid->setAngularVelocity(toBt(spin));
  applyFreeze(b);  // filters the velocities just set
  configureCcd(b);
}

void World::makeRigidBody(BodyProxy& b) {
  const Rigidbody& rb = *b.body;
  const bool kinematic = rb.kinematic_;
  const float mass = kinematic ? 0.f : std::max(rb.mass_, kMinMass);
  b.inertia = kinematic ? Vec3(0.f) : compoundInertia(*b.compound, mass);
  const btTransform start = toBt(b.objectPose * Pose{b.appliedCenter, kNoTurn});
  btRigidBody::btRigidBodyConstructionInfo info(mass, kinematic ? b.motion.get() : nullptr,
                                                b.compound.get(), toBt(b.inertia));
  info.m_startWorldTransform = start;
  info.m_friction = averageOf(b.children, &Collider::friction, 0.6f);
  info.m_restitution = averageOf(b.children, &Collider::bounciness, 0.f);
  b.motion->pose = start;
  b.rigid = std::make_unique<btRigidBody>(info);
  b.handle = {kinematic ? Kind::KinematicBody : Kind::DynamicBody, &b, nullptr};
  b.rigid->setUserPointer(&b.handle);
  // No gyroscopic term: it fights the frozen axes and a craft does not need it.
  b.rigid->setFlags(0);
  if (kinematic)
    b.rigid->setCollisionFlags(b.rigid->getCollisionFlags() |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
}

// Fast craft against thin banks: sweep a sphere whenever a step moves the body more
// than half its smallest extent.
void World::configureCcd(BodyProxy& b) {
  if (b.children.empty()) return;
  btVector3 lo, hi;
  b.compound->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 size = hi - lo;
  const float smallest = size[size.minAxis()];
  b.rigid->setCcdMotionThreshold(smallest * 0.5f);
  b.rigid->setCcdSweptSphereRadius(smallest * 0.4f);
}

void World::applyFreeze(BodyProxy& b) {
  if (!b.rigid || b.body->kinematic_) return;
  btRigidBody& r = *b.rigid;
  const Freeze f = b.body->constraints_;
  const Vec3 lin = linearFactor(f);
  r.setLinearFactor(toBt(lin));
  // Rotations freeze about the body's own axes: no inverse inertia about a frozen axis,
  // and no spin about it either.
  const Vec3 rot = rotationFactor(f);
  const Vec3 inv(b.inertia.x > 0.f ? rot.x / b.inertia.x : 0.f,
                 b.inertia.y > 0.f ? rot.y / b.inertia.y : 0.f,
                 b.inertia.z > 0.f ? rot.z / b.inertia.z : 0.f);
  r.setInvInertiaDiagLocal(toBt(inv));
  r.updateInertiaTensor();
  r.setLinearVelocity(toBt(toVec(r.getLinearVelocity()) * lin));
  const Quat q = toQuat(r.getOrientation());
  const Vec3 localSpin = glm::inverse(q) * toVec(r.getAngularVelocity());
  r.setAngularVelocity(toBt(q * (localSpin * rot)));
}

void World::applyGravityFlag(BodyProxy& b) {
  if (!b.rigid) return;
  if (b.body->useGravity_ && !b.body->kinematic_) {
    b.rigid->setFlags(b.rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b.rigid->setGravity(bullet_->getGravity());
  } else {
    b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.rigid->setGravity(btVector3(0.f, 0.f, 0.f));
  }
}

void World::applyActivation(BodyProxy& b) {
  if (!b.rigid) return;
  // A kinematic body with no collider on (a held ragdoll limb) touches nothing: leave it
  // out of the bounds and island passes until a collider or the dynamics come back, which
  // rebuild it.
  if (b.body->kinematic_ && b.children.empty() && b.wheelCount == 0) {
    b.rigid->forceActivationState(DISABLE_SIMULATION);
    return;
  }
  const bool keepActive = b.body->kinematic_ || b.wheelCount > 0 || !b.body->sleepAllowed_;
  if (keepActive) {
    b.rigid->forceActivationState(DISABLE_DEACTIVATION);
  } else if (b.rigid->getActivationState() == DISABLE_DEACTIVATION) {
    b.rigid->forceActivationState(ACTIVE_TAG);
    b.rigid->setDeactivationTime(0.f);
  }
}

// Moving the centre of mass keeps the object where it is: the compound shifts inside
// the body and the body shifts in the world.
void World::updateCenterOfMass(BodyProxy& b) {
  if (!b.rigid || b.dirty) return;
  const Rigidbody& rb = *b.body;
  const Vec3 next = rb.centerOfMass_ * rb.gameObject().transform().lossyScale();
  if (next == b.appliedCenter) return;
  btRigidBody& r = *b.rigid;
  const Pose object = objectPoseFromBody(b);
  const btVector3 nextWorld = toBt(object.apply(next));
  const btVector3 velocity = r.getVelocityInLocalPoint(nextWorld - r.getCenterOfMassPosition());
  b.appliedCenter = next;
  for (ColliderProxy* cp : b.children)
    b.compound->updateChildTransform(cp->childIndex, toBt(childPose(b, *cp)), false);
  b.compound->recalculateLocalAabb();
  if (!rb.kinematic_) {
    const float mass = std::max(rb.mass_, kMinMass);
    b.inertia = compoundInertia(*b.compound, mass);
    r.setMassProps(mass, toBt(b.inertia));
    applyFreeze(b);
  }
  const btTransform t = toBt(object * Pose{next, kNoTurn});
  r.setCenterOfMassTransform(t);
  b.motion->pose = t;
  r.setLinearVelocity(velocity);
  applyFreeze(b);
  bullet_->updateSingleAabb(&r);
  detachJoints(b);
}

void World::teleport(BodyProxy& b, const Pose& pose) {
  const btTransform t = toBt(pose * Pose{b.appliedCenter, kNoTurn});
  const btVector3 moved = t.getOrigin() - b.rigid->getWorldTransform().getOrigin();
  b.rigid->setWorldTransform(t);
  b.rigid->setInterpolationWorldTransform(t);
  b.motion->pose = t;
  b.rigid->activate(true);
  // A body with no collider on (a held ragdoll limb) has nothing to find in the
  // broadphase; it is rebuilt, bounds and all, when one comes on.
  if (!b.children.empty()) refreshBounds(*b.rigid, moved);
  b.objectPose = pose;
}

// A body moved by hand every step (a rider's body following its crowd agent) would leave
// its broadphase leaf every step, and every refit searches both trees for new pairs. So
// when it does leave, the leaf is stretched along the way it moved to hold the next few
// steps of the same motion. Queries made between here and the step (the wheels' rays) see
// the body where it now is: its leaf holds it.
void World::refreshBounds(btRigidBody& rigid, const btVector3& moved) {
  btVector3 lo, hi;
  rigid.getCollisionShape()->getAabb(rigid.getWorldTransform(), lo, hi);
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                            gContactBreakingThreshold);
  lo -= threshold;
  hi += threshold;
  auto* proxy = static_cast<btDbvtProxy*>(rigid.getBroadphaseHandle());
  if (!proxy) return;
  const bool held = proxy->leaf->volume.Contain(btDbvtVolume::FromMM(lo, hi));
  // A jump further than the body is long is a warp, not a motion to carry on.
  if (!held && moved.length2() <= (hi - lo).length2()) {
    const btVector3 ahead = moved * kStretchSteps;
    lo.setMin(lo + ahead);
    hi.setMax(hi + ahead);
  }
  broadphase_->setAabb(proxy, lo, hi, dispatcher_.get());
  bullet_->boundsSet(rigid);
}

}  // namespace engine::physics_impl
