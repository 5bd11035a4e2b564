// The base of every collider: trigger flag, surface friction and bounce, and the plain
// shape description the physics world builds its collision shape from. A collider
// belongs to the nearest rigid body on its object or above it; without one it is static.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/mesh_data.h"
#include "engine/physics/proxy_ref.h"

namespace engine {

class Rigidbody;
class WaterWaves;

namespace physics_impl {
class World;
struct ColliderProxy;
}  // namespace physics_impl

// What the world needs to build a collision shape; sizes are in the object's local
// units and get its scale applied.
struct ShapeSpec {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 center{0.f};
  Vec3 size{1.f};       // box: full edge lengths
  float radius = 0.5f;  // sphere, capsule
  float height = 2.f;   // capsule: end to end, caps included
  int axis = 1;         // capsule: 0 x, 1 y, 2 z
  std::shared_ptr<const MeshData> mesh;
  bool convex = false;  // mesh: use its convex hull (always so on a moving body)
};

class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider&) = default;
  ~Collider() override;

  // A trigger reports overlaps (trigger-enter) and never blocks anything.
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  // Friction and bounciness of the surface; two surfaces in contact multiply them.
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);

  // Water whose surface moves: a wheel's ray that hits this collider meets the waves'
  // surface above `level` there instead of the collider's own face. The collider itself
  // should lie under the lowest trough; it still stops whatever sinks that far.
  void setWaterSurface(std::shared_ptr<const WaterWaves> waves, float level);
  const WaterWaves* waterWaves() const { return waves_.get(); }
  float waterLevel() const { return waterLevel_; }

  // The body this collider belongs to, or null for a static collider.
  Rigidbody* attachedRigidbody() const;

  virtual ShapeSpec shapeSpec() const = 0;

 protected:
  void onEnabled() override;
  void onDisabled() override;
  // Setters of the shapes call this so the world rebuilds the shape before its next use.
  void shapeChanged();
  // The character controller is a collider the world keeps apart from any body.
  virtual bool isCharacter() const { return false; }

 private:
  friend class physics_impl::World;

  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0.f;
  std::shared_ptr<const WaterWaves> waves_;
  float waterLevel_ = 0.f;
  ProxyRef<physics_impl::ColliderProxy> proxy_;
};

// Base for concrete colliders: supplies clone() through the copy constructor.
template <class T>
class ColliderOf : public Collider {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
};

}  // namespace engine
