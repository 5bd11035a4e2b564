// The craft's controls: stage 3 of the fixed step turns the input of the active mode
// into `accel`, `steer`, `brake` and `shift`. `touch` reads what the on-screen handlers
// wrote (and the tilt); `simple` reads the keyboard axes.
#include "engine/anim/animation_state.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"
#include "game/craft/bike_control.h"
#include "game/craft/rider_clip_hooks.h"

namespace game {

namespace {

// How far `steer` may move in one fixed step.
constexpr float kTiltSteerStep = 0.1f;
constexpr float kButtonSteerStep = 0.07f;
constexpr float kKeySteerStep = 0.1f;
constexpr float kMaxTiltLean = 0.2f;

}  // namespace

void BikeControl::sampleControls() {
  if (!activeControl) {
    accel = 0.f;
    steer = 0.f;
    shift = false;
    brake = false;
    return;
  }
  if (controlMode == ControlMode::touch) {
    sampleTouchControls();
  } else {
    sampleKeyboardControls();
  }
}

// `brake` and `shift` keep what the on-screen handlers wrote.
void BikeControl::sampleTouchControls() {
  if (accelFwd != 0.f) {
    accel = accelFwd;
    if (!isStarted)
      if (RiderClipHooks* h = riderHooks()) h->rideOff(*this);
  } else {
    accel = accelBack;
  }
  if (tiltControl) {
    const engine::Input* in = input();
    const float tilt = in ? in->acceleration().x : 0.f;
    steer = engine::moveTowards(steer, tilt, kTiltSteerStep);
    sampleTiltLean();
  } else {
    steer = engine::moveTowards(steer, steerAmount, kButtonSteerStep);
  }
}

// A right tilt poses the right lean clip; a left tilt gives it a negative time and
// poses the left clip.
void BikeControl::sampleTiltLean() {
  const engine::Input* in = input();
  const float tilt = in ? in->acceleration().x : 0.f;
  const float target =
      std::clamp(engine::roundHalfEven(tilt * 100.f) / 100.f, -kMaxTiltLean, kMaxTiltLean);
  if (!leanRight || !leanLeft) return;
  const float t = engine::lerp(leanRight->normalizedTime(), target, time().deltaTime() * tilt1);
  tempLean1 = t;
  tempLean2 = -t;
  leanRight->setNormalizedTime(t);
  leanLeft->setNormalizedTime(-t);
}

void BikeControl::sampleKeyboardControls() {
  accel = 0.f;
  shift = false;
  brake = false;
  if (crash) {
    steer = 0.f;
    return;
  }
  const engine::Input* in = input();
  if (!in) return;
  steer = engine::moveTowards(steer, in->axis("Horizontal"), kKeySteerStep);
  accel = in->axis("Vertical");
  brake = in->button("Jump");
  shift = in->key("left shift") || in->key("right shift");
}

void BikeControl::isRightDown() {
  if (!isStanded) isRight = true;
}

void BikeControl::isLeftDown() {
  if (!isStanded) isLeft = true;
}

// Flips the steering mode for this race only: the store keeps the settings' choice.
void BikeControl::tiltOrButton() {
  tiltControl = !tiltControl;
  if (tiltControl) {
    if (leftSteer) leftSteer->setActive(false);
    if (rightSteer) rightSteer->setActive(false);
    steerAmount = 1.f;
    SwitchToTilt();
  } else {
    SwitchToButtons();
    if (leftSteer) leftSteer->setActive(true);
    if (rightSteer) rightSteer->setActive(true);
    steerAmount = 0.f;
  }
}

void BikeControl::gearKeys() {
  if (!activeControl || bikeSetting.automaticGear) return;
  const engine::Input* in = input();
  if (!in) return;
  if (in->keyDown("page up")) ShiftUp();
  if (in->keyDown("page down")) ShiftDown();
}

engine::Input* BikeControl::input() const {
  return services().get<engine::Input>();
}

engine::SaveStore* BikeControl::store() const {
  return services().get<engine::SaveStore>();
}

}  // namespace game
