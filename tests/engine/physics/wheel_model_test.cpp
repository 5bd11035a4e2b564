// The wheel's maths on its own: the friction curve's shape, and the one-step limits
// that keep stiff tyres and dampers from overshooting.
#include <gtest/gtest.h>

#include "engine/physics/wheel_model.h"

namespace {

using engine::FrictionCurve;
using namespace engine::wheel_model;

struct CurveCase {
  float slip;
  float expected;
};

class FrictionCurveTest : public ::testing::TestWithParam<CurveCase> {};

// The game's forward curve: extremum 1 at 0.4, asymptote 0.5 from 0.8, stiffness 0.5.
TEST_P(FrictionCurveTest, FollowsExtremumAndAsymptote) {
  const FrictionCurve curve{0.4f, 1.f, 0.8f, 0.5f, 0.5f};
  EXPECT_NEAR(curve.evaluate(GetParam().slip), GetParam().expected, 1e-5f);
  EXPECT_FLOAT_EQ(curve.evaluate(-GetParam().slip), curve.evaluate(GetParam().slip));
}

INSTANTIATE_TEST_SUITE_P(Points, FrictionCurveTest,
                         ::testing::Values(CurveCase{0.f, 0.f}, CurveCase{0.2f, 0.375f},
                                           CurveCase{0.4f, 0.5f}, CurveCase{0.6f, 0.375f},
                                           CurveCase{0.8f, 0.25f}, CurveCase{5.f, 0.25f}));

TyreInput rolling() {
  TyreInput in;
  in.forward = {0.4f, 1.f, 0.8f, 0.5f, 1.f};
  in.sideways = {0.2f, 1.f, 0.5f, 0.75f, 1.f};
  in.load = 1000.f;
  in.forwardSpeed = 10.f;
  in.radius = 0.3f;
  in.omega = 10.f / 0.3f;
  in.inertia = 45.f;
  in.forwardInvMass = in.sidewaysInvMass = 1.f / 100.f;
  return in;
}

TEST(TyreTest, SidewaysGripStopsTheSlideButNeverReversesIt) {
  TyreInput in = rolling();
  in.forwardSpeed = 0.2f;  // nearly at rest, creeping sideways: the full grip would
  in.omega = 0.2f / 0.3f;  // throw it back the other way
  in.sidewaysSpeed = 0.05f;
  const TyreOutput out = solveTyre(in);
  EXPECT_LT(out.sidewaysForce, 0.f);
  EXPECT_NEAR(in.sidewaysSpeed + out.sidewaysForce * in.sidewaysInvMass * in.dt, 0.f, 1e-5f);
}

TEST(TyreTest, MotorSpinsUpAndPushesTheBodyForward) {
  TyreInput in = rolling();
  in.motorTorque = 3000.f;
  const TyreOutput out = solveTyre(in);
  EXPECT_GT(out.forwardForce, 0.f);
  EXPECT_GT(out.forwardSlip, 0.f);
  EXPECT_GT(out.omega, in.omega);
  EXPECT_LE(out.forwardForce, in.load * in.forward.peak());
}

TEST(TyreTest, BrakeLocksTheWheelAndDragsTheBody) {
  TyreInput in = rolling();
  in.omega = 1.f;
  in.brakeTorque = 8000.f;
  const TyreOutput out = solveTyre(in);
  EXPECT_EQ(out.omega, 0.f);
  EXPECT_LT(out.forwardForce, 0.f);
}

TEST(TyreTest, FreeWheelOnlySpinsTowardsTheGround) {
  TyreInput in = rolling();
  in.omega = 0.f;  // a wheel at rest put down at speed
  const TyreOutput out = solveTyre(in);
  EXPECT_EQ(out.forwardForce, 0.f);
  EXPECT_GT(out.omega, 0.f);
  EXPECT_LE(out.omega * in.radius, in.forwardSpeed) << "never past rolling";
}

TEST(SuspensionTest, PushesWhenCompressedNeverPulls) {
  SuspensionInput in;
  in.spring = {35000.f, 4000.f, 0.5f};
  in.travel = 0.2f;
  in.maxDamperForce = 1e9f;
  in.extension = 0.05f;  // 0.05 below the rest point
  EXPECT_NEAR(suspensionForce(in), 35000.f * 0.05f, 1e-2f);
  in.extension = 0.2f;
  in.extensionRate = 2.f;  // springing back out fast
  EXPECT_EQ(suspensionForce(in), 0.f);
  in.extension = 0.1f;
  in.extensionRate = -1.f;  // compressing: the damper adds, up to its one-step limit
  in.maxDamperForce = 1000.f;
  EXPECT_NEAR(suspensionForce(in), 1000.f, 1e-2f);
}

}  // namespace
