/*
 * Enters the collider into its scene's physics world on enable, takes it out on disable, and
 * reports setting changes in between through shapeChanged.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/detail/world.h"

namespace engine {

Collider::~Collider() = default;

void Collider::onEnabled() {
  physics_impl::worldOf(scene()).addCollider(*this);
}
void Collider::onDisabled() {
  physics_impl::worldOf(scene()).removeCollider(*this);
}

void Collider::shapeChanged() {
  // Without a proxy nothing is reported; the setter has already stored the value.
  if (proxy_) physics_impl::worldOf(scene()).colliderChanged(*this);
}

void Collider::setTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider::setFriction(float friction) {
  friction = std::max(friction, 0.f);
  if (friction == friction_) return;
  friction_ = friction;
  shapeChanged();
}

void Collider::setBounciness(float bounciness) {
  // Clamped before comparing, so setting 1.5 twice stores 1 and reports at most once.
  bounciness = std::clamp(bounciness, 0.f, 1.f);
  if (bounciness == bounciness_) return;
  bounciness_ = bounciness;
  shapeChanged();
}

void Collider::setWaterSurface(std::shared_ptr<const WaterWaves> waves, float level) {
  waves_ = std::move(waves);
  waterLevel_ = level;
  shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  // A character gets null even when an object above it has a rigid body.
  if (isCharacter()) return nullptr;
  physics_impl::BodyProxy* b = physics_impl::World::nearestBody(gameObject());
  return b ? b->body : nullptr;
}

}  // namespace engine
