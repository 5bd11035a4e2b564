// Ray casts and shape sweeps against the world, with the engine's filters: layer mask,
// triggers in or out, and the caller's own body or shape left out.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/ray_tests.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_impl {
namespace {

// Runs before any shape is tested. An object without a handle is dropped first, as the later tests
// read through it. The ignored body's object is left out only when its handle names no collider;
// one that carries a collider still goes through.
bool objectPasses(const btCollisionObject* object, const QueryFilter& f) {
  const Handle* h = handleOf(object);
  if (!h || object == f.ignoreObject) return false;
  if (f.ignoreBody && h->body == f.ignoreBody && !h->collider) return false;
  if (!f.hitTriggers && isTriggerKind(h->kind)) return false;
  return true;
}

bool colliderPasses(const ColliderProxy* cp, const QueryFilter& f) {
  if (!cp) return false;
  const int layer = cp->collider->gameObject().layer();
  // The range test must come before the shift, since shifting by a negative count or by the type's
  // full width is undefined. With a mask of 0b101, layer 2 gives 1 and passes, layer 1 gives 0 and
  // fails.
  return layer >= 0 && layer < 32 && (f.layerMask >> layer) & 1u;
}

// `object` is read only when `inWorld` is false, so callers that already hold a world normal may
// pass null. A vector too short to normalise becomes `kUp`, which avoids dividing by nearly zero.
Vec3 worldNormal(const btCollisionObject* object, const btVector3& n, bool inWorld) {
  const btVector3 w = inWorld ? n : object->getWorldTransform().getBasis() * n;
  const float len = w.length();
  return len > 1e-6f ? toVec(w / len) : kUp;
}

// Visits what the broadphase finds along the ray and tests each shape: boxes,
// spheres and capsules exactly, anything else (meshes, hulls) through Bullet. Keeps the
// nearest hit, or every hit when given a list; it allocates nothing of its own.
class RayQuery : public btBroadphaseRayCallback {
 public:
  RayQuery(const btVector3& from, const btVector3& to, const QueryFilter& filter,
           std::vector<RayRecord>* all)
      : from_(from), to_(to), filter_(filter), all_(all) {
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
      // A component of exactly zero gets Bullet's large number in place of a division by zero.
      // From (0,0,0) to (3,0,4) the direction is (0.6, 0, 0.8) and the inverses are about 1.67,
      // the large number and 1.25.
      m_rayDirectionInverse[i] = dir[i] == 0.f ? BT_LARGE_FLOAT : 1.f / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.f;
    }
    // `dir` has unit length, so this is the ray's length, 5 in that example. The bounds tests thus
    // work in world units, while the shape tests return fractions.
    m_lambda_max = dir.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!objectPasses(object, filter_)) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& t = object->getWorldTransform();
    if (shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      // The child index goes along because `colliderAt` looks the collider up by it; a shape that
      // is not a compound counts as child 0.
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        testShape(object, compound->getChildShape(i), t * compound->getChildTransform(i), i);
    } else {
      testShape(object, shape, t, 0);
    }
    return true;
  }

  std::optional<RayRecord> nearest;

 private:
  void testShape(const btCollisionObject* object, const btCollisionShape* shape,
                 const btTransform& t, int child) {
    ColliderProxy* cp = colliderAt(*handleOf(object), child);
    if (!colliderPasses(cp, filter_)) return;
    // A rigid transform keeps proportions along the ray, so a fraction found in the shape's frame
    // holds in the world too, and only the normal needs turning back.
    const Vec3 from = toVec(t.invXform(from_));
    const Vec3 to = toVec(t.invXform(to_));
    std::optional<LocalRayHit> hit;
    switch (shape->getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        hit = rayBox(from, to,
                     toVec(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin()));
        break;
      case SPHERE_SHAPE_PROXYTYPE:
        hit = raySphere(from, to, static_cast<const btSphereShape*>(shape)->getRadius());
        break;
      case CAPSULE_SHAPE_PROXYTYPE: {
        const auto* c = static_cast<const btCapsuleShape*>(shape);
        hit = rayCapsule(from, to, c->getRadius(), c->getHalfHeight(), c->getUpAxis());
        break;
      }
      // `testGeneral` records its own hits, with normals already in world space, so this case
      // returns before the `add` below.
      default:
        testGeneral(object, shape, t, cp);
        return;
    }
    if (hit) add({cp, object, hit->fraction, toVec(t.getBasis() * toBt(hit->normal))});
  }

  // Bullet's own ray test for one shape, in GJK mode: the default convex cast drifts.
  void testGeneral(const btCollisionObject* object, const btCollisionShape* shape,
                   const btTransform& t, ColliderProxy* cp) {
    struct One : btCollisionWorld::RayResultCallback {
      RayQuery* query;
      const btCollisionObject* object;
      ColliderProxy* collider;
      // The closest fraction stays at its initial 1, so a hit does not shorten the ray for the
      // triangles still to come. One mesh may therefore report several hits, in no order of
      // distance, and `add` sorts out what to keep.
      btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
        const btVector3 n = inWorld ? r.m_hitNormalLocal
                                    : object->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        query->add({collider, object, r.m_hitFraction, worldNormal(nullptr, n, true)});
        return m_closestHitFraction;
      }
    } one;
    one.query = this;
    one.object = object;
    one.collider = cp;
    one.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                    btTransform(btQuaternion::getIdentity(), to_),
                                    const_cast<btCollisionObject*>(object), shape, t, one);
  }

  // The strict comparison keeps the first of two equal hits: fractions 0.6, 0.4, 0.4 leave the
  // earlier 0.4.
  void add(const RayRecord& record) {
    if (all_)
      all_->push_back(record);
    else if (!nearest || record.fraction < nearest->fraction)
      nearest = record;
  }

  btVector3 from_, to_;
  QueryFilter filter_;
  std::vector<RayRecord>* all_;
};

class SweepCollector : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCollector(const QueryFilter& filter, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), filter_(filter), motion_(to - from) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object->hasContactResponse() && objectPasses(object, filter_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    // Surfaces we are moving away from do not stop us.
    const Vec3 n = worldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld);
    // Moving along (0,-1,0), a floor normal (0,1,0) gives -1 and counts, while a wall normal
    // (1,0,0) gives 0 and is passed over. Returning the fraction unchanged keeps farther surfaces
    // in play. A sweep of zero length hits nothing.
    if (glm::dot(n, toVec(motion_)) >= 0.f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }

 private:
  QueryFilter filter_;
  btVector3 motion_;
};

}  // namespace

std::optional<RayRecord> World::castRay(const Vec3& from, const Vec3& to, const QueryFilter& f) {
  RayQuery query(toBt(from), toBt(to), f, nullptr);
  rays_.rayTest(*bullet_, toBt(from), query);
  return query.nearest;
}

std::vector<RayRecord> World::castRayAll(const Vec3& from, const Vec3& to, const QueryFilter& f) {
  std::vector<RayRecord> hits;
  RayQuery query(toBt(from), toBt(to), f, &hits);
  rays_.rayTest(*bullet_, toBt(from), query);
  // Objects are visited in no order of distance, so the list is sorted at the end. Hits with equal
  // fractions may come out in either order.
  std::sort(hits.begin(), hits.end(),
            [](const RayRecord& a, const RayRecord& b) { return a.fraction < b.fraction; });
  return hits;
}

SweepRecord World::sweep(const btConvexShape& shape, const Vec3& from, const Vec3& to,
                         const QueryFilter& f) {
  const btTransform a(btQuaternion::getIdentity(), toBt(from));
  const btTransform b(btQuaternion::getIdentity(), toBt(to));
  SweepCollector collector(f, a.getOrigin(), b.getOrigin());
  bullet_->convexSweepTest(&shape, a, b, collector, 0.f);
  if (!collector.hasHit()) return {};
  return {true, collector.m_closestHitFraction,
          worldNormal(nullptr, collector.m_hitNormalWorld, true)};
}

// `from` and `to` must be the ends the record was cast with, as its fraction is scaled by them:
// from (0,10,0) to (0,0,0), 0.25 gives the point (0,7.5,0) and the distance 2.5.
RaycastHit World::toHit(const RayRecord& record, const Vec3& from, const Vec3& to) const {
  RaycastHit hit;
  Collider& c = *record.collider->collider;
  hit.collider = &c;
  hit.object = &c.gameObject();
  hit.root = &c.gameObject().transform().root().gameObject();
  BodyProxy* body = bodyOf(*record.collider);
  hit.body = body ? body->body : nullptr;
  hit.point = from + (to - from) * record.fraction;
  hit.normal = record.normal;
  hit.distance = glm::length(to - from) * record.fraction;
  return hit;
}

}  // namespace engine::physics_impl
