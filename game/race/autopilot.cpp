#include "game/race/autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/ui_button.h"
#include "game/race/game_controller.h"
#include "game/tracking/bike_auto_move.h"

namespace game {
namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kStartButton = "startBtn";
constexpr const char* kAccelerateButton = "accelBtn";
constexpr const char* kBrakeButton = "brakeBtn";
constexpr const char* kLeftButton = "leftSteer";
constexpr const char* kRightButton = "rightSteer";
constexpr float kButtonDeadZone = 0.15f;  // steering smaller than this lets go of both
constexpr float kDegrees = 57.2957795f;

}  // namespace

// Every object of the scene with `name`, in creation order, gathered again only when the
// scene or its number of objects changes or one of them has gone: walking a race scene's
// thousands of objects by name for every button, every frame, was a tenth of a frame.
const std::vector<engine::Weak<engine::GameObject>>& Autopilot::named(engine::Scene& scene,
                                                                      std::string_view name) {
  if (&scene != namedScene_ || scene.objects().size() != namedCount_) {
    named_.clear();
    namedScene_ = &scene;
    namedCount_ = scene.objects().size();
  }
  auto it = named_.find(name);
  const auto stale = [name](const engine::Weak<engine::GameObject>& o) {
    return !o || o->destroyed() || o->name() != name;
  };
  if (it != named_.end() && std::none_of(it->second.begin(), it->second.end(), stale))
    return it->second;
  std::vector<engine::Weak<engine::GameObject>> found;
  for (const auto& o : scene.objects())
    if (o->name() == name && !o->destroyed()) found.emplace_back(o.get());
  return named_[std::string(name)] = std::move(found);
}

engine::GameObject* Autopilot::findAny(engine::Scene& scene, std::string_view name) {
  const auto& all = named(scene, name);
  return all.empty() ? nullptr : all.front().get();
}

// As the scene's own find: the first shown object with the name.
engine::GameObject* Autopilot::findShown(engine::Scene& scene, std::string_view name) {
  for (const auto& o : named(scene, name))
    if (o->activeInHierarchy()) return o.get();
  return nullptr;
}

Autopilot::Autopilot(engine::Input& input, Controls controls)
    : input_(input), controls_(controls) {}

engine::Vec3 autopilotTarget(const BikeAutoMove& tracker, int lookAhead) {
  const engine::GameObject* parent = tracker.waypoint_parent.get();
  const int count = parent ? parent->transform().childCount() : 0;
  if (count == 0) return tracker.transform().position() + tracker.transform().forward();
  // Waypoint k is child k - 1, so the one after k is child k.
  const int index = (tracker.cur_wp + lookAhead - 1) % count;
  return parent->transform().child(index).position();
}

float Autopilot::offAngle(const engine::Vec3& from, const engine::Vec3& forward,
                          const engine::Vec3& target) {
  const engine::Vec2 ahead{forward.x, forward.z};
  const engine::Vec2 to{target.x - from.x, target.z - from.z};
  if (glm::length(ahead) < 1e-4f || glm::length(to) < 1e-4f) return 0.f;
  // Positive when the target lies clockwise of the bow, seen from above.
  const float cross = ahead.y * to.x - ahead.x * to.y;
  return std::atan2(cross, glm::dot(ahead, to)) * kDegrees;
}

float Autopilot::steerTowards(const engine::Vec3& from, const engine::Vec3& forward,
                              const engine::Vec3& target) {
  return std::clamp(offAngle(from, forward, target) / kFullLockAngle, -1.f, 1.f);
}

void Autopilot::drive(engine::Scene& scene) {
  pressStart(scene);
  // The craft found last frame while it still answers the scene's own search.
  engine::GameObject* craft = craft_.get();
  if (!craft || craft->destroyed() || !craft->activeInHierarchy() ||
      !craft->compareTag(kPlayerTag) || &craft->scene() != &scene) {
    craft = scene.findWithTag(kPlayerTag);
    craft_ = craft;
  }
  const BikeAutoMove* tracker = craft ? craft->getComponent<BikeAutoMove>() : nullptr;
  if (!tracker) {
    steer(0.f, 0.f, scene);
    return;
  }
  const engine::Vec3 at = craft->transform().position();
  const engine::Vec3 target = autopilotTarget(*tracker);
  const engine::Vec3 forward = craft->transform().forward();
  const float amount = steerTowards(at, forward, target);
  // Speed from the last frame's move; slower the more the course bends ahead.
  const float dt = frameSeconds_ > 0.f ? frameSeconds_ : 1.f / 60.f;
  const float speed = hasLast_ ? glm::distance(at, last_) / dt : 0.f;
  last_ = at;
  hasLast_ = true;
  const float bend = std::abs(offAngle(at, forward, autopilotTarget(*tracker, kFarLookAhead)));
  const float wanted =
      pace_ * glm::mix(kStraightSpeed, kCornerSpeed, std::clamp(bend / 45.f, 0.f, 1.f));
  steer(amount, speed < wanted ? 1.f : 0.f, scene);
}

// The start list's start button, when it is on view and can be pressed.
// After the race it first lets the standings be read, as a player would: their button is
// already on view from the start list, so it would go at once.
void Autopilot::pressStart(engine::Scene& scene) {
  engine::GameObject* start = findShown(scene, kStartButton);
  auto* button = start ? start->getComponent<engine::UiButton>() : nullptr;
  const GameController* race = GameController::instance.get();
  if (!button || !button->canAct() || !race || !race->isComplete) {
    standingsShown_ = 0.f;
  } else if (standingsShown_ < kStandingsReadTime) {
    standingsShown_ += frameSeconds_ > 0.f ? frameSeconds_ : 1.f / 60.f;
    return;
  }
  if (button && button->canAct()) button->click();
}

void Autopilot::steer(float amount, float throttle, engine::Scene& scene) {
  if (controls_ == Controls::kKeys) {
    input_.setAxis("Horizontal", amount);
    input_.setAxis("Vertical", throttle);
    return;
  }
  // On screen: the throttle held down, the steering buttons when the craft shows them,
  // else a tilt of the device.
  holdButton(scene, kAccelerateButton, throttle >= 0.5f);
  holdButton(scene, kBrakeButton, false);
  engine::GameObject* left = findAny(scene, kLeftButton);
  if (left && left->activeInHierarchy()) {
    holdButton(scene, kLeftButton, amount < -kButtonDeadZone);
    holdButton(scene, kRightButton, amount > kButtonDeadZone);
  } else {
    input_.setAcceleration({amount, -1.f, 0.f});
  }
}

void Autopilot::holdButton(engine::Scene& scene, const char* name, bool held) {
  engine::GameObject* o = findAny(scene, name);
  auto* button = o ? o->getComponent<engine::UiButton>() : nullptr;
  if (!button || button->pressed() == held) return;
  if (held) {
    button->press();
  } else {
    button->release();
  }
}

}  // namespace game
