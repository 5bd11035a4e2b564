/*
 * Builds Bullet shapes for colliders in two steps: pick a builder by kind, then size the shape by
 * the absolute scale. Boxes, spheres and capsules are made afresh on each call, while hulls and
 * triangle trees are first looked up in maps that hold them weakly, so a shape lives only as long
 * as someone outside uses it. A result's second pointer is set only for a scaled tree, which needs
 * the unscaled one kept alive beside it.
 */
#include "engine/physics/detail/shape_factory.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/hull_store.h"

namespace engine::physics_impl {
namespace {

constexpr float kMinExtent = 1e-3f;
constexpr float kDefaultMargin = 0.04f;

// Keeps a triangle mesh's source data and index array alive as long as its tree.
struct TriangleMeshHolder {
  // Members are destroyed in reverse order, which matters here: the tree points into the array and
  // the array into the mesh data, so the data must go last.
  std::shared_ptr<const MeshData> data;
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

bool usable(const MeshData* mesh) {
  return mesh && mesh->triangleCount() > 0 && !mesh->positions.empty();
}

}  // namespace

BuiltShape ShapeFactory::build(const ShapeSpec& spec, const Vec3& scale, bool onBody) {
  const Vec3 s = glm::abs(scale);
  switch (spec.kind) {
    case ShapeSpec::Kind::Box:
      return box(spec, s);
    case ShapeSpec::Kind::Sphere:
      return sphere(spec, s);
    case ShapeSpec::Kind::Capsule:
      return capsule(spec, s);
    case ShapeSpec::Kind::Mesh:
      if (!usable(spec.mesh.get())) return {};
      return onBody || spec.convex ? convexMesh(spec, s) : triangleMesh(spec, s);
  }
  return {};
}

BuiltShape ShapeFactory::box(const ShapeSpec& spec, const Vec3& scale) {
  // The spec gives full edge lengths: size 2 at scale 3 makes a half extent of 3. A flat side of 0
  // becomes 0.001.
  const Vec3 half = glm::max(glm::abs(spec.size) * scale * 0.5f, Vec3(kMinExtent));
  auto shape = std::make_shared<btBoxShape>(toBt(half));
  // The margin lives inside the box; thin boxes need a thinner one.
  const float smallest = std::min({half.x, half.y, half.z});
  // With a smallest half extent of 0.02 the margin is 0.01; from 0.08 up it is the default 0.04.
  shape->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
  return {shape, nullptr};
}

BuiltShape ShapeFactory::sphere(const ShapeSpec& spec, const Vec3& scale) {
  // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 1) gives 1.
  const float r =
      std::max(std::abs(spec.radius) * std::max({scale.x, scale.y, scale.z}), kMinExtent);
  return {std::make_shared<btSphereShape>(r), nullptr};
}

BuiltShape ShapeFactory::capsule(const ShapeSpec& spec, const Vec3& scale) {
  // The clamp also keeps scale[axis] below within range.
  const int axis = std::clamp(spec.axis, 0, 2);
  const float across = axis == 0   ? std::max(scale.y, scale.z)
                       : axis == 1 ? std::max(scale.x, scale.z)
                                   : std::max(scale.x, scale.y);
  const float r = std::max(std::abs(spec.radius) * across, kMinExtent);
  const float height = std::abs(spec.height) * scale[axis];
  // The spec's height includes both caps, Bullet's does not: height 2 with radius 0.5 leaves a
  // cylinder of 1. A height under the diameter leaves 0, a plain ball.
  const float cylinder = std::max(height - 2.f * r, 0.f);
  std::shared_ptr<btCollisionShape> shape;
  if (axis == 0)
    shape = std::make_shared<btCapsuleShapeX>(r, cylinder);
  else if (axis == 1)
    shape = std::make_shared<btCapsuleShape>(r, cylinder);
  else
    shape = std::make_shared<btCapsuleShapeZ>(r, cylinder);
  return {shape, nullptr};
}

BuiltShape ShapeFactory::convexMesh(const ShapeSpec& spec, const Vec3& scale) {
  // The same mesh at the same scale makes the same hull.
  const HullKey key{spec.mesh.get(), scale};
  auto it = hulls_.find(key);
  // A freed mesh's address may be reused by another, so a matching key is not enough: the entry's
  // own mesh must still be alive at that address.
  if (it != hulls_.end() && it->second.data.lock().get() == key.mesh)
    if (auto shared = it->second.shape.lock()) return {shared, nullptr};
  std::vector<Vec3> points;
  points.reserve(spec.mesh->positions.size());
  for (const Vec3& p : spec.mesh->positions) points.push_back(p * scale);
  std::shared_ptr<btCollisionShape> hull = hullOf(points);
  hulls_[key] = {spec.mesh, hull};
  return {hull, nullptr};
}

BuiltShape ShapeFactory::triangleMesh(const ShapeSpec& spec, const Vec3& scale) {
  const MeshData* key = spec.mesh.get();
  std::shared_ptr<btCollisionShape> tree;
  auto it = meshes_.find(key);
  if (it != meshes_.end() && it->second.data.lock().get() == key) tree = it->second.shape.lock();
  if (!tree) {
    auto holder = std::make_shared<TriangleMeshHolder>();
    holder->data = spec.mesh;
    // Bullet copies none of this; it reads indices and positions through these pointers for as
    // long as the tree lives.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(key->triangleCount());
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(key->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(key->positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(key->positions.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    holder->array = std::make_unique<btTriangleIndexVertexArray>();
    holder->array->addIndexedMesh(part, PHY_INTEGER);
    holder->shape = std::make_unique<btBvhTriangleMeshShape>(holder->array.get(), true);
    // Points at the shape but owns the whole holder, so the last user of the tree frees the mesh
    // reference and array too.
    tree = std::shared_ptr<btCollisionShape>(holder, holder->shape.get());
    meshes_[key] = {spec.mesh, tree};
  }
  if (scale == Vec3(1.f)) return {tree, nullptr};
  auto* bvh = static_cast<btBvhTriangleMeshShape*>(tree.get());
  return {std::make_shared<btScaledBvhTriangleMeshShape>(bvh, toBt(scale)), tree};
}

}  // namespace engine::physics_impl
