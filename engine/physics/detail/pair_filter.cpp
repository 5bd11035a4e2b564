#include "engine/physics/detail/pair_filter.h"

namespace engine::physics_impl {
namespace {

// Rides on a body or moves by itself, so a trigger cares about it.
bool moves(Kind k) {
  return k == Kind::KinematicBody || k == Kind::BodyTrigger || k == Kind::Character;
}

}  // namespace

bool shouldPair(const Handle& a, const Handle& b) {
  if (a.body && a.body == b.body) return false;
  if (a.kind == Kind::DynamicBody || b.kind == Kind::DynamicBody) return true;
  if (isTriggerKind(a.kind) || isTriggerKind(b.kind)) return moves(a.kind) || moves(b.kind);
  return false;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const Handle* a = handleOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
  const Handle* b = handleOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
  return a && b && shouldPair(*a, *b);
}

}  // namespace engine::physics_impl
