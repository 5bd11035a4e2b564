// Rigid bodies: gravity and damping, force modes, freeze flags on writes, kinematic
// bodies pushing dynamic ones, hand-made moves, and colliders on child objects.
#include <cmath>

#include "physics_fixture.h"

namespace {

using engine::ForceMode;
using engine::Freeze;
using engine::Rigidbody;
using engine::Vec3;

// Tests load a scene first and then reach its bodies by object name. The lookup runs again on each
// call, so the named object must exist and carry a Rigidbody.
struct BodyTest : test::PhysicsTest {
  Rigidbody& body(const std::string& name) { return *object(name).getComponent<Rigidbody>(); }
};

// Three balls stand 10 m apart so that they cannot touch, and differ only in drag and gravity.
TEST_F(BodyTest, FallsUnderGravityAndDragSlowsIt) {
  load([](engine::Scene& s) {
    test::makeBall(s, "Free", {0.f, 100.f, 0.f});
    test::makeBall(s, "Draggy", {10.f, 100.f, 0.f}).getComponent<Rigidbody>()->setDrag(1.f);
    test::makeBall(s, "Floating", {20.f, 100.f, 0.f})
        .getComponent<Rigidbody>()
        ->setUseGravity(false);
  });
  seconds(1.f);
  EXPECT_NEAR(body("Free").velocity().y, -9.81f, 0.05f);
  // Free fall gives 100 - 4.905 = 95.095. The tolerance leaves room for stepping: if velocity is
  // updated before position, 50 steps of 0.02 s drop the ball about 5.00 m.
  EXPECT_NEAR(object("Free").transform().position().y, 100.f - 0.5f * 9.81f, 0.15f);
  // v' = (v + g dt) / (1 + dt) settles towards -9.81: after one second about -6.2.
  EXPECT_NEAR(body("Draggy").velocity().y, -6.2f, 0.2f);
  EXPECT_EQ(body("Floating").velocity(), Vec3(0.f));
}

// One row of the mode table. Mass counts in Force and Impulse only, and step length in Force and
// Acceleration only, so the four results are 0.1, 0.2, 5 and 10 and no mode can pass for another.
struct ForceCase {
  ForceMode mode;
  float expectedDv;  // after one step, mass 2, push of 10 along x
};

class ForceModeTest : public BodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityByMode) {
  load([](engine::Scene& s) {
    auto& b = test::makeBall(s, "Ball", {0.f, 10.f, 0.f}, 0.5f, 2.f);
    // Gravity is off so that the push is the only thing acting on the ball.
    b.getComponent<Rigidbody>()->setUseGravity(false);
  });
  steps(1);
  body("Ball").addForce({10.f, 0.f, 0.f}, GetParam().mode);
  // Force and Acceleration need a step to act over, so the velocity is read after exactly one. A
  // second step would show whether the push persists, which is not asked here.
  steps(1);
  EXPECT_NEAR(body("Ball").velocity().x, GetParam().expectedDv, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(AllModes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.f / 2.f * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 10.f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 10.f / 2.f},
                                           ForceCase{ForceMode::VelocityChange, 10.f}));

TEST_F(BodyTest, ForceAtAnOffsetAlsoSpins) {
  load([](engine::Scene& s) {
    test::makeBall(s, "Ball", {0.f, 10.f, 0.f}).getComponent<Rigidbody>()->setUseGravity(false);
  });
  steps(1);
  // Pushing +x on the top of the ball turns it about -z.
  body("Ball").addForceAtPosition({0.f, 0.f, 0.f}, {0.f, 10.5f, 0.f});
  // The lever arm is 0.5 up from the centre, so the angular impulse is (0, 0.5, 0) x (50, 0, 0) =
  // (0, 0, -25). Both velocities are read with no step in between, so an impulse has to show at
  // once.
  body("Ball").addForceAtPosition({50.f, 0.f, 0.f}, {0.f, 10.5f, 0.f}, ForceMode::Impulse);
  EXPECT_GT(body("Ball").velocity().x, 0.f);
  EXPECT_LT(body("Ball").angularVelocity().z, 0.f);
}

TEST_F(BodyTest, FrozenAxesIgnoreWritesAndForces) {
  load([](engine::Scene& s) {
    auto& rb = *test::makeBall(s, "Ball", {0.f, 10.f, 0.f}).getComponent<Rigidbody>();
    // Gravity stays on here, so the frozen y position is also tested against a steady pull.
    rb.setConstraints(Freeze::PositionY | Freeze::RotationX);
  });
  Rigidbody& rb = body("Ball");
  rb.setVelocity({1.f, 5.f, 2.f});
  rb.setAngularVelocity({3.f, 1.f, 0.f});
  // The freeze filters the write itself: y goes in as 5 and reads back as 0 before any step, while
  // x and z pass through.
  EXPECT_EQ(rb.velocity(), Vec3(1.f, 0.f, 2.f));
  EXPECT_NEAR(rb.angularVelocity().x, 0.f, 1e-6f);
  rb.addTorque({10.f, 0.f, 0.f}, ForceMode::Impulse);
  seconds(0.5f);
  EXPECT_FLOAT_EQ(object("Ball").transform().position().y, 10.f) << "gravity is frozen out too";
  EXPECT_NEAR(rb.angularVelocity().x, 0.f, 1e-6f);
  // The y spin is not frozen and has to survive the half second. The tolerance allows for a slight
  // loss to damping.
  EXPECT_NEAR(rb.angularVelocity().y, 1.f, 0.05f);
}

// A rotation freeze holds about the body's own axis, wherever the body points.
TEST_F(BodyTest, RotationFreezeFollowsTheBodysAxes) {
  load([](engine::Scene& s) {
    auto& b = test::makeBall(s, "Ball", {0.f, 10.f, 0.f});
    b.transform().setEulerAngles({0.f, 90.f, 0.f});  // own z now points along world x
    b.getComponent<Rigidbody>()->setUseGravity(false);
    b.getComponent<Rigidbody>()->setConstraints(Freeze::RotationZ);
  });
  Rigidbody& rb = body("Ball");
  rb.addTorque({20.f, 0.f, 0.f}, ForceMode::Impulse);  // about its own z: held
  rb.addTorque({0.f, 0.f, 20.f}, ForceMode::Impulse);  // about its own x: free
  seconds(0.2f);
  // Angular velocity is in world space, so the inverse rotation brings it into the body's own
  // axes, where the freeze is defined.
  const Vec3 local = glm::inverse(object("Ball").transform().rotation()) * rb.angularVelocity();
  EXPECT_NEAR(local.z, 0.f, 1e-4f);
  // After the 90 degree turn the body's own x points along world -z, so the sign flips and only
  // the size is checked.
  EXPECT_GT(std::abs(local.x), 1.f);
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformAndPushes) {
  load([](engine::Scene& s) {
    test::makeGround(s);
    auto& pusher = s.createObject("Pusher");
    pusher.transform().setPosition({-2.f, 0.5f, 0.f});
    // Being kinematic, the pusher moves only as it is told, and the box cannot push it back.
    pusher.addComponent<Rigidbody>().setKinematic(true);
    pusher.addComponent<engine::BoxCollider>().setSize({1.f, 1.f, 1.f});
    auto& box = s.createObject("Box");
    box.transform().setPosition({0.f, 0.5f, 0.f});
    box.addComponent<Rigidbody>();
    box.addComponent<engine::BoxCollider>().setSize({1.f, 1.f, 1.f});
  });
  seconds(0.5f);
  for (int i = 0; i < 100; ++i) {
    // Each target builds on the current position, with one step per move: 100 moves of 0.03 m
    // carry the pusher from x = -2 to x = 1.
    body("Pusher").movePosition(object("Pusher").transform().position() + Vec3(0.03f, 0.f, 0.f));
    steps(1);
  }
  EXPECT_NEAR(object("Pusher").transform().position().x, 1.f, 1e-4f);
  // Both boxes are 1 m wide, so with the pusher at x = 1 the box's centre belongs at about x = 2.
  // The 0.1 m of slack allows for a little overlap in the contact.
  EXPECT_GT(object("Box").transform().position().x, 1.9f) << "pushed ahead";
  EXPECT_NEAR(object("Pusher").transform().position().y, 0.5f, 1e-5f) << "no gravity on it";
}

TEST_F(BodyTest, MovingTheTransformTeleportsTheBody) {
  load([](engine::Scene& s) {
    test::makeBall(s, "Ball", {0.f, 10.f, 0.f}).getComponent<Rigidbody>()->setUseGravity(false);
  });
  body("Ball").setVelocity({1.f, 0.f, 0.f});
  steps(1);
  object("Ball").transform().setPosition({5.f, 20.f, 5.f});
  steps(1);
  // The step starts from the written position and adds 1 m/s * 0.02 s. If the write were lost, x
  // would be about 0.04.
  EXPECT_NEAR(object("Ball").transform().position().x, 5.02f, 1e-4f);
  EXPECT_FLOAT_EQ(object("Ball").transform().position().y, 20.f);
  EXPECT_FLOAT_EQ(body("Ball").velocity().x, 1.f) << "velocity kept";
}

// Colliders below a body are part of it: the body rests on its child's shape, offset
// and all, and the centre of mass moves without moving the object.
TEST_F(BodyTest, ChildCollidersBelongToTheBody) {
  load([](engine::Scene& s) {
    test::makeGround(s);
    auto& root = s.createObject("Root");
    root.transform().setPosition({0.f, 3.f, 0.f});
    root.addComponent<Rigidbody>();
    auto& foot = s.createObject("Foot", &root);
    // The foot's underside is 1 + 0.25 = 1.25 m below the root, which is the height the root must
    // rest at. It starts at 3 and falls 1.75 m in about 0.6 s, well within the two seconds.
    foot.transform().setLocalPosition({0.f, -1.f, 0.f});
    foot.addComponent<engine::BoxCollider>().setSize({2.f, 0.5f, 2.f});
  });
  seconds(2.f);
  EXPECT_NEAR(object("Root").transform().position().y, 1.25f, 0.02f);
  EXPECT_EQ(object("Foot").getComponent<engine::BoxCollider>()->attachedRigidbody(), &body("Root"));
  const Vec3 before = object("Root").transform().position();
  body("Root").setCenterOfMass({0.f, -1.f, 0.f});
  EXPECT_EQ(object("Root").transform().position(), before);
  // The centre is given in the body's local space: 1.25 - 1 = 0.25 in the world.
  EXPECT_NEAR(body("Root").worldCenterOfMass().y, 0.25f, 0.02f);
  seconds(0.5f);
  EXPECT_NEAR(object("Root").transform().position().y, 1.25f, 0.02f) << "still resting";
}

// A body that goes away leaves its colliders behind as static ones.
TEST_F(BodyTest, DisabledBodyLeavesItsCollidersStatic) {
  load([](engine::Scene& s) { test::makeBall(s, "Ball", {0.f, 10.f, 0.f}); });
  body("Ball").setEnabled(false);
  seconds(0.5f);
  // With its body disabled the ball no longer falls, and its height stays exactly as placed.
  EXPECT_FLOAT_EQ(object("Ball").transform().position().y, 10.f);
  EXPECT_EQ(object("Ball").getComponent<engine::SphereCollider>()->attachedRigidbody(), nullptr);
  // The scene has no ground, so a hit proves that the collider is still in the world. It reports
  // the ball's object but no body.
  auto hit = world().raycast({0.f, 20.f, 0.f}, {0.f, -1.f, 0.f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &object("Ball"));
  EXPECT_EQ(hit->body, nullptr);
}

}  // namespace
