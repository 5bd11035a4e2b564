/*
 * Gives a component its way out to the scene and engine. Every such call goes through the owning
 * object, so it needs an attached component: in a constructor `object_` is still null. Scheduling
 * and changes of the enabled flag are passed on to the scene, which keeps the timers.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

// Only the enabled flag is copied. Owner, sequence and lifecycle flags keep their defaults, so a
// clone starts unattached and not yet created.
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

// Before attachment there is no scene to tell, so the flag is only stored.
void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) scene().refresh(*this);
}

// Running at all shows that the type has no override, which is what gets noted; the three hooks
// below work alike.
void Component::fixedStep() {
  scene().markHookUnused(*this, Scene::kFixedHook);
}
void Component::frameStep() {
  scene().markHookUnused(*this, Scene::kFrameHook);
}
void Component::afterFrameStep() {
  scene().markHookUnused(*this, Scene::kAfterFrameHook);
}
void Component::guiStep() {
  scene().markHookUnused(*this, Scene::kGuiHook);
}

const StepTable& Component::steps() const {
  static const StepTable kNone;
  return kNone;
}

// True means the step exists and was called, not that it achieved anything.
bool Component::callStep(std::string_view name, const StepValue& value) {
  const StepTable::Entry* entry = steps().find(name);
  if (!entry) return false;
  entry->call(*this, value);
  return true;
}

// The delay becomes a due time on the scene's clock: at 12 seconds, a delay of 1.5 is due at 13.5.
void Component::schedule(std::string_view step, float delay) {
  Scene& s = scene();
  s.scheduler().schedule(*this, step, engine().time().timeSinceSceneLoaded() + delay, 0.f, false);
}

void Component::scheduleRepeating(std::string_view step, float delay, float interval) {
  Scene& s = scene();
  s.scheduler().schedule(*this, step, engine().time().timeSinceSceneLoaded() + delay, interval,
                         true);
}

void Component::cancel(std::string_view step) {
  scene().scheduler().cancel(*this, step);
}
void Component::cancelAll() {
  scene().scheduler().cancelAll(*this);
}
bool Component::isScheduled(std::string_view step) const {
  return scene().scheduler().isScheduled(*this, step);
}
bool Component::isScheduled() const {
  return scene().scheduler().isScheduled(*this);
}

}  // namespace engine
