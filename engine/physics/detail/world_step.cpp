// The fixed step: pull moved transforms into the simulation, drive the wheels, damp,
// step Bullet once, push the bodies' poses back to their objects, then tell the
// components about new contacts and trigger entries.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_impl {
namespace {

int depthOf(const GameObject& object) {
  int depth = 0;
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) ++depth;
  return depth;
}

GameObject* bodyObject(const ColliderProxy& cp) {
  BodyProxy* b = bodyOf(cp);
  return b ? &b->body->gameObject() : nullptr;
}

}  // namespace

void World::step(float dt) {
  flush();
  pullTransforms();
  stepWheels(dt);
  applyDrag(dt);
  recordVelocities();
  clearance_.beginStep();
  bullet_->stepSimulation(dt, 0);  // exactly one step of dt, no interpolation
  ++steps_;
  pushTransforms();
  deliverContacts();
}

// ---- Before the step -------------------------------------------------------------------

void World::pullTransforms() {
  for (auto& b : bodies_)
    if (b->inWorld) pullBody(*b);
  for (auto& cp : colliders_)
    if (cp->object) pullStandalone(*cp);
}

// A kinematic body moves to its movePosition/moveRotation target over the step, with the
// velocity that takes it there; any other change of its transform, like that of a
// dynamic body's, is a teleport with no velocity to it.
void World::pullBody(BodyProxy& b) {
  const Pose now = objectPose(b.body->gameObject());
  if (b.body->kinematic_ && (b.movePosition || b.moveRotation)) {
    Pose target = now;
    if (b.movePosition) target.position = *b.movePosition;
    if (b.moveRotation) target.rotation = *b.moveRotation;
    b.motion->pose = toBt(target * Pose{b.appliedCenter, Quat(1.f, 0.f, 0.f, 0.f)});
    b.objectPose = target;
  } else if (!(now == b.objectPose)) {
    teleport(b, now);
  }
  refreshChildren(b, now);
}

// Colliders on child objects may have been moved relative to the body.
void World::refreshChildren(BodyProxy& b, const Pose& bodyObjectPose) {
  const GameObject& bodyObj = b.body->gameObject();
  const Pose toBodyObject = bodyObjectPose.inverse();
  bool moved = false;
  for (ColliderProxy* cp : b.children) {
    const GameObject& own = cp->collider->gameObject();
    if (&own == &bodyObj) continue;
    // Moved out from under the body: it finds its new owner at the next flush.
    if (!own.transform().isChildOf(bodyObj.transform())) ownersDirty_ = pending_ = true;
    const Pose local = toBodyObject * objectPose(own);
    if (local == cp->localPose) continue;
    cp->localPose = local;
    b.compound->updateChildTransform(cp->childIndex, toBt(childPose(b, *cp)), false);
    moved = true;
  }
  if (!moved) return;
  b.compound->recalculateLocalAabb();
  bullet_->updateSingleAabb(b.rigid.get());
}

// Most standalone shapes (banks, rocks, buoys) never move: their transform tells.
void World::pullStandalone(ColliderProxy& cp) {
  const Transform& t = cp.collider->gameObject().transform();
  if (cp.poseSeen && t.worldKept() && t.worldVersion() == cp.seenVersion) return;
  const Pose now = standalonePose(cp);
  t.localToWorld();  // kept from here, so that the next step can tell
  cp.poseSeen = true;
  cp.seenVersion = t.worldVersion();
  if (now == cp.worldPose) return;
  cp.worldPose = now;
  cp.object->setWorldTransform(toBt(now));
  cp.object->setInterpolationWorldTransform(toBt(now));
  bullet_->updateSingleAabb(cp.object.get());
  rays_.changed();
}

// Damping as v / (1 + drag dt), applied before the solver sees the velocities.
void World::applyDrag(float dt) {
  for (auto& b : bodies_) {
    if (!b->inWorld || b->body->kinematic_ || !b->rigid->isActive()) continue;
    const float lin = 1.f / (1.f + b->body->drag_ * dt);
    const float ang = 1.f / (1.f + b->body->angularDrag_ * dt);
    if (lin < 1.f) b->rigid->setLinearVelocity(b->rigid->getLinearVelocity() * lin);
    if (ang < 1.f) b->rigid->setAngularVelocity(b->rigid->getAngularVelocity() * ang);
  }
}

void World::recordVelocities() {
  for (auto& b : bodies_) {
    if (!b->inWorld) continue;
    b->preVelocity = toVec(b->rigid->getLinearVelocity());
    b->preAngularVelocity = toVec(b->rigid->getAngularVelocity());
  }
}

// ---- After the step --------------------------------------------------------------------

// Parents before children, so writing a child's world pose is not undone by its parent.
void World::pushTransforms() {
  writeOrder_.clear();
  for (auto& b : bodies_) {
    if (!b->inWorld) continue;
    // A held body was not moved by the step: its object keeps the pose it gave it.
    const bool moved = b->body->kinematic_ ? (b->movePosition || b->moveRotation)
                                           : b->rigid->isActive() && !StepWorld::held(*b->rigid);
    if (moved) writeOrder_.emplace_back(depthOf(b->body->gameObject()), b.get());
    b->movePosition.reset();
    b->moveRotation.reset();
  }
  std::sort(writeOrder_.begin(), writeOrder_.end(),
            [](const auto& x, const auto& y) { return x.first < y.first; });
  for (auto& [depth, b] : writeOrder_) {
    Transform& t = b->body->gameObject().transform();
    const Pose p = b->body->kinematic_ ? b->objectPose : objectPoseFromBody(*b);
    t.setPosition(p.position);
    t.setRotation(p.rotation);
  }
  // What the transforms now read back is what the next step compares against.
  for (auto& [depth, b] : writeOrder_) b->objectPose = objectPose(b->body->gameObject());
}

Vec3 pointVelocity(const BodyProxy* b, const Vec3& point, bool beforeStep) {
  if (!b || !b->rigid) return Vec3(0.f);
  const Vec3 com = toVec(b->rigid->getCenterOfMassPosition());
  const Vec3 v = beforeStep ? b->preVelocity : toVec(b->rigid->getLinearVelocity());
  const Vec3 w = beforeStep ? b->preAngularVelocity : toVec(b->rigid->getAngularVelocity());
  return v + glm::cross(w, point - com);
}

void World::deliverContacts() {
  std::vector<NewPair> pairs;
  contacts_.update(*dispatcher_, pairs);
  if (pairs.empty()) return;

  // Every record is built before any handler runs: handlers may change the world.
  struct Delivery {
    GameObject* target;
    bool trigger;
    Contact contact;
    TriggerContact triggerContact;
  };
  std::vector<Delivery> deliveries;
  for (const NewPair& pair : pairs) {
    for (int side = 0; side < 2; ++side) {
      const ColliderProxy& self = side == 0 ? *pair.a : *pair.b;
      const ColliderProxy& other = side == 0 ? *pair.b : *pair.a;
      Contact c;
      c.other = &other.collider->gameObject();
      c.otherCollider = other.collider;
      c.otherBody = bodyObject(other);
      c.point = pair.point;
      c.normal = side == 0 ? pair.normal : -pair.normal;
      c.relativeVelocity = pointVelocity(bodyOf(self), pair.point, true) -
                           pointVelocity(bodyOf(other), pair.point, true);
      const TriggerContact tc{c.other, c.otherCollider};
      GameObject* own = &self.collider->gameObject();
      deliveries.push_back({own, pair.trigger, c, tc});
      if (GameObject* body = bodyObject(self); body && body != own)
        deliveries.push_back({body, pair.trigger, c, tc});
    }
  }
  for (const Delivery& d : deliveries) {
    if (d.trigger)
      scene_->sendTriggerEnter(*d.target, d.triggerContact);
    else
      scene_->sendContactEnter(*d.target, d.contact);
  }
}

}  // namespace engine::physics_impl
