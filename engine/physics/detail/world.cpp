/*
 * Holds a record for each registered physics component and carries the changes over to Bullet.
 * Adding or changing a component mostly just sets dirty flags; flush() then settles owners, places
 * colliders, rebuilds bodies and attaches joints, in that order. Removal acts at once, because the
 * component is about to drop its record. A solid collider under a body becomes a child of that
 * body's shape, while triggers, characters and colliders without a body get a collision object of
 * their own. Records refer to each other by raw pointer, so each removal must clear those links
 * before it frees the record.
 */
#include "engine/physics/detail/world.h"

#include "engine/physics/detail/hull_store.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_impl {

// Climbs from the object itself towards the root. A Rigidbody without a record is passed over, so
// what lies below it goes to the next registered body up.
BodyProxy* World::nearestBody(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (Rigidbody* rb = t->gameObject().getComponent<Rigidbody>())
      if (BodyProxy* b = rb->proxy_.get()) return b;
  return nullptr;
}

Pose objectPose(const GameObject& object) {
  return {object.transform().position(), object.transform().rotation()};
}

namespace {

template <class T, class Key>
void eraseRecord(std::vector<std::unique_ptr<T>>& list, const Key* key) {
  // This destroys the record as well, so the caller's pointer dangles afterwards.
  std::erase_if(list, [key](const auto& p) { return p.get() == key; });
}

}  // namespace

namespace {
constexpr int kManifoldPool = 512;
constexpr int kAlgorithmPool = 512;
}  // namespace

World::World(Scene& scene) : scene_(&scene) {
  // Bullet's pools of contact manifolds and pair algorithms are made whole up front, 4096
  // of each (4 MiB, more than a tenth of a headless race's memory); a race holds a few
  // hundred, and past the pool Bullet takes them from the heap, the same contacts either way.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = kManifoldPool;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPool;
  config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
  dispatcher_ = std::make_unique<ClearanceDispatcher>(config_.get(), clearance_);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  bullet_ = std::make_unique<StepWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                        config_.get());
  bullet_->setGravity(btVector3(0.f, -9.81f, 0.f));
  // Static shapes only move when we move them, and then we update their bounds.
  bullet_->setForceUpdateAllAabbs(false);
  bullet_->getPairCache()->setOverlapFilterCallback(&pairFilter_);
}

// Members are destroyed in reverse order, so the records go before bullet_, whose destructor still
// visits the objects listed in it. They must therefore be taken out here, joints first because
// constraints refer to bodies.
World::~World() {
  // Components normally leave before the world goes; whatever is left goes in order.
  for (auto& jp : joints_) detachJoint(*jp);
  for (auto& b : bodies_)
    if (b->inWorld) bullet_->removeRigidBody(b->rigid.get());
  for (auto& cp : colliders_)
    if (cp->object) bullet_->removeCollisionObject(cp->object.get());
  // The hulls this world worked out are kept for the next process's first race.
  saveHulls();
}

// ---- Registration ----------------------------------------------------------------------

void World::addBody(Rigidbody& body) {
  auto b = std::make_unique<BodyProxy>();
  b->body = &body;
  b->motion = std::make_unique<KinematicTarget>();
  body.proxy_.set(b.get());
  bodies_.push_back(std::move(b));
  // Owners are worked out again because colliders and wheels below this body may now belong to it
  // rather than to one higher up.
  ownersDirty_ = pending_ = true;
}

void World::removeBody(Rigidbody& body) {
  BodyProxy* b = body.proxy_.get();
  if (!b) return;
  // The component takes over the velocities, since the Bullet body that held them goes away with
  // the record.
  if (b->rigid) {
    body.velocity_ = toVec(b->rigid->getLinearVelocity());
    body.angularVelocity_ = toVec(b->rigid->getAngularVelocity());
  }
  detachJoints(*b);
  for (auto& cp : colliders_) {
    if (cp->owner != b) continue;
    // Must come before the owner is cleared: unplace() finds the child list through it. The
    // collider is then left unplaced, and the next flush gives it a new home.
    unplace(*cp);
    cp->owner = nullptr;
  }
  for (auto& wp : wheels_)
    if (wp->owner == b) wp->owner = nullptr;
  if (b->inWorld) {
    bullet_->removeRigidBody(b->rigid.get());
    clearance_.forget(b->rigid.get());
  }
  body.proxy_.set(nullptr);
  // Last use of b: joints, colliders, wheels and the Bullet world have all let go of it by now.
  eraseRecord(bodies_, b);
  rays_.changed();
  bullet_->objectsChanged();
  // A body further up may inherit the colliders and wheels left behind.
  ownersDirty_ = pending_ = true;
}

void World::bodyChanged(Rigidbody& body) {
  if (BodyProxy* b = body.proxy_.get()) b->dirty = pending_ = true;
}

void World::addCollider(Collider& collider) {
  auto cp = std::make_unique<ColliderProxy>();
  cp->collider = &collider;
  collider.proxy_.set(cp.get());
  if (collider.waterWaves()) waters_.push_back(cp.get());
  colliders_.push_back(std::move(cp));
  ownersDirty_ = pending_ = true;
}

void World::removeCollider(Collider& collider) {
  ColliderProxy* cp = collider.proxy_.get();
  if (!cp) return;
  // The Bullet object's user pointer leads into this record, so the object has to leave the world
  // before the record is freed.
  unplace(*cp);
  collider.proxy_.set(nullptr);
  waters_.erase(std::remove(waters_.begin(), waters_.end(), cp), waters_.end());
  eraseRecord(colliders_, cp);
}

void World::colliderChanged(Collider& collider) {
  ColliderProxy* cp = collider.proxy_.get();
  if (!cp) return;
  // Out at once, back in at the next flush with a new shape. Until then the collider is in no
  // place of its own.
  unplace(*cp);
  cp->shapeDirty = true;
  pending_ = true;
  // Changing a collider may turn moving water on or off, and the check keeps it from being listed
  // twice.
  const bool listed = std::find(waters_.begin(), waters_.end(), cp) != waters_.end();
  if (collider.waterWaves() && !listed) waters_.push_back(cp);
  if (!collider.waterWaves() && listed)
    waters_.erase(std::remove(waters_.begin(), waters_.end(), cp), waters_.end());
}

void World::addJoint(Joint& joint) {
  auto jp = std::make_unique<JointProxy>();
  jp->joint = &joint;
  joint.proxy_.set(jp.get());
  joints_.push_back(std::move(jp));
  pending_ = true;
}

void World::removeJoint(Joint& joint) {
  JointProxy* jp = joint.proxy_.get();
  if (!jp) return;
  detachJoint(*jp);
  joint.proxy_.set(nullptr);
  eraseRecord(joints_, jp);
}

void World::jointChanged(Joint& joint) {
  if (JointProxy* jp = joint.proxy_.get()) jp->dirty = pending_ = true;
}

void World::addWheel(PhysicsWheel& wheel) {
  auto wp = std::make_unique<WheelProxy>();
  wp->wheel = &wheel;
  wheel.proxy_.set(wp.get());
  wheels_.push_back(std::move(wp));
  // The wheel's owner and that body's wheelCount are both set in resolveOwners().
  ownersDirty_ = pending_ = true;
}

void World::removeWheel(PhysicsWheel& wheel) {
  WheelProxy* wp = wheel.proxy_.get();
  if (!wp) return;
  wheel.proxy_.set(nullptr);
  eraseRecord(wheels_, wp);
  ownersDirty_ = pending_ = true;
}

// ---- Flush -----------------------------------------------------------------------------

void World::flush() {
  if (!pending_) return;
  // Cleared before the stages run, so a request raised during them survives. A placed collider
  // that changes hands sets it again, and the next flush then runs too.
  pending_ = false;
  rays_.changed();
  bullet_->objectsChanged();
  // The order counts: place() picks hull or tree and the child list by owner, and marks that owner
  // dirty for the rebuild loop after it.
  if (ownersDirty_) resolveOwners();
  for (auto& cp : colliders_)
    if (!cp->placed) place(*cp);
  for (auto& b : bodies_)
    if (b->dirty) rebuildBody(*b);
  attachJoints();
}

// Which body each collider and wheel belongs to; a collider that changes hands leaves
// its old place first.
void World::resolveOwners() {
  ownersDirty_ = false;
  for (auto& cp : colliders_) {
    BodyProxy* owner = nearestBody(cp->collider->gameObject());
    if (owner == cp->owner) continue;
    // unplace() edits the child list of cp->owner, so it has to see the old owner.
    unplace(*cp);
    cp->owner = owner;
  }
  for (auto& b : bodies_) b->wheelCount = 0;
  for (auto& wp : wheels_) {
    wp->owner = nearestBody(wp->wheel->gameObject());
    if (wp->owner) ++wp->owner->wheelCount;
  }
  // Waits until the recount is complete, so wheelCount is final for every body.
  for (auto& b : bodies_)
    if (b->rigid) applyActivation(*b);
}

void World::ensureShape(ColliderProxy& cp) {
  if (!cp.shapeDirty) return;
  const Collider& c = *cp.collider;
  const bool inCompound = cp.owner && !c.isTrigger() && !c.isCharacter();
  const ShapeSpec spec = c.shapeSpec();
  const Vec3 scale = c.gameObject().transform().lossyScale();
  // Only a solid collider on a body asks for a hull; a mesh trigger on a body keeps its triangle
  // tree unless its spec says convex.
  cp.shape = shapes_.build(spec, scale, inCompound);
  // The offset keeps the scale's sign, though the shape's size does not: a center of x = 1 at
  // scale -2 lies at -2, with the size it has at scale 2.
  cp.offset = spec.center * scale;
  cp.shapeDirty = false;
}

void World::place(ColliderProxy& cp) {
  const Collider& c = *cp.collider;
  const bool inCompound = cp.owner && !c.isTrigger() && !c.isCharacter();
  // A shape built for the other kind of placement (hull versus tree) is stale.
  cp.shapeDirty = true;
  ensureShape(cp);
  // Set even when the shape comes out empty, so that later flushes do not build it again.
  // colliderChanged() clears the mark and so allows another try.
  cp.placed = true;
  if (!cp.shape.shape) return;
  if (inCompound) {
    cp.owner->children.push_back(&cp);
    cp.owner->dirty = true;
  } else {
    placeStandalone(cp);
  }
}

void World::unplace(ColliderProxy& cp) {
  // Makes a second call harmless, as when a collider is changed twice between flushes.
  if (!cp.placed) return;
  cp.placed = false;
  pending_ = true;
  rays_.changed();
  bullet_->objectsChanged();
  contacts_.forget(cp.collider);
  // Where the collider sits is read from the record, not from its trigger flag, which may already
  // have changed since it was placed.
  if (cp.object) {
    bullet_->removeCollisionObject(cp.object.get());
    clearance_.forget(cp.object.get());
    cp.object.reset();
    return;
  }
  if (!cp.owner) return;
  auto& kids = cp.owner->children;
  // A collider with an empty shape counts as placed but never joined the list; its body needs no
  // rebuild.
  if (std::find(kids.begin(), kids.end(), &cp) == kids.end()) return;
  std::erase(kids, &cp);
  cp.childIndex = -1;
  cp.owner->dirty = true;
}

Pose World::standalonePose(const ColliderProxy& cp) const {
  const Collider& c = *cp.collider;
  const Pose object = objectPose(c.gameObject());
  // A character's capsule stays upright whichever way its object turns.
  if (c.isCharacter()) return {object.apply(cp.offset), Quat(1.f, 0.f, 0.f, 0.f)};
  return object * Pose{cp.offset, Quat(1.f, 0.f, 0.f, 0.f)};
}

// Being a character is tested first and wins over being a trigger. A trigger is kinematic when a
// body carries it and static otherwise, and in both cases it reports overlaps without pushing
// anything.
void World::placeStandalone(ColliderProxy& cp) {
  const Collider& c = *cp.collider;
  Kind kind = Kind::Static;
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.isCharacter()) {
    kind = Kind::Character;
    flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CHARACTER_OBJECT;
  } else if (c.isTrigger()) {
    kind = cp.owner ? Kind::BodyTrigger : Kind::StaticTrigger;
    flags =
        btCollisionObject::CF_NO_CONTACT_RESPONSE |
        (cp.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
  }
  // Bullet is given this handle's address below, so the record must not move in memory; colliders_
  // holds it by unique_ptr, so growing the vector is fine.
  cp.handle = {kind, cp.owner, &cp};
  cp.object = std::make_unique<btCollisionObject>();
  cp.object->setCollisionShape(cp.shape.shape.get());
  cp.object->setUserPointer(&cp.handle);
  cp.object->setCollisionFlags(flags);
  cp.object->setFriction(c.friction());
  cp.object->setRestitution(c.bounciness());
  cp.worldPose = standalonePose(cp);
  cp.poseSeen = false;
  cp.object->setWorldTransform(toBt(cp.worldPose));
  // Shapes that only move when we move them need not be visited by the island pass.
  const bool still = kind == Kind::Static || kind == Kind::StaticTrigger;
  cp.object->forceActivationState(still ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  // Added last, because Bullet works out the object's broadphase bounds here from the shape and
  // transform already set.
  bullet_->addCollisionObject(cp.object.get());
}

}  // namespace engine::physics_impl
