// The scene's physics: one rigid-body world stepped once per fixed step, and the queries
// game code runs against it. Bodies, colliders, joints, wheels and character controllers
// register themselves here while they are live; game code only asks questions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_system.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Scene;

namespace physics_impl {
class World;
}

// Whether a query reports trigger volumes.
enum class QueryTriggers { Ignore, Collide };

inline constexpr std::uint32_t kAllLayers = 0xffffffffu;

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* object = nullptr;  // the collider's object
  GameObject* root = nullptr;    // the top of that object's transform hierarchy
  Rigidbody* body = nullptr;     // the rigid body the collider belongs to, if any
  Vec3 point{0.f};
  Vec3 normal{0.f, 1.f, 0.f};
  float distance = 0.f;
};

class PhysicsWorld : public SceneSystem {
 public:
  // Rays longer than this are cut to it: the broadphase loses precision beyond.
  static constexpr float kMaxRayDistance = 10000.f;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // After the other systems' fixed steps, so whatever they moved is simulated this step.
  int order() const override { return 100; }
  // Wheels, then one simulation step of dt, then transforms, then contact and trigger
  // handlers.
  void fixedStep(float dt) override;

  Vec3 gravity() const;
  void setGravity(const Vec3& gravity);
  long stepCount() const;

  // The nearest collider on a layer in `layerMask` along the ray. A ray that starts
  // inside a collider does not hit that collider. Poses are those of the last physics
  // step; colliders added since are included.
  std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                    float maxDistance = kMaxRayDistance,
                                    std::uint32_t layerMask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Collide);
  // Every collider along the ray, nearest first.
  std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                     float maxDistance = kMaxRayDistance,
                                     std::uint32_t layerMask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide);

  // For the physics components only.
  physics_impl::World& impl() { return *world_; }

 private:
  std::unique_ptr<physics_impl::World> world_;
};

}  // namespace engine
