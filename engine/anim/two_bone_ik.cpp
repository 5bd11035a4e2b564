#include "engine/anim/two_bone_ik.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

// The shortest rotation taking direction `from` onto direction `to`.
Quat turnBetween(const Vec3& from, const Vec3& to) {
  const Vec3 a = glm::normalize(from);
  const Vec3 b = glm::normalize(to);
  const float c = glm::dot(a, b);
  if (c > 1.f - kTiny) return Quat(1.f, 0.f, 0.f, 0.f);
  if (c < -1.f + kTiny) {
    Vec3 axis = glm::cross(a, kRight);
    if (glm::length(axis) < kTiny) axis = glm::cross(a, kUp);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  return glm::angleAxis(std::acos(c), glm::normalize(glm::cross(a, b)));
}

float angleOf(const Vec3& u, const Vec3& v) {
  return std::acos(std::clamp(glm::dot(glm::normalize(u), glm::normalize(v)), -1.f, 1.f));
}

// The normal of the limb's bend plane; a straight limb bends in the plane that
// holds the goal, or any plane when the goal lies on its line.
Vec3 bendAxis(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& goal) {
  Vec3 n = glm::cross(b - a, c - b);
  if (glm::length(n) > kTiny) return glm::normalize(n);
  n = glm::cross(c - a, goal - a);
  if (glm::length(n) > kTiny) return glm::normalize(n);
  n = glm::cross(c - a, kRight);
  if (glm::length(n) < kTiny) n = glm::cross(c - a, kUp);
  return glm::normalize(n);
}

}  // namespace

void solveTwoBone(const LimbChain& limb, const Vec3& goal, float weight) {
  weight = std::clamp(weight, 0.f, 1.f);
  if (weight <= 0.f || !limb.upper || !limb.lower || !limb.end) return;
  const Quat upperBefore = limb.upper->localRotation();
  const Quat lowerBefore = limb.lower->localRotation();

  const Vec3 a = limb.upper->position();
  const Vec3 b = limb.lower->position();
  const Vec3 c = limb.end->position();
  const float upperLength = glm::length(b - a);
  const float lowerLength = glm::length(c - b);
  if (upperLength < kTiny || lowerLength < kTiny) return;

  // 1. Bend at the middle joint until the limb spans the goal's distance.
  const float reach = std::clamp(glm::length(goal - a), std::abs(upperLength - lowerLength) + kTiny,
                                 upperLength + lowerLength - kTiny);
  const float cosWanted = (upperLength * upperLength + lowerLength * lowerLength - reach * reach) /
                          (2.f * upperLength * lowerLength);
  const float wanted = std::acos(std::clamp(cosWanted, -1.f, 1.f));
  const float now = angleOf(a - b, c - b);
  const Vec3 axis = bendAxis(a, b, c, goal);
  limb.lower->setRotation(glm::angleAxis(now - wanted, axis) * limb.lower->rotation());

  // 2. Swing the whole limb from the upper joint onto the goal.
  const Vec3 end = limb.end->position();
  if (glm::length(goal - a) > kTiny)
    limb.upper->setRotation(turnBetween(end - a, goal - a) * limb.upper->rotation());

  if (weight < 1.f) {
    limb.upper->setLocalRotation(glm::slerp(upperBefore, limb.upper->localRotation(), weight));
    limb.lower->setLocalRotation(glm::slerp(lowerBefore, limb.lower->localRotation(), weight));
  }
}

void aimAt(Transform& bone, const Vec3& target, float weight) {
  weight = std::clamp(weight, 0.f, 1.f);
  const Vec3 toTarget = target - bone.position();
  if (weight <= 0.f || glm::length(toTarget) < kTiny) return;
  const Quat turn = turnBetween(bone.forward(), toTarget);
  bone.setRotation(glm::slerp(Quat(1.f, 0.f, 0.f, 0.f), turn, weight) * bone.rotation());
}

}  // namespace engine
