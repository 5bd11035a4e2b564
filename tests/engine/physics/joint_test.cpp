// Joints: a two-part ragdoll falls loose but stays joined, also across being made
// kinematic and free again; a hinge keeps to its limits.
#include <cmath>

#include "engine/physics/joint.h"
#include "physics_fixture.h"

namespace {

using engine::Rigidbody;
using engine::Vec3;

// A torso with an arm hanging off its shoulder by a ball joint, held level in the air.
struct JointTest : test::PhysicsTest {
  void build(engine::JointType type = engine::JointType::Ball) {
    load([type](engine::Scene& s) {
      test::makeGround(s);
      auto& torso = s.createObject("Torso");
      torso.transform().setPosition({0.f, 3.f, 0.f});
      torso.addComponent<Rigidbody>().setMass(10.f);
      torso.addComponent<engine::BoxCollider>().setSize({0.6f, 1.f, 0.3f});
      auto& arm = s.createObject("Arm", &torso);
      arm.transform().setLocalPosition({0.7f, 0.4f, 0.f});
      arm.transform().setLocalEulerAngles({0.f, 0.f, 90.f});  // sticking out sideways
      arm.addComponent<Rigidbody>().setMass(2.f);
      auto& c = arm.addComponent<engine::CapsuleCollider>();
      c.setRadius(0.1f);
      c.setHeight(0.8f);
      auto& j = arm.addComponent<engine::Joint>();
      j.setType(type);
      j.setConnectedBody(torso.getComponent<Rigidbody>());
      j.setAnchor({0.f, 0.4f, 0.f});  // the arm's top end, at the shoulder
      j.setAxis({0.f, 0.f, 1.f});
      j.setLimits(-30.f, 30.f);
    });
  }
  // Where the arm's end of the joint is, and where the torso's end is.
  Vec3 shoulderOnArm() { return object("Arm").transform().transformPoint({0.f, 0.4f, 0.f}); }
  Vec3 shoulderOnTorso() { return object("Torso").transform().transformPoint({0.3f, 0.4f, 0.f}); }
  float armAngle() {
    const Vec3 along = object("Arm").transform().up();
    const Vec3 torsoRight = object("Torso").transform().right();
    return glm::degrees(std::acos(std::clamp(glm::dot(along, -torsoRight), -1.f, 1.f)));
  }
};

TEST_F(JointTest, RagdollFallsLooseButStaysJoined) {
  build();
  const float armAtStart = object("Arm").transform().position().y;
  float worstGap = 0.f;
  for (int i = 0; i < 150; ++i) {
    steps(1);
    worstGap = std::max(worstGap, glm::length(shoulderOnArm() - shoulderOnTorso()));
  }
  // The landing stretches the joint a little for a step or two.
  EXPECT_LT(worstGap, 0.1f);
  EXPECT_LT(glm::length(shoulderOnArm() - shoulderOnTorso()), 0.01f);
  EXPECT_LT(object("Torso").transform().position().y, 0.6f) << "fell to the ground";
  EXPECT_LT(object("Arm").transform().position().y, armAtStart - 2.f);
  EXPECT_GT(armAngle(), 20.f) << "the arm swung, it is not welded";
}

// The game holds its ragdolls kinematic while riding and frees them in a crash.
TEST_F(JointTest, StaysJoinedAfterKinematicAndBack) {
  build();
  for (const char* name : {"Torso", "Arm"})
    object(name).getComponent<Rigidbody>()->setKinematic(true);
  seconds(1.f);
  EXPECT_FLOAT_EQ(object("Torso").transform().position().y, 3.f) << "held";
  object("Torso").transform().setPosition({5.f, 3.f, 0.f});  // carried along
  steps(1);
  for (const char* name : {"Torso", "Arm"})
    object(name).getComponent<Rigidbody>()->setKinematic(false);
  float worstGap = 0.f;
  for (int i = 0; i < 100; ++i) {
    steps(1);
    worstGap = std::max(worstGap, glm::length(shoulderOnArm() - shoulderOnTorso()));
  }
  EXPECT_LT(worstGap, 0.1f);
  EXPECT_LT(glm::length(shoulderOnArm() - shoulderOnTorso()), 0.01f);
  EXPECT_NEAR(object("Torso").transform().position().x, 5.f, 0.5f);
  EXPECT_LT(object("Torso").transform().position().y, 0.6f);
}

TEST_F(JointTest, HingeSwingsWithinItsLimits) {
  build(engine::JointType::Hinge);
  object("Torso").getComponent<Rigidbody>()->setKinematic(true);  // a fixed shoulder
  float widest = 0.f;
  for (int i = 0; i < 100; ++i) {
    steps(1);
    widest = std::max(widest, armAngle());
  }
  EXPECT_GT(widest, 20.f) << "it droops";
  EXPECT_LT(widest, 36.f) << "but no further than the limit";
  EXPECT_LT(glm::length(shoulderOnArm() - shoulderOnTorso()), 0.02f);
}

}  // namespace
