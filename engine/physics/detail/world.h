// The physics world behind PhysicsWorld: the Bullet dynamics world, the records of every
// live physics component, and the fixed-step pipeline that ties them together.
// Internal to engine/physics; game code sees only PhysicsWorld and the components.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/detail/mesh_clearance.h"
#include "engine/physics/detail/pair_filter.h"
#include "engine/physics/detail/proxies.h"
#include "engine/physics/detail/ray_broadphase.h"
#include "engine/physics/detail/shape_factory.h"
#include "engine/physics/detail/step_world.h"
#include "engine/physics/physics_world.h"

namespace engine {
class CharacterController;
enum class CollisionFlags : unsigned;
class GameObject;
}  // namespace engine

namespace engine::physics_impl {

// What a query may hit.
struct QueryFilter {
  std::uint32_t layerMask = kAllLayers;
  bool hitTriggers = true;
  const BodyProxy* ignoreBody = nullptr;
  const btCollisionObject* ignoreObject = nullptr;
};

struct RayRecord {
  ColliderProxy* collider = nullptr;
  const btCollisionObject* object = nullptr;
  float fraction = 1.f;
  Vec3 normal{0.f, 1.f, 0.f};
};

struct WheelContact;

// One character controller move in progress.
struct CharacterMove {
  CharacterController& controller;
  ColliderProxy& proxy;
  const btConvexShape& shape;
  QueryFilter filter{};
  float walkable = 0.7f;  // cosine of the slope limit
};

struct SweepRecord {
  bool hit = false;
  float fraction = 1.f;
  Vec3 normal{0.f, 1.f, 0.f};
};

class World {
 public:
  explicit World(Scene& scene);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The record of the nearest live body on `object` or above it.
  static BodyProxy* nearestBody(const GameObject& object);

  Scene& scene() const { return *scene_; }
  btDiscreteDynamicsWorld& bullet() { return *bullet_; }
  long stepCount() const { return steps_; }
  void setGravity(const Vec3& gravity);

  // Registration, from the components' enable and disable hooks.
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  void bodyChanged(Rigidbody& body);  // mass or kinematic flag: rebuilt before next use
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void colliderChanged(Collider& collider);  // shape, trigger flag or material
  void addJoint(Joint& joint);
  void removeJoint(Joint& joint);
  void jointChanged(Joint& joint);
  void addWheel(PhysicsWheel& wheel);
  void removeWheel(PhysicsWheel& wheel);

  // Bodies, for Rigidbody.
  void applyFreeze(BodyProxy& b);
  void applyGravityFlag(BodyProxy& b);
  void applyActivation(BodyProxy& b);
  void updateCenterOfMass(BodyProxy& b);
  void teleport(BodyProxy& b, const Pose& objectPose);
  void refreshBounds(btRigidBody& rigid, const btVector3& moved);
  Pose objectPoseFromBody(const BodyProxy& b) const;

  // Brings every pending registration and rebuild into the Bullet world.
  void flush();
  void step(float dt);

  // Queries.
  std::optional<RayRecord> castRay(const Vec3& from, const Vec3& to, const QueryFilter& filter);
  std::vector<RayRecord> castRayAll(const Vec3& from, const Vec3& to, const QueryFilter& filter);
  SweepRecord sweep(const btConvexShape& shape, const Vec3& from, const Vec3& to,
                    const QueryFilter& filter);
  RaycastHit toHit(const RayRecord& record, const Vec3& from, const Vec3& to) const;

  CollisionFlags moveCharacter(CharacterController& controller, const Vec3& motion);

 private:
  // Flush stages.
  void resolveOwners();
  void place(ColliderProxy& cp);
  void unplace(ColliderProxy& cp);
  void placeStandalone(ColliderProxy& cp);
  void ensureShape(ColliderProxy& cp);
  void rebuildBody(BodyProxy& b);
  void buildCompound(BodyProxy& b);
  void makeRigidBody(BodyProxy& b);
  void configureCcd(BodyProxy& b);
  void attachJoints();
  void attachJoint(JointProxy& jp);
  void detachJoint(JointProxy& jp);
  void detachJoints(const BodyProxy& b);

  // Step stages.
  void pullTransforms();
  void pullBody(BodyProxy& b);
  void refreshChildren(BodyProxy& b, const Pose& bodyObjectPose);
  void pullStandalone(ColliderProxy& cp);
  void stepWheels(float dt);
  void applyDrag(float dt);
  void recordVelocities();
  void pushTransforms();
  void deliverContacts();

  // Character moves (character_move.cpp).
  Vec3 depenetrate(const CharacterMove& m, Vec3 pos);
  CollisionFlags slide(const CharacterMove& m, Vec3& pos, const Vec3& motion);
  bool groundBelow(const CharacterMove& m, const Vec3& pos);
  void settleCharacter(CharacterMove& m, const Vec3& delta);

  // Wheels (wheel_step.cpp).
  WheelContact castWheel(WheelProxy& wp, float waterReach, float time);
  float waterReach() const;
  void meetWater(WheelContact& c, float waterReach, float time) const;
  void driveWheel(const WheelContact& contact, float dt);
  void spinWheel(PhysicsWheel& wheel, float omega, float dt);

  Pose standalonePose(const ColliderProxy& cp) const;
  Pose childPose(const BodyProxy& b, const ColliderProxy& cp) const;

  // How many steps of the same motion a moved body's broadphase leaf is stretched to hold.
  static constexpr float kStretchSteps = 2.f;

  Scene* scene_;
  MeshClearance clearance_;  // before the dispatcher, which asks it
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<StepWorld> bullet_;
  PairFilter pairFilter_;
  ShapeFactory shapes_;
  ContactTracker contacts_;
  RayBroadphase rays_;

  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  std::vector<std::unique_ptr<JointProxy>> joints_;
  std::vector<std::unique_ptr<WheelProxy>> wheels_;
  std::vector<ColliderProxy*> waters_;  // colliders standing for a moving water surface
  bool pending_ = false;                // something to flush
  bool ownersDirty_ = false;            // bodies or colliders came or went
  long steps_ = 0;
  std::vector<std::pair<int, BodyProxy*>> writeOrder_;  // scratch for pushTransforms
};

// Velocity of a world point moving with `b` (zero without a body), now or as it was
// just before the last step.
Vec3 pointVelocity(const BodyProxy* b, const Vec3& point, bool beforeStep);
// The scene's physics world, made on first use.
World& worldOf(Scene& scene);
Pose objectPose(const GameObject& object);

}  // namespace engine::physics_impl
