// The collider shapes: box, sphere, capsule and triangle mesh. Each is a small settings
// holder; the physics world turns its ShapeSpec into a collision shape.
#pragma once

#include <memory>

#include "engine/core/mesh_data.h"
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public ColliderOf<BoxCollider> {
 public:
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center);
  // Full edge lengths.
  const Vec3& size() const { return size_; }
  void setSize(const Vec3& size);
  ShapeSpec shapeSpec() const override;

 private:
  Vec3 center_{0.f};
  Vec3 size_{1.f};
};

class SphereCollider : public ColliderOf<SphereCollider> {
 public:
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center);
  float radius() const { return radius_; }
  void setRadius(float radius);
  ShapeSpec shapeSpec() const override;

 private:
  Vec3 center_{0.f};
  float radius_ = 0.5f;
};

class CapsuleCollider : public ColliderOf<CapsuleCollider> {
 public:
  enum Axis { X = 0, Y = 1, Z = 2 };
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center);
  float radius() const { return radius_; }
  void setRadius(float radius);
  // End to end, caps included; never less than the diameter.
  float height() const { return height_; }
  void setHeight(float height);
  int axis() const { return axis_; }
  void setAxis(int axis);
  ShapeSpec shapeSpec() const override;

 private:
  Vec3 center_{0.f};
  float radius_ = 0.5f;
  float height_ = 2.f;
  int axis_ = Y;
};

// A triangle mesh. Static meshes (track banks, water) keep every triangle; on a moving
// body, or when set convex, the mesh's convex hull is used instead.
class MeshCollider : public ColliderOf<MeshCollider> {
 public:
  const std::shared_ptr<const MeshData>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<const MeshData> mesh);
  bool convex() const { return convex_; }
  void setConvex(bool convex);
  ShapeSpec shapeSpec() const override;

 private:
  std::shared_ptr<const MeshData> mesh_;
  bool convex_ = false;
};

}  // namespace engine
