// OpponentsBikeAI: start, the launch, the frame's drive step, lanes, crash and revive.
// The waypoint step and the lap times are in opponent_laps.cpp.
#include "game/opponents/opponents_bike_ai.h"

#include <algorithm>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clone_map.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/light.h"
#include "engine/store/save_store.h"
#include "game/facts/tags.h"
#include "game/facts/waypoints.h"
#include "game/opponents/opponent_names.h"
#include "game/opponents/opponent_speeds.h"
#include "game/state/keys.h"

namespace game {
namespace {

// Straights and turns: the share of the top speed and the brake light's brightness.
constexpr float kSpeedRate = 0.5f;  // of the gap, per second
constexpr float kTurnShare = 0.5f;
constexpr float kStraightLight = 4.f;
constexpr float kTurnLight = 8.f;
constexpr float kLightRate = 0.25f;  // of the gap, per frame
constexpr float kMinPitch = 0.2f;
constexpr float kMaxPitch = 0.8f;
constexpr float kMaxVolume = 3.f;
constexpr float kLaneRate = 0.08f;  // of the gap, per second

enum class Stretch { Straight, Turn, Other };

// Straights run at the top speed, turns at half of it; any other name leaves speed and
// brake light as they are.
Stretch stretchOf(const engine::GameObject* waypoint) {
  if (!waypoint) return Stretch::Other;
  const std::string& name = waypoint->name();
  if (name == waypoint::kStraight || name == waypoint::kStart || name == waypoint::kEnd)
    return Stretch::Straight;
  if (name == waypoint::kLeftTurn || name == waypoint::kRightTurn) return Stretch::Turn;
  return Stretch::Other;
}

}  // namespace

// ---- start and launch ---------------------------------------------------------------------

void OpponentsBikeAI::onStart() {
  isDeath = false;
  curr_lap = 1;
  driveLane = kNoLane;
  scheduleRepeating("ChangeSpeed", kFirstLaneChange, kLaneInterval);
  const engine::SaveStore* s = store();
  total_Lapss = s ? get(*s, keys::Laps) : keys::Laps.def;
  if (isPlayerCopy()) {
    // The copy rides from its first frame, before any fixed step has picked a waypoint.
    playSlowRun();
    if (waypoint_parent && cur_wp >= 0 && cur_wp < waypoint_parent->transform().childCount())
      curr_waypoint = &waypoint_parent->transform().child(cur_wp).gameObject();
  }
}

void OpponentsBikeAI::playSlowRun() {
  if (myAnim) myAnim->play(opponent::kSlowRun);
  currSpeed = isPlayerCopy() ? kCopySpeed : kLaunchSpeed;
  // An unknown difficulty leaves the top speed as it was.
  const engine::SaveStore* s = store();
  const std::string difficulty = s ? get(*s, keys::DifficultySel) : std::string();
  if (const auto top = rollTopSpeed(topSpeeds, difficulty, engine().random())) maxSpeed = *top;
}

// ---- crash and revive ---------------------------------------------------------------------

void OpponentsBikeAI::On_Death() {
  isDeath = true;
  if (myAnim) myAnim->crossFade(opponent::kDeath, kDeathFade);
  currSpeed = 0.f;
  maxSpeed = 0.f;
  if (navigator) navigator->stop();
  // A crash during a crash schedules a revive of its own.
  schedule("Alive_again", kReviveDelay);
}

void OpponentsBikeAI::comeBackAnim() {
  schedule("Alive_again", kComeBackDelay);
}

void OpponentsBikeAI::Alive_again() {
  if (myAnim) myAnim->play(opponent::kSlowRun);
  playSlowRun();
  if (navigator) navigator->resume();
  isDeath = false;
}

// ---- every frame ----------------------------------------------------------------------------

void OpponentsBikeAI::frameStep() {
  const float dt = time().deltaTime();
  if (riding()) {
    followWaypointSpeed(dt);
    driveNavigator();
    tuneEngineSound();
    keepLane();
  }
  timer += dt;
}

// Waiting on the grid, and on the water after a crash, the rider does nothing.
bool OpponentsBikeAI::riding() const {
  return !isDeath && myAnim && myAnim->isPlaying(opponent::kSlowRun);
}

void OpponentsBikeAI::followWaypointSpeed(float dt) {
  switch (stretchOf(curr_waypoint.get())) {
    case Stretch::Straight:
      currSpeed = engine::lerp(currSpeed, maxSpeed, dt * kSpeedRate);
      if (brakeLight)
        brakeLight->intensity = engine::lerp(brakeLight->intensity, kStraightLight, kLightRate);
      break;
    case Stretch::Turn:
      currSpeed = engine::lerp(currSpeed, maxSpeed * kTurnShare, dt * kSpeedRate);
      if (brakeLight)
        brakeLight->intensity = engine::lerp(brakeLight->intensity, kTurnLight, kLightRate);
      break;
    case Stretch::Other:
      break;
  }
}

void OpponentsBikeAI::driveNavigator() {
  if (navigator) navigator->speed = currSpeed;
}

void OpponentsBikeAI::tuneEngineSound() {
  if (!myEngineSound) return;
  // No top speed yet (an unknown difficulty, or revived without a roll): the engine idles
  // rather than take a pitch from 0 / 0.
  const float ratio = maxSpeed > 0.f ? currSpeed / maxSpeed : 0.f;
  myEngineSound->setPitch(std::clamp(ratio, kMinPitch, kMaxPitch));
  myEngineSound->setVolume(std::clamp(ratio, 0.f, kMaxVolume));
}

void OpponentsBikeAI::keepLane() {
  switch (driveLane) {
    case kLeftLane:
      moveToLeft();
      break;
    case kRightLane:
      moveToRight();
      break;
    case kCentreLane:
      moveToCenter();
      break;
    default:
      break;
  }
}

// ---- lanes ----------------------------------------------------------------------------------

void OpponentsBikeAI::ChangeSpeed() {
  driveLane = engine().random().range(kLeftLane, kCentreLane + 1);
}

void OpponentsBikeAI::moveToLeft() {
  slideTo(static_cast<float>(extreme_left));
}

void OpponentsBikeAI::moveToRight() {
  slideTo(static_cast<float>(extreme_right));
}

void OpponentsBikeAI::moveToCenter() {
  slideTo(0.f);
}

void OpponentsBikeAI::slideTo(float x) {
  if (!Bike) return;
  engine::Transform& t = Bike->transform();
  engine::Vec3 p = t.localPosition();
  p.x = engine::lerp(p.x, x, time().deltaTime() * kLaneRate);
  t.setLocalPosition(p);
}

// ---- shared ---------------------------------------------------------------------------------

bool OpponentsBikeAI::isPlayerCopy() const {
  return gameObject().compareTag(tag::kPlayerCopy);
}

engine::SaveStore* OpponentsBikeAI::store() const {
  return services().get<engine::SaveStore>();
}

const engine::StepTable& OpponentsBikeAI::steps() const {
  static const engine::StepTable table = engine::StepTable::of<OpponentsBikeAI>()
                                             .add("playSlowRun", &OpponentsBikeAI::playSlowRun)
                                             .add("On_Death", &OpponentsBikeAI::On_Death)
                                             .add("comeBackAnim", &OpponentsBikeAI::comeBackAnim)
                                             .add("Alive_again", &OpponentsBikeAI::Alive_again)
                                             .add("ChangeSpeed", &OpponentsBikeAI::ChangeSpeed)
                                             .add("checkTime", &OpponentsBikeAI::checkTime)
                                             .add("moveToLeft", &OpponentsBikeAI::moveToLeft)
                                             .add("moveToRight", &OpponentsBikeAI::moveToRight)
                                             .add("moveToCenter", &OpponentsBikeAI::moveToCenter);
  return table;
}

void OpponentsBikeAI::remapReferences(const engine::CloneMap& map) {
  for (ObjectRef* ref : {&waypoint_parent, &curr_waypoint, &Bike}) *ref = map.map(ref->get());
  navigator = map.map(navigator.get());
  myAnim = map.map(myAnim.get());
  brakeLight = map.map(brakeLight.get());
  myEngineSound = map.map(myEngineSound.get());
}

}  // namespace game
