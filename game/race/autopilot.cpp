#include "game/race/autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/ui_button.h"
#include "game/tracking/bike_auto_move.h"

namespace game {
namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kStartButton = "startBtn";
constexpr const char* kLeftButton = "leftSteer";
constexpr const char* kRightButton = "rightSteer";
constexpr float kButtonDeadZone = 0.15f;  // steering smaller than this lets go of both
constexpr float kDegrees = 57.2957795f;

engine::GameObject* findAny(engine::Scene& scene, std::string_view name) {
  for (const auto& o : scene.objects())
    if (o->name() == name && !o->destroyed()) return o.get();
  return nullptr;
}

}  // namespace

Autopilot::Autopilot(engine::Input& input, Controls controls)
    : input_(input), controls_(controls) {}

engine::Vec3 autopilotTarget(const BikeAutoMove& tracker) {
  const engine::GameObject* parent = tracker.waypoint_parent.get();
  const int count = parent ? parent->transform().childCount() : 0;
  if (count == 0) return tracker.transform().position() + tracker.transform().forward();
  // Waypoint k is child k - 1, so the one after k is child k.
  const int index = (tracker.cur_wp + Autopilot::kLookAhead - 1) % count;
  return parent->transform().child(index).position();
}

float Autopilot::steerTowards(const engine::Vec3& from, const engine::Vec3& forward,
                              const engine::Vec3& target) {
  const engine::Vec2 ahead{forward.x, forward.z};
  const engine::Vec2 to{target.x - from.x, target.z - from.z};
  if (glm::length(ahead) < 1e-4f || glm::length(to) < 1e-4f) return 0.f;
  // Positive when the target lies clockwise of the bow, seen from above.
  const float cross = ahead.y * to.x - ahead.x * to.y;
  const float angle = std::atan2(cross, glm::dot(ahead, to)) * kDegrees;
  return std::clamp(angle / kFullLockAngle, -1.f, 1.f);
}

void Autopilot::drive(engine::Scene& scene) {
  pressStart(scene);
  engine::GameObject* craft = scene.findWithTag(kPlayerTag);
  const BikeAutoMove* tracker = craft ? craft->getComponent<BikeAutoMove>() : nullptr;
  if (!tracker) {
    steer(0.f, 0.f, scene);
    return;
  }
  const engine::Vec3 at = craft->transform().position();
  const engine::Vec3 target = autopilotTarget(*tracker);
  const float amount = steerTowards(at, craft->transform().forward(), target);
  const bool sharp = std::abs(amount) * kFullLockAngle >= kSharpTurnAngle;
  steer(amount, sharp ? 0.6f : 1.f, scene);
}

// The start list's start button, when it is on view and can be pressed.
void Autopilot::pressStart(engine::Scene& scene) {
  engine::GameObject* start = scene.find(kStartButton);
  auto* button = start ? start->getComponent<engine::UiButton>() : nullptr;
  if (button && button->canAct()) button->click();
}

void Autopilot::steer(float amount, float throttle, engine::Scene& scene) {
  if (controls_ == Controls::kKeys) {
    input_.setAxis("Horizontal", amount);
    input_.setAxis("Vertical", throttle);
    return;
  }
  holdButton(scene, kLeftButton, amount < -kButtonDeadZone);
  holdButton(scene, kRightButton, amount > kButtonDeadZone);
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
