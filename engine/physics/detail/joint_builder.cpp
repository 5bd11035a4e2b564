// Joints: the Bullet constraint for each Joint, formed once both bodies are in the world
// and re-formed whenever one of them is rebuilt.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_impl {
namespace {

const Quat kNoTurn{1.f, 0.f, 0.f, 0.f};

// The shortest rotation turning direction `from` onto `to`.
Quat turnOnto(const Vec3& from, const Vec3& to) {
  // Both directions must be unit length, or the dot product is not the cosine the thresholds
  // expect.
  const float d = glm::dot(from, to);
  if (d > 0.9999f) return kNoTurn;
  if (d < -0.9999f) {
    // For opposite directions the cross product vanishes, so any perpendicular axis serves.
    // Crossing with up fails when from is itself vertical, hence the second try.
    Vec3 side = glm::cross(from, kUp);
    if (glm::length(side) < 1e-3f) side = glm::cross(from, kRight);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(side));
  }
  const Vec3 c = glm::cross(from, to);
  // Normalizing (1 + cos, cross) halves the angle: at 90 degrees it is (1, c) / sqrt 2, the
  // quaternion of a 90 degree turn about c.
  return glm::normalize(Quat(1.f + d, c.x, c.y, c.z));
}

float radians(float degrees) {
  return degrees * glm::pi<float>() / 180.f;
}

std::unique_ptr<btTypedConstraint> makeConstraint(const Joint& j, btRigidBody& a, btRigidBody& b,
                                                  const btTransform& fa, const btTransform& fb) {
  switch (j.type()) {
    case JointType::Fixed:
      return std::make_unique<btFixedConstraint>(a, b, fa, fb);
    case JointType::Hinge: {
      auto hinge = std::make_unique<btHingeConstraint>(a, b, fa, fb);
      // Equal or reversed limits set no limit at all.
      if (j.lowerLimit() < j.upperLimit())
        hinge->setLimit(radians(j.lowerLimit()), radians(j.upperLimit()));
      return hinge;
    }
    case JointType::Ball:
      // From 179 degrees the swing counts as free, and the twist limit is not applied either.
      if (j.swingLimit() >= 179.f)
        return std::make_unique<btPoint2PointConstraint>(a, b, fa.getOrigin(), fb.getOrigin());
      auto cone = std::make_unique<btConeTwistConstraint>(a, b, fa, fb);
      const float swing = radians(std::clamp(j.swingLimit(), 1.f, 179.f));
      cone->setLimit(swing, swing, radians(std::clamp(j.twistLimit(), 0.f, 180.f)));
      return cone;
  }
  return nullptr;
}

}  // namespace

void World::attachJoints() {
  for (auto& jp : joints_)
    if (jp->dirty) attachJoint(*jp);
}

void World::attachJoint(JointProxy& jp) {
  if (jp.constraint) detachJoint(jp);
  const Joint& j = *jp.joint;
  Rigidbody* own = j.gameObject().getComponent<Rigidbody>();
  BodyProxy* a = own ? own->proxy_.get() : nullptr;
  Rigidbody* other = j.connectedBody();
  BodyProxy* b = other ? other->proxy_.get() : nullptr;
  // Returning leaves the joint dirty, so each later attachJoints tries again. No connected body at
  // all is fine: the joint then holds to the world.
  if (!a || !a->inWorld || (other && (!b || !b->inWorld)) || a == b) return;  // waits

  // The joint frame: at the anchor, x along the axis (the ball's twist axis); the
  // hinge turns about the frame's z, so it gets z along the axis instead.
  if (!jp.framesKnown || jp.framesFor != other) {
    const Transform& t = j.gameObject().transform();
    const Vec3 axis =
        glm::normalize(t.rotation() * (glm::length(j.axis()) > 1e-6f ? j.axis() : kRight));
    const Vec3 base = j.type() == JointType::Hinge ? kForward : kRight;
    const Pose frame{t.transformPoint(j.anchor()), turnOnto(base, axis)};
    // Both frames come from one world frame, so they coincide at this moment. With the object at x
    // = 1, unrotated, and the anchor at x = 3, frameInA sits at x = 2.
    jp.frameInA = objectPose(j.gameObject()).inverse() * frame;
    jp.frameInB = other ? objectPose(other->gameObject()).inverse() * frame : frame;
    jp.framesKnown = true;
    jp.framesFor = other;
  }
  // Bullet measures from the centre of mass, not the object's origin: an anchor at y = 1 with the
  // centre at y = 0.25 becomes y = 0.75.
  const btTransform fa = toBt(Pose{-a->appliedCenter, kNoTurn} * jp.frameInA);
  const btTransform fb =
      b ? toBt(Pose{-b->appliedCenter, kNoTurn} * jp.frameInB) : toBt(jp.frameInB);
  btRigidBody& rbB = b ? *b->rigid : btTypedConstraint::getFixedBody();
  jp.constraint = makeConstraint(j, *a->rigid, rbB, fa, fb);
  if (!jp.constraint) return;
  // Bullet's flag asks whether to disable collisions between the two bodies, hence the negation.
  bullet_->addConstraint(jp.constraint.get(), !j.enableCollision());
  jp.a = a;
  jp.b = b;
  jp.dirty = false;
}

void World::detachJoint(JointProxy& jp) {
  // The Bullet world keeps a bare pointer, so the constraint must leave it before being destroyed.
  if (jp.constraint) bullet_->removeConstraint(jp.constraint.get());
  jp.constraint.reset();
  jp.a = jp.b = nullptr;
  // The stored frames survive, so forming the joint again keeps its rest pose.
  jp.dirty = pending_ = true;
}

void World::detachJoints(const BodyProxy& b) {
  for (auto& jp : joints_)
    if (jp->constraint && (jp->a == &b || jp->b == &b)) detachJoint(*jp);
}

}  // namespace engine::physics_impl
