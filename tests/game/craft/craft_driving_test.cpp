// The craft driven through its control handlers on flat water: top speed, braking,
// steering direction, staying upright, reversing, boost with its wheelie, a ramp jump
// and the speed rule on "Grass".
#include <algorithm>
#include <cmath>

#include "craft_fixture.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "game/craft/do_stunts.h"

namespace {

// Drives the craft only through its control handlers, steps the physics, then reads speed, heading
// and pose back. SetUp stores "Buttons" before a test calls build(), so the craft starts with tilt
// steering off and BikeSteer alone decides the turn.
struct Driving : test::CraftFixture {
  void SetUp() override { store->setString("BikeControl", "Buttons"); }
  // Turns a heading or tilt from 0..360 into -180..180, so 350 becomes -10 and a small lean either
  // way stays small under abs().
  static float signedAngle(float a) { return a > 180.f ? a - 360.f : a; }
  float roll() { return signedAngle(craft.root->transform().eulerAngles().z); }
  float pitch() { return signedAngle(craft.root->transform().eulerAngles().x); }
  // Velocity along the nose: the sign tells driving forward from reversing, and sideways slip does
  // not count.
  float forwardVelocity() {
    return glm::dot(craft.body->velocity(), craft.root->transform().forward());
  }
};

TEST_F(Driving, FullThrottleReachesTopSpeedAndHoldsIt) {
  build();
  seconds(0.5f);
  const float limit = bike().bikeSetting.LimitForwardSpeed;
  throttle();
  // A timeout gives -1, which the lower bound below rejects as well as a launch that is too quick.
  const float to100 = secondsUntil([&] { return bike().speed >= 100.f; }, 15.f);
  EXPECT_GT(to100, 3.f) << "a craft, not a rocket";
  EXPECT_LT(to100, 9.f) << "brisk";
  // Time for the last gears and for the speed to level off, so the check below sees the held speed
  // and not the climb.
  seconds(8.f);
  EXPECT_EQ(bike().currentGear, 5);
  EXPECT_NEAR(bike().speed, limit, 8.f);
  EXPECT_GT(forwardVelocity(), 0.f);
  EXPECT_NEAR(position().x, 0.f, 0.5f) << "runs straight";
}

TEST_F(Driving, BrakeStopsItAndLightsTheBrakeLights) {
  build();
  throttle();
  seconds(8.f);
  ASSERT_GT(bike().speed, 90.f);
  // The throttle is released first, so only the back control acts; pushing that control is a
  // negative value.
  throttle(0.f);
  bike().BikeAccelBack(-1.f);
  const float stopped = secondsUntil([&] { return bike().speed < 1.f; }, 10.f);
  // Rejects the -1 of a craft that never stopped; the 90 asserted above already rules out a zero
  // time.
  EXPECT_GT(stopped, 0.f);
  EXPECT_LT(stopped, 6.f);
  for (engine::Light* l : craft.brakeLights) EXPECT_GT(l->intensity, 4.f);
}

TEST_F(Driving, SteeringTurnsTheWayItIsPushed) {
  // Multiplying by the side lets one set of bounds serve both turns: pushed left, a heading of 330
  // reads -30, and times -1 gives 30.
  for (float side : {1.f, -1.f}) {
    SCOPED_TRACE(side);
    // A new scene for each side, so the second turn starts from rest at x = 0 and heading 0 again.
    build();
    throttle();
    seconds(4.f);
    bike().BikeSteer(side);
    seconds(3.f);
    // Heading turns clockwise seen from above for a right turn.
    EXPECT_GT(side * signedAngle(heading()), 20.f);
    EXPECT_GT(side * position().x, 2.f);
  }
}

TEST_F(Driving, StaysUprightThroughAFullLockTurnAtSpeed) {
  build();
  throttle();
  seconds(8.f);
  bike().BikeSteer(1.f);
  float worstRoll = 0.f, worstPitch = 0.f, turned = 0.f, last = heading();
  for (int i = 0; i < 600; ++i) {
    steps(1);
    // The worst lean over all 600 steps is kept, so a brief tip that rights itself still fails.
    worstRoll = std::max(worstRoll, std::abs(roll()));
    worstPitch = std::max(worstPitch, std::abs(pitch()));
    // Adds up the change of each step, since the heading itself wraps: from 359 to 2 gives 3, and
    // from 2 to 359 gives 357, folded to -3. The sum can therefore pass 180 and keep counting.
    turned += signedAngle(std::fmod(heading() - last + 360.f, 360.f));
    last = heading();
  }
  EXPECT_LT(worstRoll, 2.f);
  EXPECT_LT(worstPitch, 5.f);
  EXPECT_GT(turned, 180.f) << "at least half a circle in 12 s at top speed";
  EXPECT_TRUE(bike().grounded);
  EXPECT_GT(bike().speed, 60.f) << "turns without spinning out";
}

TEST_F(Driving, BackControlAtRestReversesWithinItsLimit) {
  build();
  bike().BikeAccelBack(-1.f);
  seconds(0.5f);
  // Gear 0 alone does not tell reverse from neutral, so the Backward flag and the negative
  // velocity are checked further down.
  EXPECT_EQ(bike().currentGear, 0);
  seconds(6.f);
  EXPECT_TRUE(bike().Backward);
  EXPECT_LT(forwardVelocity(), -3.f);
  EXPECT_LT(bike().speed, bike().bikeSetting.LimitBackwardSpeed * 1.5f);
}

TEST_F(Driving, BackControlWhileMovingBrakesInFirstGear) {
  build();
  throttle();
  seconds(1.f);
  // Puts the moving craft in first by hand; the huge delay below keeps the automatic gearbox from
  // changing it before the check.
  bike().currentGear = 1;
  bike().shiftDelay = 1e9f;  // hold the gear
  throttle(0.f);
  bike().BikeAccelBack(-1.f);
  // Two steps let the brake reach the wheels while the craft still rolls. At rest the same control
  // would reverse it, which the speed assert below rules out.
  steps(2);
  ASSERT_GE(bike().speed, 1.f);
  EXPECT_EQ(bike().currentGear, 1);
  for (const auto& w : bike().wheels)
    EXPECT_EQ(w.collider->brakeTorque(), bike().bikeSetting.brakePower);
}

TEST_F(Driving, HandBrakeAloneBrakesOnlyTheBackWheel) {
  build();
  throttle();
  seconds(3.f);
  // The front wheel is compared with its own earlier torque, so the test does not depend on that
  // being zero.
  const float frontBefore = bike().wheels[0].collider->brakeTorque();
  bike().BikeHandBrake(true);
  steps(2);
  EXPECT_EQ(bike().wheels[1].collider->brakeTorque(), bike().bikeSetting.brakePower);
  EXPECT_EQ(bike().wheels[0].collider->brakeTorque(), frontBefore);
  // The throttle is still held here, yet the driven wheel gets no motor torque while the hand
  // brake is on.
  EXPECT_EQ(bike().wheels[1].collider->motorTorque(), 0.f);
}

TEST_F(Driving, BoostNeedsFullThrottleAndSecondGear) {
  // Each refused row misses by one condition: 0.99 is just short of full throttle, and gear 1 is
  // one below second.
  struct Case {
    float accelFwd;
    int gear;
    bool boosts;
  } cases[] = {{1.f, 5, true}, {0.99f, 5, false}, {1.f, 2, true}, {1.f, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.accelFwd << " gear " << c.gear);
    build();
    throttle();
    seconds(6.f);
    // Rules out low speed as the reason for a refused boost.
    ASSERT_GT(bike().speed, 50.f);
    bike().currentGear = c.gear;
    bike().shiftDelay = 1e9f;
    throttle(c.accelFwd);
    bike().BikeShift(true);
    steps(2);
    EXPECT_EQ(bike().shifting, c.boosts);
    // The reserve starts at 100, so a drop below it shows the boost really drew on it.
    EXPECT_EQ(bike().powerShift < 100.f, c.boosts);
  }
}

TEST_F(Driving, BoostLiftsAWheelieDrainsTheReserveAndRefills) {
  build();
  throttle();
  seconds(5.f);
  bike().BikeShift(true);
  seconds(1.f);
  EXPECT_TRUE(bike().shifting);
  EXPECT_GT(bike().Wheelie, 5.f);
  EXPECT_EQ(bike().curTorque, bike().bikeSetting.shiftPower);
  // No upgrades: the reserve drains at 2 x 10 a second, then refills to 20 before the
  // boost comes back.
  const float drained = secondsUntil([&] { return bike().powerShift == 0.f; }, 6.f);
  // The second of boost above has already used 20 of the 100, which leaves 80 at 20 a second: 4
  // seconds.
  EXPECT_NEAR(drained, 4.f, 0.2f);
  // The flags follow one step after the reserve reaches zero.
  steps(1);
  EXPECT_FALSE(bike().shifmotor);
  EXPECT_FALSE(bike().shifting);
  EXPECT_LE(bike().Wheelie, bike().bikeSetting.maxWheelie);
  // The boost control is still held, so the boost returns without another press; 20 units in 2
  // seconds means a refill of 10 a second.
  const float back = secondsUntil([&] { return bike().shifting; }, 3.f);
  EXPECT_NEAR(back, 2.f, 0.1f);
  bike().BikeShift(false);
  seconds(2.f);
  EXPECT_EQ(bike().Wheelie, 0.f);
  EXPECT_FALSE(bike().shifting);
  EXPECT_LT(std::abs(pitch()), 5.f) << "the wheelie is the rider's pose, not the hull's";
}

// What the player sees of it: the visible hull lifts its nose by the wheelie angle about
// the back wheel, which stays where it was, and settles back to its rest pose after.
TEST_F(Driving, TheVisibleHullShowsTheWheelieAndSettlesBack) {
  build();
  engine::Transform& model = craft.model->transform();
  // Taken before the craft moves, as the pose the hull must come back to.
  const engine::Vec3 rest = model.localPosition();
  const engine::Transform& backWheel = bike().wheels[1].wheel->transform();
  throttle();
  seconds(5.f);
  bike().BikeShift(true);
  seconds(1.f);
  ASSERT_GT(bike().Wheelie, 5.f);
  // Last frame's angle is what the hull shows; the attitude step raised it since.
  const engine::Vec3 nose = model.localRotation() * engine::kForward;
  EXPECT_GT(nose.y, std::sin(glm::radians(5.f))) << "nose up";
  const engine::Vec3 pivot = craft.root->transform().inverseTransformPoint(backWheel.position());
  // Expresses the wheel's position in the hull's own frame. If the hull turns about the wheel,
  // that point stays where it was at rest, pivot - rest; turning about any other point would shift
  // it.
  const engine::Vec3 pivotInModel =
      glm::inverse(model.localRotation()) * (pivot - model.localPosition());
  EXPECT_NEAR(glm::length(pivotInModel - (pivot - rest)), 0.f, 1e-3f) << "turned about the wheel";
  bike().BikeShift(false);
  seconds(2.f);
  EXPECT_EQ(bike().Wheelie, 0.f);
  EXPECT_NEAR(glm::length(model.localPosition() - rest), 0.f, 1e-4f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is 1 when the
  // hull is back at no rotation.
  EXPECT_NEAR(std::abs(glm::dot(model.localRotation(), engine::Quat(1.f, 0.f, 0.f, 0.f))), 1.f,
              1e-5f);
}

TEST_F(Driving, RampLaunchesItAndItLandsUpright) {
  build({.ramp = true});
  throttle();
  float highest = 0.f;
  bool flew = false, landed = false;
  for (int i = 0; i < 600 && !landed; ++i) {
    steps(1);
    highest = std::max(highest, position().y);
    // The ramp runs from z = 60 to about 73.7 (14 x cos 12°), so losing contact before z = 70 does
    // not count as the flight.
    if (!bike().grounded && position().z > 70.f) flew = true;
    // Needs the flight first and a point well past the ramp, so wheels still on the slope are not
    // taken for a landing.
    if (flew && bike().grounded && position().z > 90.f) landed = true;
  }
  EXPECT_TRUE(flew);
  EXPECT_TRUE(landed);
  EXPECT_GT(highest, 2.f);
  seconds(2.f);
  EXPECT_TRUE(bike().grounded);
  EXPECT_LT(std::abs(roll()), 2.f);
  EXPECT_LT(std::abs(pitch()), 5.f);
  EXPECT_GT(bike().speed, 80.f) << "rides on after the landing";
}

TEST_F(Driving, LandingShowsTheDropsAndHoldsOffCrashesForThreeSeconds) {
  // The stunts object must exist before the scene starts, and this hook runs inside the scene
  // builder.
  beforeStart = [](game::BikeControl& b) {
    b.scene().createObject("Stunts").addComponent<game::DoStunts>();
  };
  build({.ramp = true});
  throttle();
  ASSERT_GT(secondsUntil([&] { return !bike().grounded && position().z > 65.f; }, 10.f), 0.f);
  steps(1);
  EXPECT_TRUE(game::DoStunts::instance->fall);
  ASSERT_GT(secondsUntil([&] { return bike().grounded && !bike().stop1; }, 5.f), 0.f);
  EXPECT_TRUE(bike().drops->activeSelf());
  // Settle on the water, then: drops gone after 2 s, crashes back 3 s after the air.
  ASSERT_GT(secondsUntil([&] { return !bike().drops->activeSelf(); }, 3.f), 0.f);
  // A condition that already holds gives 0, so this also proves that crashes were still held off
  // when the drops went.
  EXPECT_GT(secondsUntil([&] { return !game::DoStunts::instance->fall; }, 4.f), 0.f);
}

TEST_F(Driving, GrassHoldsTheSpeedDown) {
  build({.grass = true});
  throttle();
  seconds(12.f);
  ASSERT_GT(position().z, 100.f) << "well onto the grass";
  float fastest = 0.f;
  // Takes the peak over 3 seconds, so one slow moment cannot pass for a speed limit.
  for (int i = 0; i < 150; ++i) {
    steps(1);
    fastest = std::max(fastest, bike().speed);
  }
  EXPECT_LT(fastest, 32.f);
  EXPECT_GT(fastest, 15.f) << "still moving";
}

}  // namespace
