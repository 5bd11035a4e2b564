/*
 * Setters of the box, sphere, capsule and mesh colliders store a value and call shapeChanged;
 * shapeSpec copies the stored values into the plain description the physics world builds from.
 */
#include "engine/physics/colliders.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider::setCenter(const Vec3& center) {
  if (center == center_) return;
  center_ = center;
  shapeChanged();
}

void BoxCollider::setSize(const Vec3& size) {
  if (size == size_) return;
  size_ = glm::abs(size);
  shapeChanged();
}

ShapeSpec BoxCollider::shapeSpec() const {
  ShapeSpec s;
  s.kind = ShapeSpec::Kind::Box;
  s.center = center_;
  s.size = size_;
  return s;
}

void SphereCollider::setCenter(const Vec3& center) {
  if (center == center_) return;
  center_ = center;
  shapeChanged();
}

// The sign is dropped before the compare, so -0.5 on a radius of 0.5 changes nothing.
void SphereCollider::setRadius(float radius) {
  radius = std::abs(radius);
  if (radius == radius_) return;
  radius_ = radius;
  shapeChanged();
}

ShapeSpec SphereCollider::shapeSpec() const {
  ShapeSpec s;
  s.kind = ShapeSpec::Kind::Sphere;
  s.center = center_;
  s.radius = radius_;
  return s;
}

void CapsuleCollider::setCenter(const Vec3& center) {
  if (center == center_) return;
  center_ = center;
  shapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
  radius = std::abs(radius);
  if (radius == radius_) return;
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height = std::abs(height);
  if (height == height_) return;
  height_ = height;
  shapeChanged();
}

// Out-of-range axes are clamped: 5 becomes 2, -1 becomes 0.
void CapsuleCollider::setAxis(int axis) {
  axis = std::clamp(axis, 0, 2);
  if (axis == axis_) return;
  axis_ = axis;
  shapeChanged();
}

// Only the description gets the raised height: radius 1 with height 1.5 gives 2, while height_
// keeps 1.5 and applies again once the radius shrinks to 0.75 or less.
ShapeSpec CapsuleCollider::shapeSpec() const {
  ShapeSpec s;
  s.kind = ShapeSpec::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  s.height = std::max(height_, 2.f * radius_);
  s.axis = axis_;
  return s;
}

// There is no equality test here, so setting the same mesh again still signals a change.
void MeshCollider::setMesh(std::shared_ptr<const MeshData> mesh) {
  mesh_ = std::move(mesh);
  shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
  if (convex == convex_) return;
  convex_ = convex;
  shapeChanged();
}

// The description shares ownership of the mesh, which is null until one is set.
ShapeSpec MeshCollider::shapeSpec() const {
  ShapeSpec s;
  s.kind = ShapeSpec::Kind::Mesh;
  s.mesh = mesh_;
  s.convex = convex_;
  return s;
}

}  // namespace engine
