/*
 * Gives components their way to the scene, clock, services and log, all reached through the owning
 * object, so these calls need an attached component. The invoke family hands the component and a
 * step name to the scene's scheduler, while callStep looks the name up in the type's own table and
 * runs it at once.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

// Only the enabled flag is carried over. The owner and the created, started and live flags go back
// to their defaults, so the copy begins its own life when attached.
Component::Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}

Transform& Component::transform() const {
  return object_->transform();
}
Scene& Component::scene() const {
  return object_->scene();
}
Engine& Component::engine() const {
  return scene().engine();
}
const Time& Component::time() const {
  return engine().time();
}
Services& Component::services() const {
  return engine().services();
}
void Component::debugLog(std::string_view line) const {
  engine().log().write(line);
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner there is no scene to tell, so only the flag changes.
  if (object_) scene().refresh(*this);
}

void Component::fixedUpdate() {
  scene().markHookUnused(*this, Scene::kFixedHook);
}
void Component::update() {
  scene().markHookUnused(*this, Scene::kUpdateHook);
}
void Component::lateUpdate() {
  scene().markHookUnused(*this, Scene::kLateHook);
}
void Component::onGui() {
  scene().markHookUnused(*this, Scene::kGuiHook);
}

const StepTable& Component::steps() const {
  static const StepTable kNone;
  return kNone;
}

bool Component::callStep(std::string_view name, const StepValue& value) {
  const StepTable::Entry* entry = steps().find(name);
  if (!entry) return false;
  entry->call(*this, value);
  return true;
}

void Component::invoke(std::string_view step, float delay) {
  Scene& s = scene();
  // The due time is absolute on the level clock: a delay of 0.5 asked for at 2.0 is due at 2.5.
  s.scheduler().schedule(*this, step, engine().time().timeSinceLevelLoad() + delay, 0.f, false);
}

void Component::invokeRepeating(std::string_view step, float delay, float interval) {
  Scene& s = scene();
  s.scheduler().schedule(*this, step, engine().time().timeSinceLevelLoad() + delay, interval, true);
}

void Component::cancelInvoke(std::string_view step) {
  scene().scheduler().cancel(*this, step);
}
void Component::cancelInvoke() {
  scene().scheduler().cancelAll(*this);
}
bool Component::isInvoking(std::string_view step) const {
  return scene().scheduler().isScheduled(*this, step);
}
bool Component::isInvoking() const {
  return scene().scheduler().isScheduled(*this);
}

}  // namespace engine
