/*
 * Holds the parent and child links and works out world poses on demand. The local position,
 * rotation and scale are the source of truth: world setters convert into them through the parent,
 * then invalidate() marks the cached world values stale down the subtree. The next read rebuilds
 * what it needs, asking the parent first, so reading a child also freshens its ancestors. Code
 * that writes a local field directly must set localStale_ and make sure the subtree is marked.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"

namespace engine {

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  invalidate();
}

void Transform::invalidate() {
  // Position, rotation and matrix are refreshed separately, so all three must be stale before the
  // walk can stop. Repeated changes without a read between them raise the version once, so an
  // equal version means little unless worldKept() also holds.
  if (worldStale_ && rotationStale_ && positionStale_) return;
  worldStale_ = rotationStale_ = positionStale_ = true;
  ++worldVersion_;
  for (Transform* c : children_) c->invalidate();
}

void Transform::setParent(Transform* newParent, bool keepWorldPose) {
  if (newParent == parent_) return;
  // A parent inside our own subtree would make a loop.
  if (newParent && (newParent == this || newParent->isChildOf(*this))) return;
  // Activity and world pose are read before the links change, as both can depend on the old
  // parent.
  const bool wasActive = owner_->activeInHierarchy();
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  detachFromParent();
  parent_ = newParent;
  if (newParent) newParent->children_.push_back(this);
  invalidate();
  if (keepWorldPose) {
    setPosition(worldPos);
    setRotation(worldRot);
    const Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3(1.f);
    // Divides out the parent's scale: world scale 2 under a parent of 4 gives local 0.5. The floor
    // of 1e-6 prevents a division by zero. The subtree is still stale from setRotation(), so no
    // further invalidate() is needed.
    localScale_ = worldScale / glm::max(parentScale, Vec3(1e-6f));
    localStale_ = true;
  }
  owner_->hierarchyActivityChanged(wasActive);
}

Transform* Transform::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_->name() != head) continue;
    if (slash == std::string_view::npos) return c;
    // Siblings may share a name, so a failed deeper search goes on to the next match instead of
    // giving up.
    if (Transform* deeper = c->find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The index counts places after this child is taken out: moving A to 1 in A, B, C gives B, A, C.
  // Too large an index means last.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  // Starts at the parent, so a transform is not a child of itself; setParent() tests that case
  // separately.
  for (const Transform* t = parent_; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  if (positionStale_) {
    worldPosition_ = parent_->transformPoint(localPosition_);
    positionStale_ = false;
  }
  return worldPosition_;
}

void Transform::setPosition(const Vec3& p) {
  // Stored relative to the parent, so the object later follows it when it moves.
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  localStale_ = true;
  invalidate();
}

Quat Transform::rotation() const {
  // Kept for a root too, so a fresh child always has a fresh parent.
  if (rotationStale_) {
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    rotationStale_ = false;
  }
  return worldRotation_;
}

void Transform::setRotation(const Quat& q) {
  const Quat n = glm::normalize(q);
  // Undoes the parent's rotation first, so that parent times local gives the wanted world rotation
  // again.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * n) : n;
  localStale_ = true;
  invalidate();
}

Vec3 Transform::lossyScale() const {
  // Multiplies scales axis by axis and ignores rotations, so skew from an unevenly scaled, rotated
  // parent does not show here.
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

const Mat4& Transform::worldMatrix() const {
  if (worldStale_) {
    if (localStale_) {
      // Applied right to left: scale, then rotation, then translation.
      local_ = glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1.f), localScale_);
      localStale_ = false;
    }
    world_ = parent_ ? parent_->worldMatrix() * local_ : local_;
    worldStale_ = false;
  }
  return world_;
}

Mat4 Transform::localToWorld() const {
  return worldMatrix();
}

Mat4 Transform::worldToLocal() const {
  return glm::inverse(worldMatrix());
}

Vec3 Transform::transformPoint(const Vec3& p) const {
  return Vec3(worldMatrix() * Vec4(p, 1.f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& p) const {
  return Vec3(glm::inverse(worldMatrix()) * Vec4(p, 1.f));
}

void Transform::translate(const Vec3& delta, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
  const Quat r = fromEuler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case below multiplies
    // on the left.
    localRotation_ = glm::normalize(localRotation_ * r);
    localStale_ = true;
    invalidate();
  } else {
    setRotation(r * rotation());
  }
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat r = angleAxis(degrees, axis);
  setPosition(point + r * (position() - point));
  setRotation(r * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& up) {
  const Vec3 dir = target - position();
  // Too close to give a direction, so the rotation stays as it was.
  if (glm::length(dir) < 1e-6f) return;
  setRotation(lookRotation(dir, up));
}

}  // namespace engine
