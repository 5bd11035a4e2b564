// The world's record of each live physics component and the Bullet objects made for it.
// Components point at their record through a ProxyRef; every collision object carries a
// Handle as its user pointer, which leads back from Bullet to the records.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/detail/bullet_math.h"

namespace engine {
class Collider;
class Joint;
class PhysicsWheel;
class Rigidbody;
}  // namespace engine

namespace engine::physics_impl {

struct BodyProxy;
struct ColliderProxy;

// What a collision object stands for; decides which pairs the broadphase makes.
enum class Kind {
  DynamicBody,
  KinematicBody,
  Static,         // a collider with no body
  StaticTrigger,  // a trigger with no body
  BodyTrigger,    // a trigger riding on a body; kept apart so it never adds mass
  Character,      // a character controller's capsule
};

struct Handle {
  Kind kind = Kind::Static;
  BodyProxy* body = nullptr;          // bodies, and the body a body trigger rides on
  ColliderProxy* collider = nullptr;  // standalone collision objects
};

inline Handle* handleOf(const btCollisionObject* object) {
  return object ? static_cast<Handle*>(object->getUserPointer()) : nullptr;
}
inline bool isTriggerKind(Kind k) {
  return k == Kind::StaticTrigger || k == Kind::BodyTrigger;
}

// A shape built from a ShapeSpec; `keep` holds whatever the shape points into.
struct BuiltShape {
  std::shared_ptr<btCollisionShape> shape;
  std::shared_ptr<void> keep;
};

struct ColliderProxy {
  Collider* collider = nullptr;
  BuiltShape shape;
  Vec3 offset{0.f};  // the shape's centre in its object's space, scale applied
  bool shapeDirty = true;
  BodyProxy* owner = nullptr;  // the body it belongs to (also for triggers)
  bool placed = false;
  // Inside the owner's compound:
  int childIndex = -1;
  Pose localPose;  // collider object relative to the body object, last seen
  // Standalone (static colliders, triggers, character capsules):
  std::unique_ptr<btCollisionObject> object;
  Handle handle;
  Pose worldPose;  // last pose handed to the collision object
  // Its object's transform as of that pose: unchanged, the pose needs no working out.
  bool poseSeen = false;
  std::uint64_t seenVersion = 0;
};

// The body a collider belongs to for the game: a character controller keeps its object's
// body only to stay clear of it.
inline BodyProxy* bodyOf(const ColliderProxy& cp) {
  return cp.handle.kind == Kind::Character && cp.object ? nullptr : cp.owner;
}

// Bullet reads a kinematic body's target pose from its motion state and derives the
// velocity that carries it there over the step.
struct KinematicTarget : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& out) const override { out = pose; }
  void setWorldTransform(const btTransform&) override {}
};

struct BodyProxy {
  Rigidbody* body = nullptr;
  Handle handle;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<KinematicTarget> motion;
  std::unique_ptr<btRigidBody> rigid;
  std::vector<ColliderProxy*> children;  // compound order
  int wheelCount = 0;
  int groundedWheels = 0;  // this step
  bool dirty = true;
  bool inWorld = false;
  Vec3 appliedCenter{0.f};  // centre of mass the compound is built around, object space
  Vec3 inertia{0.f};        // principal inertia before any rotation is frozen
  Pose objectPose;          // the object's pose as last written or read
  std::optional<Vec3> movePosition;
  std::optional<Quat> moveRotation;
  Vec3 preVelocity{0.f};
  Vec3 preAngularVelocity{0.f};
};

struct JointProxy {
  Joint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyProxy* a = nullptr;
  BodyProxy* b = nullptr;
  bool dirty = true;
  // Joint frame in each object's space (in world space when there is no second body),
  // fixed when the joint first forms so rebuilding a body does not move the rest pose.
  bool framesKnown = false;
  const Rigidbody* framesFor = nullptr;
  Pose frameInA, frameInB;
};

struct WheelProxy {
  PhysicsWheel* wheel = nullptr;
  BodyProxy* owner = nullptr;
};

}  // namespace engine::physics_impl
