// Builds collision shapes from collider descriptions. Triangle meshes are shared: every
// collider showing the same MeshData at scale one uses one bounding-volume tree. Convex
// hulls are shared by mesh and scale (a course's buoys): the same points make the same
// hull, so it is worked out once.
#pragma once

#include <functional>
#include <map>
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
  struct HullKey {
    const MeshData* mesh;
    Vec3 scale;
    bool operator<(const HullKey& o) const {
      if (mesh != o.mesh) return std::less<const MeshData*>()(mesh, o.mesh);
      if (scale.x != o.scale.x) return scale.x < o.scale.x;
      if (scale.y != o.scale.y) return scale.y < o.scale.y;
      return scale.z < o.scale.z;
    }
  };
  std::map<HullKey, MeshEntry> hulls_;
};

}  // namespace engine::physics_impl
