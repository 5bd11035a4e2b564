/*
 * Turns the dispatcher's manifolds into a list of collider pairs that have just begun to touch.
 * Each update gathers the current pairs in next_, looks them up in touching_ from the call before
 * to tell new from old, then swaps the two sets. colliderAt leads from a contact point back to a
 * collider.
 */
#include "engine/physics/detail/contact_tracker.h"

#include "engine/physics/detail/bullet_math.h"

namespace engine::physics_impl {

ColliderProxy* colliderAt(const Handle& handle, int index) {
  if (handle.collider) return handle.collider;
  if (!handle.body || handle.body->children.empty()) return nullptr;
  const auto& kids = handle.body->children;
  // An index outside the compound, such as -1, falls back to the first child.
  if (index >= 0 && index < static_cast<int>(kids.size())) return kids[index];
  return kids.front();
}

void ContactTracker::update(btDispatcher& dispatcher, std::vector<NewPair>& out) {
  next_.clear();
  const int count = dispatcher.getNumManifolds();
  for (int m = 0; m < count; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const Handle* h0 = handleOf(manifold->getBody0());
    const Handle* h1 = handleOf(manifold->getBody1());
    if (!h0 || !h1) continue;
    const bool trigger =
        !manifold->getBody0()->hasContactResponse() || !manifold->getBody1()->hasContactResponse();
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& p = manifold->getContactPoint(j);
      ColliderProxy* c0 = colliderAt(*h0, p.m_index0);
      ColliderProxy* c1 = colliderAt(*h1, p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // Ordering by address gives a pair one key, whichever way round its manifold holds it.
      const bool ordered = c0->collider < c1->collider;
      const Key key = ordered ? Key{c0->collider, c1->collider} : Key{c1->collider, c0->collider};
      if (next_.count(key)) continue;
      const bool was = touching_.count(key) > 0;
      // A new pair 0.02 apart is left out here, yet a later point may still admit it.
      if (!was && p.getDistance() > kEnterDistance) continue;
      next_.insert(key);
      if (was) continue;
      const Vec3 mid = (toVec(p.getPositionWorldOnA()) + toVec(p.getPositionWorldOnB())) * 0.5f;
      // Manifold order, not key order, since the normal points from the second towards the first.
      out.push_back({c0, c1, mid, toVec(p.m_normalWorldOnB), trigger});
    }
  }
  touching_.swap(next_);
}

void ContactTracker::forget(const Collider* collider) {
  std::erase_if(touching_, [collider](const Key& k) { return k.a == collider || k.b == collider; });
}

}  // namespace engine::physics_impl
