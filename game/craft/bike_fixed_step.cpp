// The craft's fixed step: the driving model as twelve stages, run in this order every
// physics step, whether or not the player has the controls (without them the craft
// coasts, engine-braked, and its gears settle).
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigidbody.h"
#include "game/craft/bike_control.h"
#include "game/craft/rider_clip_hooks.h"

namespace game {

namespace {

// World units per second to the game's speed units.
constexpr float kSpeedUnits = 2.7f;

}  // namespace

void BikeControl::fixedStep() {
  const float dt = time().fixedDeltaTime();
  measureSpeed();         // 1
  holdPosture();          // 2
  sampleControls();       // 3
  updateBrakeLights();    // 4
  runAutomaticGearbox();  // 5
  updateReversing();      // 6
  updateWantedRpm();      // 7
  runWheelPasses(dt);     // 8
  driveEngine();          // 9
  steerWheels();          // 10
  updateEngineSound();    // 11
  upkeepRiderClips();     // 12
}

void BikeControl::measureSpeed() {
  speed = myRigidbody ? glm::length(myRigidbody->velocity()) * kSpeedUnits : 0.f;
}

// Riding, physics may not roll the craft and the weight sits low; crashed, it tumbles.
void BikeControl::holdPosture() {
  if (!myRigidbody) return;
  if (crash) {
    myRigidbody->setConstraints(engine::Freeze::None);
    myRigidbody->setCenterOfMass({0.f, 0.f, 0.f});
  } else {
    myRigidbody->setConstraints(engine::Freeze::RotationZ);
    myRigidbody->setCenterOfMass(bikeSetting.shiftCentre);
  }
}

// Reversing is armed at a standstill and kept only in gear 0; then the backward request
// becomes positive throttle, which the negative reverse ratio turns into backward torque.
void BikeControl::updateReversing() {
  if (speed < 1.f) Backward = true;
  if (currentGear != 0 || !Backward) {
    Backward = false;
  } else if (!bikeSetting.gears.empty() && speed < -10.f * bikeSetting.gears[0]) {
    accel = -accel;
  }
}

void BikeControl::updateWantedRpm() {
  wantedRPM = accel * kMaxRpm * 0.1f + wantedRPM * 0.9f;
}

// Front wheel, then back wheel, so `grounded` ends up telling whether the back touches.
void BikeControl::runWheelPasses(float dt) {
  rpmSum_ = 0.f;
  rpmCount_ = 0;
  for (int i = 0; i < static_cast<int>(wheels.size()); ++i) {
    WheelComponent& w = wheels[static_cast<std::size_t>(i)];
    if (!w.collider) continue;
    const bool backWheel = i == 1;
    sampleEngineRpm(w);                            // a
    swapWheelBodies(w);                            // b
    brakeAndTraction(w, backWheel);                // c
    if (backWheel) setBackWheelGrip(*w.collider);  // d
    boostPass(dt);                                 // e
    spinVisibleWheel(w, dt);                       // f
    groundContact(w, i);                           // g
  }
}

// Full lock up to speed maxSteerAngle, proportionally less above it.
void BikeControl::steerWheels() {
  const float limit = bikeSetting.maxSteerAngle;
  const float damping = std::clamp(speed / limit, 1.f, std::max(limit, 1.f));
  for (WheelComponent& w : wheels)
    if (w.collider) w.collider->setSteerAngle(steer * w.maxSteer / damping);
}

void BikeControl::upkeepRiderClips() {
  if (RiderClipHooks* h = riderHooks()) h->clipUpkeep(*this);
}

}  // namespace game
