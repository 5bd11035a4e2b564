// Finds the collider pairs that began touching in the last step by comparing the
// dispatcher's contact manifolds with the pairs that touched the step before.
// Triggers come out of the same manifolds: they are shapes without contact response.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/physics/detail/proxies.h"

namespace engine::physics_impl {

struct NewPair {
  ColliderProxy* a = nullptr;
  ColliderProxy* b = nullptr;
  Vec3 point{0.f};
  Vec3 normal{0.f, 1.f, 0.f};  // from b towards a
  bool trigger = false;
};

class ContactTracker {
 public:
  // A pair counts as touching once its shapes come this close; it keeps touching while
  // its manifold holds any point, which gives the enter event some hysteresis.
  static constexpr float kEnterDistance = 0.01f;

  void update(btDispatcher& dispatcher, std::vector<NewPair>& out);
  // Forgets every pair of a collider that leaves the world, so it enters afresh.
  void forget(const Collider* collider);

 private:
  struct Key {
    const Collider* a;
    const Collider* b;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
    }
  };
  std::unordered_set<Key, KeyHash> touching_, next_;
};

// The collider a contact point or ray hit refers to: the object's own collider, or the
// compound child `index` of a body.
ColliderProxy* colliderAt(const Handle& handle, int index);

}  // namespace engine::physics_impl
