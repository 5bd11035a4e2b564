// The gearbox: the automatic shift rules of stage 5, the shifts themselves with their
// delays, and stage 9, engine rpm from the driven wheel and the torque it gives.
// Manual sequence: reverse (gear 0) <-> neutral (gear 0, NeutralGear) <-> 1 <-> ... <-> 5.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/physics_wheel.h"
#include "game/craft/bike_control.h"

namespace game {

namespace {

// Where the engine falls back to when it over-revs.
constexpr float kOverRevRpm = 5200.f;
constexpr float kUpShiftDelay = 1.f;
constexpr float kDownShiftDelay = 0.1f;
// Shift markers for the engine sound's dip: counted down by 0.1 a step.
constexpr float kUpShiftDip = 1.f;
constexpr float kDownShiftDip = 2.f;

}  // namespace

// The first branch whose gear-and-throttle test holds is taken, even when its speed test
// then fails; the shifts refuse on their own while their delay runs.
void BikeControl::runAutomaticGearbox() {
  if (!bikeSetting.automaticGear) return;
  if (currentGear == 1 && accel < 0.f) {
    if (speed < 1.f) ShiftDown();  // into reverse
  } else if (currentGear == 0 && accel > 0.f) {
    if (speed < 5.f) ShiftUp();  // out of reverse
  } else if (motorRPM > bikeSetting.shiftUpRPM && accel > 0.f && speed > 10.f && !brake) {
    ShiftUp();
  } else if (motorRPM < bikeSetting.shiftDownRPM && currentGear >= 2) {
    ShiftDown();
  }
}

void BikeControl::ShiftUp() {
  const float t = static_cast<float>(time().timeSinceSceneLoaded());
  const int topGear = static_cast<int>(bikeSetting.gears.size()) - 1;
  if (t < shiftDelay || currentGear >= topGear) return;
  playGearSound();
  if (bikeSetting.automaticGear || currentGear != 0) {
    ++currentGear;
  } else if (NeutralGear) {
    currentGear = 1;
    NeutralGear = false;
  } else {
    NeutralGear = true;  // reverse -> neutral
  }
  shiftDelay = t + kUpShiftDelay;
  shiftTime = kUpShiftDip;
}

void BikeControl::ShiftDown() {
  const float t = static_cast<float>(time().timeSinceSceneLoaded());
  if (t < shiftDelay || (currentGear <= 0 && !NeutralGear)) return;
  playGearSound();
  if (bikeSetting.automaticGear) {
    --currentGear;
  } else if (currentGear == 0) {
    NeutralGear = false;  // neutral -> reverse
  } else if (currentGear == 1) {
    if (!NeutralGear) {
      currentGear = 0;
      NeutralGear = true;
    }
  } else {
    --currentGear;
  }
  shiftDelay = t + kDownShiftDelay;
  shiftTime = kDownShiftDip;
}

void BikeControl::playGearSound() {
  if (bikeSounds.switchGear) bikeSounds.switchGear->play();
}

float BikeControl::gearRatio() const {
  const auto& gears = bikeSetting.gears;
  if (currentGear < 0 || currentGear >= static_cast<int>(gears.size())) return 0.f;
  return gears[static_cast<std::size_t>(currentGear)];
}

int BikeControl::efficiencyBand(float rpm) {
  const int band = static_cast<int>(rpm / efficiencyTableStep);
  return std::clamp(band, 0, static_cast<int>(efficiencyTable.size()) - 1);
}

float BikeControl::nextMotorRpm(float motorRpm, float average, float ratio, float follow) {
  const float rpm = motorRpm * (1.f - follow) + std::abs(average * ratio) * follow;
  return rpm > kMaxRpm ? kOverRevRpm : rpm;
}

// 8a: one rpm sample per driven wheel.
void BikeControl::sampleEngineRpm(const WheelComponent& w) {
  if (!w.drive || !w.collider) return;
  if (NeutralGear) {
    rpmSum_ += bikeSetting.idleRPM * 2.f * accel;
  } else if (brake && currentGear < 2) {
    rpmSum_ += accel * bikeSetting.idleRPM;
  } else {
    rpmSum_ += w.collider->rpm() * bikeSpeed;
  }
  ++rpmCount_;
}

// 9: engine rpm follows the driven wheel through the gear; the torque falls off by band.
void BikeControl::driveEngine() {
  const float average = rpmCount_ >= 2 ? rpmSum_ / static_cast<float>(rpmCount_) : rpmSum_;
  const float ratio = gearRatio();
  motorRPM = nextMotorRpm(motorRPM, average, ratio, bikeSetting.rpmFollow);
  const float torque =
      curTorque * ratio * efficiencyTable[static_cast<std::size_t>(efficiencyBand(motorRPM))];
  const bool underLimit = (speed < bikeSetting.LimitForwardSpeed && currentGear > 0) ||
                          (speed < bikeSetting.LimitBackwardSpeed && currentGear == 0);
  for (WheelComponent& w : wheels) {
    if (!w.drive || !w.collider) continue;
    engine::PhysicsWheel& wheel = *w.collider;
    // A wheel at or above the rpm asked for gets no drive. (At or above: a braked wheel
    // held at exactly 0 rpm with nothing asked for must not be driven against its brake.)
    if (std::abs(wheel.rpm()) >= std::abs(wantedRPM) || brake || accel == 0.f || NeutralGear) {
      wheel.setMotorTorque(0.f);
    } else if (underLimit) {
      wheel.setMotorTorque(torque + wheel.motorTorque() * 0.9f);
    } else {
      wheel.setMotorTorque(0.f);
      wheel.setBrakeTorque(2000.f);  // the limiter
    }
  }
}

}  // namespace game
