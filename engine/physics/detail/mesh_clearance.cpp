/*
 * Decides for each broadphase pair whether Bullet's narrow phase runs. nearCallback asks
 * provenApart, which first turns down pairs it cannot judge, then tries the stored box, and only
 * then walks the mesh's tree for a new one. Retry delays and the check on the previous step both
 * count in step_, so beginStep has to advance it once per step, before the pairs are handled.
 */
#include "engine/physics/detail/mesh_clearance.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

namespace engine::physics_impl {
namespace {

const btCollisionObject* objectOf(const btBroadphaseProxy* proxy) {
  return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

bool isStaticTree(const btCollisionObject* object) {
  // The exact shape type matters: provenApart casts the shape to btBvhTriangleMeshShape on the
  // strength of it.
  return object->isStaticObject() &&
         object->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

// Whether the mesh's tree holds any triangle whose bounds meet the box.
bool treeMeets(const btBvhTriangleMeshShape& mesh, const btVector3& lo, const btVector3& hi) {
  struct Any : btNodeOverlapCallback {
    bool found = false;
    void processNode(int, int) override { found = true; }
  } any;
  // The walk compares bounds, not triangles, so it may report one that is merely near; that only
  // costs a narrow phase run.
  const_cast<btBvhTriangleMeshShape&>(mesh).getOptimizedBvh()->reportAabbOverlappingNodex(&any, lo,
                                                                                          hi);
  return any.found;
}

bool inside(const btVector3& lo, const btVector3& hi, const btVector3& outerLo,
            const btVector3& outerHi) {
  return lo.x() >= outerLo.x() && lo.y() >= outerLo.y() && lo.z() >= outerLo.z() &&
         hi.x() <= outerHi.x() && hi.y() <= outerHi.y() && hi.z() <= outerHi.z();
}

}  // namespace

bool MeshClearance::provenApart(btBroadphasePair& pair) {
  // A new pair gets its algorithm (and its manifolds, in Bullet's order) as ever.
  if (!pair.m_algorithm) return false;
  const btCollisionObject* a = objectOf(pair.m_pProxy0);
  const btCollisionObject* b = objectOf(pair.m_pProxy1);
  const bool aMesh = isStaticTree(a), bMesh = isStaticTree(b);
  // Exactly one side must be a static mesh.
  if (aMesh == bMesh) return false;
  const btCollisionObject* mesh = aMesh ? a : b;
  const btCollisionObject* body = aMesh ? b : a;
  const auto& tree = *static_cast<const btBvhTriangleMeshShape*>(mesh->getCollisionShape());

  // The body's bounds in the mesh's space, grown by what the narrow phase adds to them
  // (the mesh's margin) and a little for rounding.
  const btTransform inMesh = mesh->getWorldTransform().inverseTimes(body->getWorldTransform());
  btVector3 lo, hi;
  body->getCollisionShape()->getAabb(inMesh, lo, hi);
  const btScalar grow = tree.getMargin() + gContactBreakingThreshold;
  lo -= btVector3(grow, grow, grow);
  hi += btVector3(grow, grow, grow);

  const btCollisionShape& shape = *body->getCollisionShape();
  const int revision =
      shape.isCompound() ? static_cast<const btCompoundShape&>(shape).getUpdateRevision() : 0;

  // A first lookup creates a proof that is not clear, and its ranInsideAt of -2 cannot match the
  // previous step.
  Proof& proof = proofs_[{body, mesh}];
  if (proof.clear && revision == proof.shapeRevision && inside(lo, hi, proof.lo, proof.hi)) {
    // Existing contacts need the narrow phase to refresh or drop them, even inside a clear box.
    if (touching(*pair.m_algorithm)) return false;
    // A skipped step counts as run inside, so a new walk may follow directly once the body leaves
    // the box.
    proof.ranInsideAt = step_;
    return true;
  }
  proof.clear = false;
  btVector3 meshLo, meshHi;
  tree.getAabb(btTransform::getIdentity(), meshLo, meshHi);
  const btVector3 reach(kReach, kReach, kReach);
  // Must be read before the next line overwrites ranInsideAt with the current step.
  const bool ranInside = proof.ranInsideAt == step_ - 1;
  if (inside(lo, hi, meshLo, meshHi)) proof.ranInsideAt = step_;
  if (!ranInside || step_ < proof.retryAt || touching(*pair.m_algorithm)) return false;
  // The narrow phase frees the part of a body whose bounds leave the mesh's: only a body
  // well inside them is left alone.
  if (!inside(lo - reach, hi + reach, meshLo, meshHi) || treeMeets(tree, lo - reach, hi + reach)) {
    // A failed walk at step 10 sets 14, so steps 11 to 13 go to the narrow phase without walking.
    proof.retryAt = step_ + kRetrySteps;
    return false;
  }
  // Bounds of 2 to 3 on an axis store 0.5 to 4.5, letting the body drift 1.5 either way before
  // another walk.
  proof.lo = lo - reach;
  proof.hi = hi + reach;
  proof.clear = true;
  proof.shapeRevision = revision;
  return true;
}

bool MeshClearance::touching(btCollisionAlgorithm& algorithm) {
  // Bullet appends to the array, so it is emptied first; as a member it keeps its storage between
  // calls.
  manifolds_.resize(0);
  algorithm.getAllContactManifolds(manifolds_);
  for (int i = 0; i < manifolds_.size(); ++i)
    if (manifolds_[i]->getNumContacts() > 0) return true;
  return false;
}

// Keys are bare pointers: a later object at the same address would otherwise inherit an old proof.
void MeshClearance::forget(const btCollisionObject* object) {
  std::erase_if(proofs_, [object](const auto& entry) {
    return entry.first.body == object || entry.first.mesh == object;
  });
}

ClearanceDispatcher::ClearanceDispatcher(btCollisionConfiguration* config, MeshClearance& clearance)
    : btCollisionDispatcher(config), clearance_(&clearance) {
  setNearCallback(&ClearanceDispatcher::nearCallback);
}

void ClearanceDispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                       const btDispatcherInfo& info) {
  // The cast holds because this class's constructor is what installs the callback, a plain
  // function that gets its instance through the dispatcher argument.
  auto& self = static_cast<ClearanceDispatcher&>(dispatcher);
  if (self.clearance_->provenApart(pair)) return;
  defaultNearCallback(pair, dispatcher, info);
}

}  // namespace engine::physics_impl
