/*
 * Forwards the scene's physics calls to the internal World, which owns the Bullet simulation. A
 * ray query runs in a fixed order: makeRay checks and trims the input, flush brings in pending
 * registrations, the world casts, and toHit turns each record into a public hit. Gravity has its
 * own World method because bodies already in the simulation must be updated too.
 */
#include "engine/physics/physics_world.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace physics_impl {

World& worldOf(Scene& scene) {
  return scene.system<PhysicsWorld>().impl();
}

void World::setGravity(const Vec3& gravity) {
  bullet_->setGravity(toBt(gravity));
  // Bullet skips sleeping bodies here; they would wake up falling the old way.
  for (auto& b : bodies_) {
    // A record may not have its simulation body built yet, so there is nothing to update or wake.
    if (!b->rigid) continue;
    applyGravityFlag(*b);
    b->rigid->activate();
  }
}

}  // namespace physics_impl

namespace {

struct Ray {
  Vec3 from, to;
  bool valid;
};

// The negated comparisons also reject a NaN length. An infinite distance is cut to
// kMaxRayDistance. Direction needs no particular length: (0, 0, 5) with distance 20 is divided by
// 5, then scaled, so the ray ends 20 units along z.
Ray makeRay(const Vec3& origin, const Vec3& direction, float maxDistance) {
  const float len = glm::length(direction);
  const float reach = std::fmin(maxDistance, PhysicsWorld::kMaxRayDistance);
  if (!(len > 1e-6f) || !(reach > 0.f)) return {origin, origin, false};
  return {origin, origin + direction / len * reach, true};
}

physics_impl::QueryFilter filterFor(std::uint32_t layerMask, QueryTriggers triggers) {
  physics_impl::QueryFilter f;
  f.layerMask = layerMask;
  f.hitTriggers = triggers == QueryTriggers::Collide;
  return f;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : world_(std::make_unique<physics_impl::World>(scene)) {}
// Defined here because the header only forward-declares World, and unique_ptr needs the complete
// type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::fixedStep(float dt) {
  world_->step(dt);
}

Vec3 PhysicsWorld::gravity() const {
  return physics_impl::toVec(world_->bullet().getGravity());
}
void PhysicsWorld::setGravity(const Vec3& gravity) {
  world_->setGravity(gravity);
}
long PhysicsWorld::stepCount() const {
  return world_->stepCount();
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                QueryTriggers triggers) {
  const Ray ray = makeRay(origin, direction, maxDistance);
  if (!ray.valid) return std::nullopt;
  // Flushing comes after the validity check, so an unusable ray costs no world update, and before
  // the cast, so newly added colliders can be hit.
  world_->flush();
  const auto record = world_->castRay(ray.from, ray.to, filterFor(layerMask, triggers));
  if (!record) return std::nullopt;
  return world_->toHit(*record, ray.from, ray.to);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  const Ray ray = makeRay(origin, direction, maxDistance);
  if (!ray.valid) return hits;
  world_->flush();
  // Hits keep the order castRayAll gives them; nothing is sorted here.
  for (const auto& record : world_->castRayAll(ray.from, ray.to, filterFor(layerMask, triggers)))
    hits.push_back(world_->toHit(record, ray.from, ray.to));
  return hits;
}

}  // namespace engine
