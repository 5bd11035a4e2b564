// Where a scene object stands: parent, ordered children, and its pose local to the
// parent and in the world. Embedded in every GameObject.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // Hierarchy. Children keep their order; setParent appends.
  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool keepWorldPose = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& child(int index) const { return *children_.at(static_cast<size_t>(index)); }
  // A direct child by name, or a path "a/b/c"; inactive children count too.
  Transform* find(std::string_view path) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  Transform& root();
  bool isChildOf(const Transform& ancestor) const;

  // Local pose.
  const Vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    localStale_ = true;
    invalidate();
  }
  const Quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    localStale_ = true;
    invalidate();
  }
  const Vec3& localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s) {
    localScale_ = s;
    localStale_ = true;
    invalidate();
  }
  Vec3 localEulerAngles() const { return toEuler(localRotation_); }
  void setLocalEulerAngles(const Vec3& degrees) {
    localRotation_ = fromEuler(degrees);
    localStale_ = true;
    invalidate();
  }

  // World pose.
  Vec3 position() const;
  void setPosition(const Vec3& p);
  Quat rotation() const;
  void setRotation(const Quat& q);
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  void setEulerAngles(const Vec3& degrees) { setRotation(fromEuler(degrees)); }
  Vec3 lossyScale() const;
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  // Goes up whenever the world pose may have changed. A reader that finds it where it was
  // and the pose still kept knows that what it read last still holds.
  std::uint64_t worldVersion() const { return worldVersion_; }
  bool worldKept() const { return !worldStale_ && !rotationStale_; }

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  void translate(const Vec3& delta, Space space = Space::Self);
  void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void lookAt(const Vec3& target, const Vec3& up = kUp);

  Vec3 transformPoint(const Vec3& p) const;
  Vec3 inverseTransformPoint(const Vec3& p) const;
  Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

 private:
  friend class GameObject;
  friend class Scene;
  void detachFromParent();
  // The world matrix, rotation and position are kept until this transform or one above it
  // changes. A stale transform's whole subtree is stale too, so marking stops at one
  // already so.
  void invalidate();
  // The world matrix brought up to date, without a copy.
  const Mat4& worldMatrix() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.f};
  Quat localRotation_{1.f, 0.f, 0.f, 0.f};
  Vec3 localScale_{1.f};
  // The local matrix is kept apart: a parent that moves leaves it as it was, so only the
  // product with the parent's matrix is worked out again.
  mutable Mat4 local_{1.f};
  mutable bool localStale_ = true;
  mutable Mat4 world_{1.f};
  mutable Quat worldRotation_{1.f, 0.f, 0.f, 0.f};
  // Worked out as the parent's matrix times the local position, not read off our own
  // matrix: the sums round in another order there, and every reader must see the same bits.
  mutable Vec3 worldPosition_{0.f};
  mutable bool worldStale_ = true;
  mutable bool rotationStale_ = true;
  mutable bool positionStale_ = true;
  std::uint64_t worldVersion_ = 0;
};

}  // namespace engine
