// Keeps Bullet's narrow phase off a body and a static triangle mesh that cannot touch.
// The banks of a track are one mesh whose bounds hold the whole course, so every rider's
// body is paired with it every step, and each step Bullet walks the mesh's tree to find no
// triangle near the body. Here one walk with a wider box proves a stretch of space around
// the body free of triangles; while the body stays inside it and the pair holds no contact,
// the narrow phase, which would test no triangle, is skipped: the contacts stay exactly
// what it would have made of them.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <unordered_map>

namespace engine::physics_impl {

class MeshClearance {
 public:
  // How far around a body the walk looks, in the mesh's units: a body moving less than
  // this a step is proven clear again only every few steps.
  static constexpr float kReach = 1.5f;
  // After a walk that found triangles near, the next one waits this many steps.
  static constexpr long kRetrySteps = 4;

  void beginStep() { ++step_; }
  // True when the narrow phase of this pair may be skipped this step.
  bool provenApart(btBroadphasePair& pair);
  // An object that leaves the world takes its proofs with it. (A mesh that moves needs
  // nothing: proofs are kept in the mesh's own space.)
  void forget(const btCollisionObject* object);

 private:
  struct Key {
    const btCollisionObject* body;
    const btCollisionObject* mesh;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.body) * 31u ^ std::hash<const void*>()(k.mesh);
    }
  };
  struct Proof {
    btVector3 lo, hi;  // a box in the mesh's space with no triangle in reach of it
    bool clear = false;
    int shapeRevision = 0;  // of a compound body, which Bullet rebuilds its pair for
    long retryAt = 0;
    // Last step the narrow phase ran with the body inside the mesh's bounds: after such a
    // step the pair holds an algorithm for each of the body's parts, as it does after
    // any further step it is left alone.
    long ranInsideAt = -2;
  };

  bool touching(btCollisionAlgorithm& algorithm);

  std::unordered_map<Key, Proof, KeyHash> proofs_;
  btManifoldArray manifolds_;
  long step_ = 0;
};

// The world's dispatcher: Bullet's, asking the clearance before each pair's narrow phase.
class ClearanceDispatcher : public btCollisionDispatcher {
 public:
  ClearanceDispatcher(btCollisionConfiguration* config, MeshClearance& clearance);

 private:
  static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                           const btDispatcherInfo& info);
  MeshClearance* clearance_;
};

}  // namespace engine::physics_impl
