/*
 * While enabled, a joint is registered with the scene's physics world; its settings live in plain
 * fields. Each setter stores its value and then calls changed(), which tells the world only when
 * the joint has a proxy there.
 */
#include "engine/physics/joint.h"

#include <algorithm>

#include "engine/physics/detail/world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Joint::~Joint() = default;

void Joint::onEnabled() {
  physics_impl::worldOf(scene()).addJoint(*this);
}
void Joint::onDisabled() {
  physics_impl::worldOf(scene()).removeJoint(*this);
}

void Joint::changed() {
  if (proxy_) physics_impl::worldOf(scene()).jointChanged(*this);
}

void Joint::setType(JointType type) {
  type_ = type;
  changed();
}

void Joint::setConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  changed();
}

void Joint::setAnchor(const Vec3& local) {
  anchor_ = local;
  changed();
}

void Joint::setAxis(const Vec3& local) {
  axis_ = local;
  changed();
}

void Joint::setSwingLimit(float degrees) {
  swingLimit_ = std::clamp(degrees, 0.f, 180.f);
  changed();
}

void Joint::setTwistLimit(float degrees) {
  twistLimit_ = std::clamp(degrees, 0.f, 180.f);
  changed();
}

// Takes the two angles in either order: (30, -10) is stored as lower -10, upper 30.
void Joint::setLimits(float lowerDegrees, float upperDegrees) {
  lowerLimit_ = std::min(lowerDegrees, upperDegrees);
  upperLimit_ = std::max(lowerDegrees, upperDegrees);
  changed();
}

void Joint::setEnableCollision(bool enable) {
  enableCollision_ = enable;
  changed();
}

// Swaps the body copied from the template for its mapped counterpart, writing the field directly
// without notifying the world.
void Joint::remapReferences(const CloneMap& map) {
  connectedBody_ = map.map(connectedBody_);
}

}  // namespace engine
