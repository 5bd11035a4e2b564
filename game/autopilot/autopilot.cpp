#include "game/autopilot/autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/ui_button.h"
#include "game/craft/bike_control.h"
#include "game/facts/object_names.h"
#include "game/facts/tags.h"
#include "game/race/game_controller.h"
#include "game/tracking/bike_auto_move.h"

namespace game {
namespace {

using namespace object_name;  // the race screen's buttons
constexpr const char* kBoostKey = "left shift";
constexpr float kButtonDeadZone = 0.15f;  // steering smaller than this lets go of both
constexpr float kDegrees = 57.2957795f;
constexpr float kSpeedUnits = 2.7f;  // the craft's speed units a metre a second
// Boost and nitro only with the bow on the line and the course ahead open (m/s to spare).
constexpr float kStraightSteer = 0.3f;
constexpr float kRoomToBoost = 4.f;
constexpr float kBrakeMargin = 1.5f;  // m/s over the safe speed before it brakes
constexpr float kBowAhead = 1.4f;     // the rays start at the bow, a little above the water
constexpr float kRayHeight = 0.15f;
constexpr float kLookTime = 1.2f;     // seconds of way it looks ahead for obstacles ...
constexpr float kLookBase = 8.f;      // ... plus this (metres)
constexpr float kFollowShare = 0.9f;  // of its speed, behind what it cannot pass
constexpr float kJumpSpeed = 20.f;    // m/s onto a ramp
// A ramp counts as ahead within this far of the bow's line (metres: half the widest ramp
// and the craft's own half width), facing within 60 degrees of the bow.
constexpr float kRampAside = 5.f;
constexpr float kRampFacing = 0.5f;
// The brakes take about half a second to bite from a standing start of the pedal, and it
// wants to be at a jump's speed this far short of the foot (seconds, metres).
constexpr float kBrakeLag = 0.5f;
constexpr float kRampRunUp = 5.f;

}  // namespace

// Every object of the scene with `name`, in creation order, gathered again only when the
// scene or its number of objects changes or one of them has gone: walking a race scene's
// thousands of objects by name for every button, every frame, was a tenth of a frame.
const std::vector<engine::Weak<engine::GameObject>>& Autopilot::named(engine::Scene& scene,
                                                                      std::string_view name) {
  rescan(scene);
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

// What it keeps of a scene, the names, is gathered again when the scene or its number of
// objects changes.
void Autopilot::rescan(engine::Scene& scene) {
  if (&scene == namedScene_ && scene.objects().size() == namedCount_) return;
  named_.clear();
  rampsFound_ = false;
  namedScene_ = &scene;
  namedCount_ = scene.objects().size();
}

const std::vector<engine::Weak<engine::GameObject>>& Autopilot::ramps(engine::Scene& scene) {
  rescan(scene);
  if (rampsFound_) return ramps_;
  ramps_.clear();
  for (engine::GameObject* o : scene.findAllWithTag(tag::kRamp)) ramps_.emplace_back(o);
  rampsFound_ = true;
  return ramps_;
}

// The rays see a ramp only a little way ahead: from an upgraded craft's top speed the
// brakes need three times that to come down to a jump's speed, and flat out off a ramp
// the craft lands on its nose and tumbles. The ramps themselves are known from the start.
float Autopilot::rampSpeed(engine::Scene& scene, const engine::Vec3& at,
                           const engine::Vec3& forward, float speed, float reach) {
  const engine::Vec2 bow = glm::normalize(engine::Vec2(forward.x, forward.z) + 1e-6f);
  float fastest = 1e9f;
  for (const auto& ramp : ramps(scene)) {
    if (!ramp || ramp->destroyed() || !ramp->activeInHierarchy()) continue;
    const engine::Transform& t = ramp->transform();
    const engine::Vec3 to = t.position() - at;
    const float along = glm::dot(engine::Vec2(to.x, to.z), bow);
    const float aside = std::abs(bow.y * to.x - bow.x * to.z);
    const engine::Vec3 up = t.forward();
    if (along < 0.f || along > reach || aside > kRampAside ||
        glm::dot(engine::Vec2(up.x, up.z), bow) < kRampFacing)
      continue;
    const float braking = std::max(0.f, along - kRampRunUp - speed * kBrakeLag);
    fastest = std::min(fastest,
                       std::sqrt(kJumpSpeed * kJumpSpeed + 2.f * CourseLine::kBraking * braking));
  }
  return fastest;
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
      !craft->compareTag(tag::kPlayer) || &craft->scene() != &scene) {
    craft = scene.findWithTag(tag::kPlayer);
    craft_ = craft;
  }
  const BikeAutoMove* tracker = craft ? craft->getComponent<BikeAutoMove>() : nullptr;
  apply(tracker ? ride(scene, *craft, *tracker) : Move{}, scene);
}

// Steer for a point along the course, round what is in the way; as fast as the bends
// ahead allow, reading the speed off the craft as its dashboard shows it.
Autopilot::Move Autopilot::ride(engine::Scene& scene, engine::GameObject& craft,
                                const BikeAutoMove& tracker) {
  Move m;
  line_.follow(tracker.waypoint_parent.get());
  if (line_.empty()) return m;
  const BikeControl* bike = craft.getComponent<BikeControl>();
  engine::Transform& t = craft.transform();
  const engine::Vec3 at = t.position();
  const engine::Vec3 forward = t.forward();
  const float speed = bike ? bike->speed / kSpeedUnits : 0.f;
  line_.locate(at);

  engine::Vec3 aim = line_.pointAhead(std::clamp(kAimBase + speed * kAimTime, kAimMin, kAimMax));
  const engine::Vec3 bow = at + forward * kBowAhead + engine::Vec3(0.f, kRayHeight, 0.f);
  bool rampAhead = false;
  const auto clear = clearAim(scene, t.root().gameObject(), bow, aim, kLookBase + speed * kLookTime,
                              dodgeSide_, rampAhead);
  if (clear) {
    if (glm::distance(*clear, aim) > 0.1f)
      dodgeSide_ = offAngle(at, *clear - at, aim) < 0.f ? 1.f : -1.f;
    aim = *clear;
  }
  m.steer = steerTowards(at, forward, aim);

  const float brakingReach = speed * speed / (2.f * CourseLine::kBraking) + kAimMax;
  float wanted = pace_ * std::min(kTopSpeed, line_.safeSpeed(brakingReach));
  // No way round (riders abreast ahead, the grid at the start): it eases off and follows.
  if (!clear) wanted = std::min(wanted, speed * kFollowShare);
  // Flat out off a jump the craft lands on its nose and tumbles: a jump at a fair speed.
  if (rampAhead) wanted = std::min(wanted, kJumpSpeed);
  wanted = std::min(wanted, rampSpeed(scene, at, forward, speed, brakingReach));
  m.throttle = speed < wanted ? 1.f : (speed > wanted + kBrakeMargin ? -1.f : 0.f);
  const bool open =
      m.throttle > 0.f && std::abs(m.steer) < kStraightSteer && wanted > speed + kRoomToBoost;
  m.boost = open;
  m.nitro = open;
  backOffWhenStuck(bike, m);
  return m;
}

// Nose on a buoy or a rock, or wedged against a rider: as a player would, it backs off,
// turning the nose towards the way on, and tries again.
void Autopilot::backOffWhenStuck(const BikeControl* bike, Move& m) {
  const float dt = frameTime();
  if (backingOff_ > 0.f) {
    // The time counts once it moves: first the gears come down to reverse (on a bank only
    // a standing craft in reverse can back off), as long as that takes, within a limit.
    backOffWait_ += dt;
    if ((bike && bike->speed / kSpeedUnits > kCrawl) || backOffWait_ > kBackOffLimit)
      backingOff_ = std::max(0.f, backingOff_ - dt);
    m = {-m.steer, -1.f, false, false};
    return;
  }
  // In reverse gear at a standstill the gearbox is about to shift up; only a forward gear
  // that gets nowhere counts.
  const bool trying =
      bike && bike->activeControl && !bike->crash && bike->currentGear >= 1 && m.throttle > 0.f;
  if (!trying || bike->speed / kSpeedUnits > kCrawl) {
    stuckFor_ = 0.f;
    return;
  }
  stuckFor_ += dt;
  if (stuckFor_ < kStuckSeconds) return;
  stuckFor_ = 0.f;
  backingOff_ = kBackOffSeconds;
  backOffWait_ = 0.f;
  dodgeSide_ = -dodgeSide_;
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
    standingsShown_ += frameTime();
    return;
  }
  if (button && button->canAct()) button->click();
}

void Autopilot::apply(const Move& m, engine::Scene& scene) {
  if (m.nitro) clickButton(scene, kNitroButton);
  if (controls_ == Controls::kKeys) {
    input_.setAxis("Horizontal", m.steer);
    input_.setAxis("Vertical", m.throttle);
    holdKey(kBoostKey, m.boost);
    return;
  }
  // On screen: the throttle or the brake held down, the boost button, the steering
  // buttons when the craft shows them, else a tilt of the device.
  holdButton(scene, kAccelerateButton, m.throttle >= 0.5f);
  holdButton(scene, kBrakeButton, m.throttle <= -0.5f);
  holdButton(scene, kBoostButton, m.boost);
  engine::GameObject* left = findAny(scene, kLeftButton);
  if (left && left->activeInHierarchy()) {
    holdButton(scene, kLeftButton, m.steer < -kButtonDeadZone);
    holdButton(scene, kRightButton, m.steer > kButtonDeadZone);
  } else {
    input_.setAcceleration({m.steer, -1.f, 0.f});
  }
}

void Autopilot::holdKey(const char* name, bool held) {
  bool& was = keysHeld_[name];
  if (was == held) return;
  was = held;
  if (held) {
    input_.pressKey(name);
  } else {
    input_.releaseKey(name);
  }
}

// Pressable only when the game allows it (the nitro: a full bar).
void Autopilot::clickButton(engine::Scene& scene, const char* name) {
  engine::GameObject* o = findShown(scene, name);
  auto* button = o ? o->getComponent<engine::UiButton>() : nullptr;
  if (button && button->canAct()) button->click();
}

void Autopilot::holdButton(engine::Scene& scene, const char* name, bool held) {
  engine::GameObject* o = findAny(scene, name);
  if (auto* button = o ? o->getComponent<engine::UiButton>() : nullptr) button->hold(held);
}

}  // namespace game
