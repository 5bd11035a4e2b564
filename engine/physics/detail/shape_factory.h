// Builds collision shapes from collider descriptions. Triangle meshes are shared: every
// collider showing the same MeshData at scale one uses one bounding-volume tree.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/physics/detail/proxies.h"

namespace engine::physics_impl {

class ShapeFactory {
 public:
  // `onBody`: the collider moves with a rigid body, so a mesh becomes its convex hull.
  // An empty result means there is nothing to collide with (an empty mesh).
  BuiltShape build(const ShapeSpec& spec, const Vec3& scale, bool onBody);

 private:
  BuiltShape box(const ShapeSpec& spec, const Vec3& scale);
  BuiltShape sphere(const ShapeSpec& spec, const Vec3& scale);
  BuiltShape capsule(const ShapeSpec& spec, const Vec3& scale);
  BuiltShape convexMesh(const ShapeSpec& spec, const Vec3& scale);
  BuiltShape triangleMesh(const ShapeSpec& spec, const Vec3& scale);

  struct MeshEntry {
    std::weak_ptr<const MeshData> data;
    std::weak_ptr<btCollisionShape> shape;
  };
  std::unordered_map<const MeshData*, MeshEntry> meshes_;
};

}  // namespace engine::physics_impl
