// Contact-enter and trigger-enter: once per new touch, again after separating, on the
// collider's object and on its body's object, with the contact filled in.
#include <vector>

#include "physics_fixture.h"

namespace {

using engine::Rigidbody;
using engine::Vec3;

// Keeps every enter event in arrival order, so a test can check both how many came and what each
// one held. Contacts and triggers are logged apart, which lets a test prove that one kind did not
// arrive as the other.
class ContactLog : public engine::ComponentOf<ContactLog> {
 public:
  std::vector<engine::Contact> contacts;
  std::vector<engine::TriggerContact> triggers;

 protected:
  void onContactEnter(const engine::Contact& c) override { contacts.push_back(c); }
  void onTriggerEnter(const engine::TriggerContact& t) override { triggers.push_back(t); }
};

struct ContactTest : test::PhysicsTest {
  ContactLog& log(const std::string& name) { return *object(name).getComponent<ContactLog>(); }
  void drop(const std::string& name, const Vec3& at) {
    // Moving the transform keeps the body's velocity, so it is cleared as well and each drop
    // starts from rest.
    object(name).transform().setPosition(at);
    object(name).getComponent<Rigidbody>()->setVelocity(Vec3(0.f));
  }
};

// The ball's shape sits on a child object, so both the child and the body's root hear it.
TEST_F(ContactTest, ContactEntersOncePerTouch) {
  load([](engine::Scene& s) {
    test::makeGround(s).addComponent<ContactLog>();
    auto& ball = s.createObject("Ball");
    ball.transform().setPosition({0.f, 1.5f, 0.f});
    ball.addComponent<Rigidbody>();
    ball.addComponent<ContactLog>();
    auto& shape = s.createObject("BallShape", &ball);
    shape.addComponent<engine::SphereCollider>().setRadius(0.5f);
    shape.addComponent<ContactLog>();
  });
  seconds(3.f);  // lands, settles, falls asleep: still one touch
  // One log entry each on the body's object, the child with the shape and the ground: resting on
  // the floor for many steps must not add more.
  ASSERT_EQ(log("Ball").contacts.size(), 1u);
  EXPECT_EQ(log("BallShape").contacts.size(), 1u);
  ASSERT_EQ(log("Ground").contacts.size(), 1u);

  const engine::Contact& mine = log("Ball").contacts[0];
  EXPECT_EQ(mine.other, &object("Ground"));
  EXPECT_EQ(mine.otherCollider, object("Ground").getComponent<engine::BoxCollider>());
  // The ground has a collider but no Rigidbody, so there is no other body to report.
  EXPECT_EQ(mine.otherBody, nullptr);
  EXPECT_GT(mine.normal.y, 0.99f) << "from the ground towards the ball";
  EXPECT_NEAR(mine.point.y, 0.f, 0.05f);
  // The ball falls 1 m, from a centre height of 1.5 to 0.5, and arrives at about sqrt(2 * 9.81) =
  // 4.4 m/s. The record must hold the speed before the impact, not the one left after it.
  EXPECT_LT(mine.relativeVelocity.y, -3.5f) << "fell about a metre";

  const engine::Contact& theirs = log("Ground").contacts[0];
  // Seen from the ground, the other object is the child that carries the collider, while the other
  // body is the root. Normal and relative velocity change sign with the side.
  EXPECT_EQ(theirs.other, &object("BallShape"));
  EXPECT_EQ(theirs.otherBody, &object("Ball"));
  EXPECT_LT(theirs.normal.y, -0.99f);
  EXPECT_GT(theirs.relativeVelocity.y, 3.5f);

  // Lifting the ball to 2 ends the touch, so the next landing counts as a new one.
  drop("Ball", {0.f, 2.f, 0.f});
  seconds(2.f);
  EXPECT_EQ(log("Ball").contacts.size(), 2u);
  EXPECT_EQ(log("Ground").contacts.size(), 2u);
  EXPECT_TRUE(log("Ball").triggers.empty());
}

TEST_F(ContactTest, TriggerEntersOncePerPassAndNeverBlocks) {
  load([](engine::Scene& s) {
    test::makeGround(s).addComponent<ContactLog>();
    auto& gate = s.createObject("Gate");
    gate.transform().setPosition({0.f, 5.f, 0.f});
    auto& box = gate.addComponent<engine::BoxCollider>();
    box.setSize({4.f, 0.5f, 4.f});
    box.setTrigger(true);
    gate.addComponent<ContactLog>();
    // A static post through the gate: static things never trigger each other.
    auto& post = s.createObject("Post");
    post.transform().setPosition({1.5f, 5.f, 1.5f});
    // The post spans y = 3 to 7 and so overlaps the gate, but its nearest face is at x = 1.25,
    // clear of the ball's 0.5 radius. Without the overlap the checks on static pairs would prove
    // nothing.
    post.addComponent<engine::BoxCollider>().setSize({0.5f, 4.f, 0.5f});
    post.addComponent<ContactLog>();
    test::makeBall(s, "Ball", {0.f, 8.f, 0.f}).addComponent<ContactLog>();
  });
  seconds(3.f);
  EXPECT_LT(object("Ball").transform().position().y, 0.6f) << "fell through the gate";
  // Just the ball's entry: a second one here would mean that the post had been reported too.
  ASSERT_EQ(log("Gate").triggers.size(), 1u);
  EXPECT_EQ(log("Gate").triggers[0].other, &object("Ball"));
  EXPECT_EQ(log("Gate").triggers[0].otherCollider,
            object("Ball").getComponent<engine::SphereCollider>());
  ASSERT_EQ(log("Ball").triggers.size(), 1u);
  EXPECT_EQ(log("Ball").triggers[0].other, &object("Gate"));
  EXPECT_EQ(log("Ball").contacts.size(), 1u) << "only the ground";
  EXPECT_TRUE(log("Gate").contacts.empty());
  EXPECT_TRUE(log("Post").triggers.empty());

  // Back above the gate the ball is outside it, so falling through again must add one entry on
  // each side.
  drop("Ball", {0.f, 8.f, 0.f});
  seconds(3.f);
  EXPECT_EQ(log("Gate").triggers.size(), 2u);
  EXPECT_EQ(log("Ball").triggers.size(), 2u);
}

// A trigger riding on a kinematic body senses static colliders it sweeps past, and a
// collider that is switched off and on again while inside enters afresh.
TEST_F(ContactTest, MovingTriggerSensesStaticCollidersAndReEnters) {
  load([](engine::Scene& s) {
    auto& wall = s.createObject("Wall");
    wall.transform().setPosition({3.f, 0.f, 0.f});
    wall.addComponent<engine::BoxCollider>().setSize({0.5f, 3.f, 3.f});
    wall.addComponent<ContactLog>();
    auto& sensor = s.createObject("Sensor");
    // Kinematic, so the sensor stays at its height without a floor and moves only by the
    // translations below.
    sensor.addComponent<Rigidbody>().setKinematic(true);
    sensor.addComponent<ContactLog>();
    auto& field = s.createObject("Field", &sensor);
    auto& sphere = field.addComponent<engine::SphereCollider>();
    sphere.setTrigger(true);
    field.addComponent<ContactLog>();
  });
  for (int i = 0; i < 30; ++i) {
    // 30 moves of 0.1 m bring the sensor to x = 3, the middle of the wall, so the field is still
    // inside when it is switched off. The step after each move lets the overlap be noticed on the
    // way.
    object("Sensor").transform().translate({0.1f, 0.f, 0.f});
    steps(1);
  }
  ASSERT_EQ(log("Sensor").triggers.size(), 1u) << "the body's object hears its trigger";
  EXPECT_EQ(log("Field").triggers.size(), 1u);
  EXPECT_EQ(log("Wall").triggers.size(), 1u);
  EXPECT_EQ(log("Wall").triggers[0].other, &object("Field"));

  auto* sphere = object("Field").getComponent<engine::SphereCollider>();
  sphere->setEnabled(false);
  // The world has to run a step with the collider off, so that the overlap ends before it is
  // switched on again. Nothing moves meanwhile, and the second entry comes from the switch alone.
  steps(1);
  sphere->setEnabled(true);
  steps(1);
  EXPECT_EQ(log("Wall").triggers.size(), 2u);
}

}  // namespace
