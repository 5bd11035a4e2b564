// The physics wheel carrying a light craft: ride height, drive and brake, grip against
// stiffness, steering direction and the frozen roll.
#include <cmath>
#include <vector>

#include "craft_rig.h"
#include "physics_fixture.h"

namespace {

using engine::Vec3;
using test::Craft;
using test::CraftSettings;

struct CraftTest : test::PhysicsTest {
  Craft craft;

  void build(const CraftSettings& settings = {}, float heading = 0.f) {
    load([&](engine::Scene& s) {
      test::makeGround(s, 0.f, 2000.f);
      craft = test::makeCraft(s, "Craft", {0.f, 1.f, 0.f}, heading, settings);
    });
  }
  float speed() { return glm::length(craft.body->velocity()); }
  float heading() { return craft.root->transform().eulerAngles().y; }
  // Drives on the back wheel for `s` seconds. The game's torques are large: its
  // wheels weigh 1000 each, so spinning them up takes most of the effort.
  void drive(float s, float torque = 3000.f) {
    craft.back->setMotorTorque(torque);
    seconds(s);
    craft.back->setMotorTorque(0.f);
  }
};

TEST_F(CraftTest, SettlesAtSteadyRideHeight) {
  build();
  seconds(3.f);
  ASSERT_TRUE(craft.front->isGrounded());
  ASSERT_TRUE(craft.back->isGrounded());
  std::vector<float> heights;
  for (int i = 0; i < 25; ++i) {
    steps(1);
    heights.push_back(craft.root->transform().position().y);
  }
  const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
  EXPECT_LT(*hi - *lo, 1e-3f) << "still bouncing";
  // Each wheel carries half the hull: the spring gives way by m g / 2k from its rest
  // point half way down the travel. The mount sits 0.1 below the origin.
  const float sag = 200.f * 9.81f / 2.f / 35000.f;
  const float expected = 0.3f + 0.1f - sag + 0.1f;
  EXPECT_NEAR(heights.back(), expected, 0.01f);
  EXPECT_NEAR(craft.root->transform().eulerAngles().x, 0.f, 1.f);  // level, not nodding
  EXPECT_NEAR(craft.back->groundHit()->force, 200.f * 9.81f / 2.f, 20.f);
}

TEST_F(CraftTest, MotorTorqueAcceleratesAndBrakeTorqueStops) {
  build();
  seconds(1.f);
  drive(3.f);
  const float top = speed();
  EXPECT_GT(top, 5.f);
  EXPECT_GT(craft.body->velocity().z, 0.f) << "drives forward";
  EXPECT_NEAR(craft.root->transform().position().x, 0.f, 0.2f) << "runs straight";
  EXPECT_GT(craft.back->rpm(), 0.f);

  craft.back->setBrakeTorque(8000.f);
  craft.front->setBrakeTorque(8000.f);
  seconds(4.f);
  EXPECT_LT(speed(), 0.05f);
  EXPECT_NEAR(craft.back->rpm(), 0.f, 1.f);
}

TEST_F(CraftTest, CoastingWithoutBrakesKeepsMostOfTheSpeed) {
  build();
  seconds(1.f);
  drive(2.f);
  const float before = speed();
  seconds(1.f);
  EXPECT_GT(speed(), before * 0.9f);
}

// Lower stiffness: less grip, so the same turn at the same speed slides more.
TEST_F(CraftTest, LowerStiffnessSlidesMore) {
  std::vector<float> slips, turns;
  for (float stiffness : {1.f, 0.5f, 0.2f}) {
    build();
    seconds(1.f);
    drive(2.f);
    for (engine::PhysicsWheel* w : {craft.front, craft.back}) {
      engine::FrictionCurve f = w->forwardFriction(), side = w->sidewaysFriction();
      f.stiffness = side.stiffness = stiffness;
      w->setForwardFriction(f);
      w->setSidewaysFriction(side);
    }
    craft.front->setSteerAngle(25.f);
    float sum = 0.f;
    for (int i = 0; i < 50; ++i) {
      steps(1);
      sum += std::abs(craft.front->groundHit() ? craft.front->groundHit()->sidewaysSlip : 0.f);
    }
    slips.push_back(sum / 50.f);
    turns.push_back(heading());
  }
  EXPECT_LT(slips[0], slips[1]);
  EXPECT_LT(slips[1], slips[2]);
  EXPECT_GT(turns[0], turns[1]) << "less grip, wider turn";
  EXPECT_GT(turns[1], turns[2]);
}

struct SteerCase {
  float steer;
  float turnSign;  // +1 clockwise seen from above (heading grows), -1 the other way
};

class CraftSteerTest : public CraftTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(CraftSteerTest, PositiveSteerTurnsRight) {
  build();
  seconds(1.f);
  drive(2.f);
  craft.front->setSteerAngle(GetParam().steer);
  craft.back->setMotorTorque(200.f);
  seconds(1.5f);
  const float turned =
      engine::signedAngle(engine::kForward, craft.root->transform().forward(), engine::kUp);
  EXPECT_GT(turned * GetParam().turnSign, 20.f);
  EXPECT_GT(craft.root->transform().position().x * GetParam().turnSign, 1.f);
}

INSTANTIATE_TEST_SUITE_P(BothWays, CraftSteerTest,
                         ::testing::Values(SteerCase{20.f, 1.f}, SteerCase{-20.f, -1.f}));

// A hard turn leans an unfrozen craft over; with roll frozen it stays upright, also
// when heading east, since the freeze is about the craft's own forward axis.
TEST_F(CraftTest, FrozenRollStaysUprightInAHardTurn) {
  for (bool freeze : {true, false}) {
    CraftSettings c;
    c.freezeRoll = freeze;
    c.centerOfMass = {0.f, 0.3f, 0.f};  // high, so the turn has something to tip
    build(c, 90.f);
    seconds(1.f);
    drive(2.f);
    craft.front->setSteerAngle(30.f);
    float worstRoll = 0.f;
    for (int i = 0; i < 75; ++i) {
      steps(1);
      const Vec3 up = craft.root->transform().up();
      const Vec3 fwd = craft.root->transform().forward();
      const Vec3 flat = glm::normalize(Vec3(fwd.x, 0.f, fwd.z));
      const Vec3 side = glm::cross(engine::kUp, flat);
      worstRoll = std::max(worstRoll, std::abs(glm::degrees(std::asin(glm::dot(up, side)))));
    }
    // Frozen roll still lets pitch and yaw together tilt the craft a touch.
    if (freeze)
      EXPECT_LT(worstRoll, 2.f);
    else
      EXPECT_GT(worstRoll, 20.f);
  }
}

}  // namespace
