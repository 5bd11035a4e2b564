// Character controller moves: push out of anything we have sunk into, sweep the capsule
// along the motion and slide along what it hits, then probe just below for ground.
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/detail/world.h"

namespace engine::physics_impl {
namespace {

constexpr float kSkin = 0.01f;  // gap kept between the capsule and what it touches
constexpr int kSlideSteps = 4;
constexpr float kMinMove = 1e-5f;
constexpr float kGroundProbe = 3.f * kSkin;

// Sums the ways out of every shape the capsule overlaps.
class Overlaps : public btCollisionWorld::ContactResultCallback {
 public:
  Overlaps(const btCollisionObject* self, const QueryFilter& filter)
      : self_(self), filter_(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const Handle* h = handleOf(object);
    if (!h || object == self_ || !object->hasContactResponse()) return false;
    return !(filter_.ignoreBody && h->body == filter_.ignoreBody && !h->collider);
  }

  btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float depth = -p.getDistance();
    if (depth <= 0.f) return 0.f;
    const Vec3 n = toVec(p.m_normalWorldOnB);
    push += (a->getCollisionObject() == self_ ? n : -n) * depth;
    return 0.f;
  }

  Vec3 push{0.f};

 private:
  const btCollisionObject* self_;
  QueryFilter filter_;
};

CollisionFlags classify(const Vec3& normal, float walkable) {
  if (normal.y >= walkable) return CollisionFlags::Below;
  if (normal.y <= -walkable) return CollisionFlags::Above;
  return CollisionFlags::Sides;
}

}  // namespace

CollisionFlags World::moveCharacter(CharacterController& cc, const Vec3& motion) {
  flush();
  ColliderProxy* cp = cc.proxy_.get();
  if (!cp || !cp->object) return CollisionFlags::None;
  btCollisionObject& self = *cp->object;
  const auto& shape = static_cast<const btConvexShape&>(*cp->shape.shape);
  QueryFilter filter;
  filter.hitTriggers = false;
  filter.ignoreObject = &self;
  filter.ignoreBody = cp->owner;
  const float walkable = std::cos(glm::radians(cc.slopeLimit()));

  const Pose startPose = standalonePose(*cp);
  Vec3 pos = startPose.position;
  auto placeAt = [&](const Vec3& p) {
    self.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(p)));
  };

  // Out of whatever moved into us.
  for (int i = 0; i < 3; ++i) {
    placeAt(pos);
    Overlaps overlaps(&self, filter);
    bullet_->contactTest(&self, overlaps);
    if (glm::length(overlaps.push) < 1e-5f) break;
    pos += overlaps.push;
  }

  // Sweep and slide.
  CollisionFlags flags = CollisionFlags::None;
  Vec3 remaining = motion;
  for (int i = 0; i < kSlideSteps && glm::length(remaining) > kMinMove; ++i) {
    const SweepRecord hit = sweep(shape, pos, pos + remaining, filter);
    if (!hit.hit) {
      pos += remaining;
      break;
    }
    // Up to the surface, then the skin back out along its normal, so the slide keeps
    // all of its sideways part.
    pos += remaining * hit.fraction + hit.normal * kSkin;
    flags = flags | classify(hit.normal, walkable);
    remaining *= 1.f - hit.fraction;
    remaining -= hit.normal * glm::dot(remaining, hit.normal);
  }

  // Ground just below still counts, so a sideways move does not drop the flag.
  bool grounded = has(flags, CollisionFlags::Below);
  if (!grounded && motion.y <= 0.f) {
    const SweepRecord below = sweep(shape, pos, pos - kUp * kGroundProbe, filter);
    grounded = below.hit && below.normal.y >= walkable;
  }

  const Vec3 delta = pos - startPose.position;
  Transform& t = cc.gameObject().transform();
  t.setPosition(t.position() + delta);
  cp->worldPose = standalonePose(*cp);
  placeAt(cp->worldPose.position);
  self.setInterpolationWorldTransform(self.getWorldTransform());
  bullet_->updateSingleAabb(&self);

  cc.grounded_ = grounded;
  cc.flags_ = flags;
  const float frame = scene_->engine().time().deltaTime();
  cc.velocity_ = frame > 0.f ? delta / frame : Vec3(0.f);
  return flags;
}

}  // namespace engine::physics_impl
