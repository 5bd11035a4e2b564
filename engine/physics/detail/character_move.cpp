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

void placeAt(btCollisionObject& self, const Vec3& p) {
  self.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(p)));
}

}  // namespace

// Stages: out of whatever moved into us, sweep and slide, probe for ground, then put the
// object and its capsule where the capsule ended.
CollisionFlags World::moveCharacter(CharacterController& cc, const Vec3& motion) {
  flush();
  ColliderProxy* cp = cc.proxy_.get();
  if (!cp || !cp->object) return CollisionFlags::None;
  CharacterMove m{cc, *cp, static_cast<const btConvexShape&>(*cp->shape.shape)};
  m.filter.hitTriggers = false;
  m.filter.ignoreObject = cp->object.get();
  m.filter.ignoreBody = cp->owner;
  m.walkable = std::cos(glm::radians(cc.slopeLimit()));

  const Vec3 start = standalonePose(*cp).position;
  Vec3 pos = depenetrate(m, start);
  const CollisionFlags flags = slide(m, pos, motion);
  const bool grounded =
      has(flags, CollisionFlags::Below) || (motion.y <= 0.f && groundBelow(m, pos));
  settleCharacter(m, pos - start);
  cc.grounded_ = grounded;
  cc.flags_ = flags;
  return flags;
}

Vec3 World::depenetrate(const CharacterMove& m, Vec3 pos) {
  btCollisionObject& self = *m.proxy.object;
  for (int i = 0; i < 3; ++i) {
    placeAt(self, pos);
    Overlaps overlaps(&self, m.filter);
    bullet_->contactTest(&self, overlaps);
    if (glm::length(overlaps.push) < 1e-5f) break;
    pos += overlaps.push;
  }
  return pos;
}

CollisionFlags World::slide(const CharacterMove& m, Vec3& pos, const Vec3& motion) {
  CollisionFlags flags = CollisionFlags::None;
  Vec3 remaining = motion;
  for (int i = 0; i < kSlideSteps && glm::length(remaining) > kMinMove; ++i) {
    const SweepRecord hit = sweep(m.shape, pos, pos + remaining, m.filter);
    if (!hit.hit) {
      pos += remaining;
      break;
    }
    // Up to the surface, then the skin back out along its normal, so the slide keeps
    // all of its sideways part.
    pos += remaining * hit.fraction + hit.normal * kSkin;
    flags = flags | classify(hit.normal, m.walkable);
    remaining *= 1.f - hit.fraction;
    remaining -= hit.normal * glm::dot(remaining, hit.normal);
  }
  return flags;
}

// Ground just below still counts, so a sideways move does not drop the flag.
bool World::groundBelow(const CharacterMove& m, const Vec3& pos) {
  const SweepRecord below = sweep(m.shape, pos, pos - kUp * kGroundProbe, m.filter);
  return below.hit && below.normal.y >= m.walkable;
}

void World::settleCharacter(CharacterMove& m, const Vec3& delta) {
  Transform& t = m.controller.gameObject().transform();
  t.setPosition(t.position() + delta);
  btCollisionObject& self = *m.proxy.object;
  m.proxy.worldPose = standalonePose(m.proxy);
  placeAt(self, m.proxy.worldPose.position);
  self.setInterpolationWorldTransform(self.getWorldTransform());
  bullet_->updateSingleAabb(&self);
  const float frame = scene_->engine().time().deltaTime();
  m.controller.velocity_ = frame > 0.f ? delta / frame : Vec3(0.f);
}

}  // namespace engine::physics_impl
