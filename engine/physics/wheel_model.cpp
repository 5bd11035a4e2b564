#include "engine/physics/wheel_model.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float smooth(float t) {
  return t * t * (3.f - 2.f * t);
}
float sign(float v) {
  return v < 0.f ? -1.f : 1.f;
}

// Moves `v` towards zero by at most `step`, never past it.
float towardZero(float v, float step) {
  if (std::abs(v) <= step) return 0.f;
  return v - sign(v) * step;
}

}  // namespace

float FrictionCurve::evaluate(float slip) const {
  const float s = std::abs(slip);
  if (s <= 0.f) return 0.f;
  float value;
  if (s < extremumSlip) {
    // Rises steeply from zero and flattens into the extremum.
    const float t = s / extremumSlip;
    value = extremumValue * t * (2.f - t);
  } else {
    const float span = asymptoteSlip - extremumSlip;
    const float t = span > 0.f ? std::clamp((s - extremumSlip) / span, 0.f, 1.f) : 1.f;
    value = extremumValue + (asymptoteValue - extremumValue) * smooth(t);
  }
  return value * stiffness;
}

float FrictionCurve::peak() const {
  return std::max(extremumValue, asymptoteValue) * stiffness;
}

namespace wheel_model {

float suspensionForce(const SuspensionInput& in) {
  const float rest = std::clamp(in.spring.targetPosition, 0.f, 1.f) * in.travel;
  const float spring = in.spring.spring * (rest - in.extension);
  // The damper may stop the motion but never reverse it within one step.
  const float damper = std::min(in.spring.damper * std::abs(in.extensionRate), in.maxDamperForce);
  return std::max(spring - sign(in.extensionRate) * damper, 0.f);
}

float spinFree(float omega, float motorTorque, float brakeTorque, float inertia, float dt) {
  omega += motorTorque / inertia * dt;
  return towardZero(omega, brakeTorque / inertia * dt);
}

// Stages: motor spin-up, slip, grip from the curves, the one-step limits, the grip
// circle, the tyre's reaction on the spin, then the brake.
TyreOutput solveTyre(const TyreInput& in) {
  TyreOutput out;
  const float dt = in.dt;
  float omega = in.omega + in.motorTorque / in.inertia * dt;

  const float rim = omega * in.radius;
  const float slide = rim - in.forwardSpeed;
  const float scale = std::max({std::abs(in.forwardSpeed), std::abs(rim), kSlipSpeedFloor});
  out.forwardSlip = slide / scale;
  out.sidewaysSlip =
      std::atan2(in.sidewaysSpeed, std::max(std::abs(in.forwardSpeed), kSlipSpeedFloor));

  float fx = slide == 0.f ? 0.f : sign(slide) * in.forward.evaluate(out.forwardSlip) * in.load;
  float fy = in.sidewaysSpeed == 0.f
                 ? 0.f
                 : -sign(in.sidewaysSpeed) * in.sideways.evaluate(out.sidewaysSlip) * in.load;

  // A wheel neither driven nor braked only spins: the grip that brings it to the
  // ground's speed does not pull on the body. Very unphysical, but heavy free wheels
  // would otherwise drag on a light craft like extra hulls.
  const bool free = in.motorTorque == 0.f && in.brakeTorque == 0.f;
  const float bodyInv = free ? 0.f : in.forwardInvMass;

  // No more than what brings rim and ground to the same speed, or stops the slide,
  // within this step.
  const float fxLimit = std::abs(slide) / (dt * (in.radius * in.radius / in.inertia + bodyInv));
  const float fyLimit = in.sidewaysInvMass > 0.f
                            ? std::abs(in.sidewaysSpeed) / (dt * in.sidewaysInvMass)
                            : std::abs(fy);
  fx = std::clamp(fx, -fxLimit, fxLimit);
  fy = std::clamp(fy, -fyLimit, fyLimit);

  const float grip = std::max(in.forward.peak(), in.sideways.peak()) * in.load;
  const float total = std::hypot(free ? 0.f : fx, fy);
  if (total > grip) {
    if (!free) fx *= grip / total;
    fy *= grip / total;
  }

  omega -= fx * in.radius / in.inertia * dt;
  out.omega = towardZero(omega, in.brakeTorque / in.inertia * dt);
  out.forwardForce = free ? 0.f : fx;
  out.sidewaysForce = fy;
  return out;
}

}  // namespace wheel_model
}  // namespace engine
