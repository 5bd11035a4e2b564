// The physics wheel's maths, free of any simulation library: friction curves, the
// suspension force and the tyre forces of one wheel for one step. The world gathers the
// inputs from the bodies and applies the outputs; tests can drive these directly.
#pragma once

namespace engine {

// Grip as a function of slip: rises to the extremum, eases down to the asymptote and
// stays there. The result is a multiple of the wheel's load, times the stiffness.
struct FrictionCurve {
  float extremumSlip = 1.f;
  float extremumValue = 1.f;
  float asymptoteSlip = 2.f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.f;

  float evaluate(float slip) const;
  float peak() const;
};

struct SuspensionSpring {
  float spring = 35000.f;       // newtons per metre
  float damper = 4500.f;        // newton seconds per metre
  float targetPosition = 0.5f;  // rest point along the travel: 0 compressed, 1 extended
};

namespace wheel_model {

// Below this speed slips are measured against it, so a wheel at rest reads calm.
inline constexpr float kSlipSpeedFloor = 0.5f;

struct SuspensionInput {
  SuspensionSpring spring;
  float travel = 0.2f;         // suspension distance
  float extension = 0.f;       // 0 fully compressed .. travel; below 0 when bottomed out
  float extensionRate = 0.f;   // metres per second, positive while extending
  float maxDamperForce = 0.f;  // the damper force that would stop the motion in one step
};
// Newtons along the suspension axis; a wheel only pushes, it never pulls.
float suspensionForce(const SuspensionInput& in);

struct TyreInput {
  FrictionCurve forward, sideways;
  float load = 0.f;           // newtons pressing the tyre on the ground
  float forwardSpeed = 0.f;   // ground-relative speed at the contact, wheel axes
  float sidewaysSpeed = 0.f;  // positive towards the wheel's right
  float omega = 0.f;          // wheel spin, radians per second, positive rolling forward
  float radius = 0.5f;
  float inertia = 1.f;  // spin inertia, kg m²
  float motorTorque = 0.f;
  float brakeTorque = 0.f;
  // Inverse effective mass of the body at the contact along each direction: how much
  // one newton second changes the contact speed. Bounds the forces so that one step
  // never overshoots rolling or stopping the sideways slide.
  float forwardInvMass = 0.f;
  float sidewaysInvMass = 0.f;
  float dt = 0.02f;
};

struct TyreOutput {
  float forwardForce = 0.f;   // along the wheel's forward direction
  float sidewaysForce = 0.f;  // along the wheel's right
  float omega = 0.f;          // spin after this step
  float forwardSlip = 0.f;    // (rim speed - ground speed) / the larger of the two
  float sidewaysSlip = 0.f;   // slip angle in radians, positive sliding to the right
};
TyreOutput solveTyre(const TyreInput& in);

// A wheel in the air: the motor spins it up, the brake stops it.
float spinFree(float omega, float motorTorque, float brakeTorque, float inertia, float dt);

}  // namespace wheel_model
}  // namespace engine
