// The animator: parameters and the content's driver, the limb pass on the object's
// components, and the two-bone limb solve with its weights.
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/anim/animator.h"
#include "engine/core/audience.h"

namespace {

using engine::LimbGoal;
using engine::Vec3;
using engine::WrapMode;
using test::AnimFixture;
using test::slide;

// Drives an animator on a rider with a three-joint arm and checks where the hand and head end up.
// A test sets goals and weights, directly or from a limb pass listener, and they take effect in
// the frames run afterwards. Within a frame the driver runs before the clips advance, and the limb
// pass sets its goals in time for that frame's solve. Counters kept by the pin, the hooks and the
// driver show which of these steps ran, and hand positions show whether the solve did.
void expectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Pins the right hand on a target every limb pass, as the rider's seat does.
class HandPin : public engine::ComponentOf<HandPin>, public engine::LimbPassListener {
 public:
  explicit HandPin(engine::Transform* target) : target_(target) {}
  void onLimbPass(engine::Animator& animator, int /*layer*/) override {
    ++passes;
    // Weight and goal are set again in each pass, so the hand follows a target that moves between
    // frames.
    animator.setGoalPositionWeight(LimbGoal::RightHand, 1.f);
    animator.setGoalPosition(LimbGoal::RightHand, target_->position());
  }
  int passes = 0;

 private:
  // Not owned; the target has to stay alive for as long as passes can reach this component.
  engine::Transform* target_;
};

struct AnimatorTest : AnimFixture {
  engine::Animator* animator = nullptr;
  engine::Transform *shoulder = nullptr, *elbow = nullptr, *hand = nullptr;
  engine::Quat shoulderRest, elbowRest;

  void SetUp() override {
    // Has to run first: the rider and the scene used below come from the base fixture.
    AnimFixture::SetUp();
    auto& scene = *engine.scene();
    // The object names matter, because setLimb() below finds the joints by their paths under the
    // rider.
    shoulder = &scene.createObject("Shoulder", rider).transform();
    elbow = &scene.createObject("Elbow", &shoulder->gameObject()).transform();
    hand = &scene.createObject("Hand", &elbow->gameObject()).transform();
    shoulder->setLocalPosition({0.f, 2.f, 0.f});
    elbow->setLocalPosition({0.f, -1.f, 0.2f});  // a slight bend shows the elbow's way
    hand->setLocalPosition({0.f, -1.f, 0.f});
    shoulderRest = shoulder->localRotation();
    elbowRest = elbow->localRotation();
    animator = &rider->addComponent<engine::Animator>();
    animator->setLimb(LimbGoal::RightHand, "Shoulder", "Shoulder/Elbow", "Shoulder/Elbow/Hand");
  }
  void reach(const Vec3& goal, float weight) {
    animator->setGoalPosition(LimbGoal::RightHand, goal);
    animator->setGoalPositionWeight(LimbGoal::RightHand, weight);
  }
};

TEST_F(AnimatorTest, ParametersTriggersAndTheDriverThatPlaysClips) {
  EXPECT_EQ(animator->getFloat("speed"), 0.f);  // never set
  EXPECT_FALSE(animator->getBool("grounded"));
  animator->setFloat("speed", 3.f);
  animator->setBool("grounded", true);
  animator->setInteger("gear", 2);
  EXPECT_EQ(animator->getFloat("speed"), 3.f);
  EXPECT_TRUE(animator->getBool("grounded"));
  EXPECT_EQ(animator->getInteger("gear"), 2);
  animator->setTrigger("jump");
  // Reading a trigger this way also clears it, so the second call returns false.
  EXPECT_TRUE(animator->consumeTrigger("jump"));
  EXPECT_FALSE(animator->consumeTrigger("jump"));

  anim->addClip(slide("idle", 1.f, WrapMode::Loop));
  anim->addClip(slide("run", 1.f, WrapMode::Loop));
  animator->setDriver([this](engine::Animator& a) {
    // Asks for the same clip frame after frame, which works because a cross-fade to a playing clip
    // keeps its time.
    anim->crossFade(a.getFloat("speed") > 1.f ? "run" : "idle", 0.125f);
  });
  run(0.125f);
  EXPECT_TRUE(anim->isPlaying("run"));
  EXPECT_FLOAT_EQ(anim->state("run")->time(), 0.125f);  // driven before the clips advance
  // Speed 0 would make the driver choose idle, so idle staying still shows that a disabled
  // animator does not drive.
  animator->setEnabled(false);
  animator->setFloat("speed", 0.f);
  run(0.125f);
  EXPECT_FALSE(anim->isPlaying("idle"));
}

TEST_F(AnimatorTest, WeightOneReachesAReachableGoal) {
  // The bones are about 1.02 and 1 long, so the arm reaches about 2.02 from the shoulder at y = 2.
  // The farthest goal here, {0, 0.5, -1}, is about 1.8 away.
  const Vec3 goals[] = {
      {0.5f, 1.f, 0.8f}, {-1.f, 2.f, 0.5f}, {0.f, 0.5f, -1.f}, {0.2f, 0.4f, 0.1f}};
  for (const Vec3& goal : goals) {
    SCOPED_TRACE(goal.x);
    reach(goal, 1.f);
    run(0.125f);
    expectNear(hand->position(), goal);
    EXPECT_NEAR(glm::length(hand->localPosition()), 1.f, 1e-5f);  // bones keep their length
  }
  // Out of reach: the straightened arm points at the goal.
  reach({0.f, 2.f, 9.f}, 1.f);
  run(0.125f);
  // The goal is 9 away, far beyond the arm, so the direction is checked and not the position.
  expectNear(glm::normalize(hand->position() - shoulder->position()), {0.f, 0.f, 1.f});
}

TEST_F(AnimatorTest, WeightZeroLeavesThePoseAndPartialWeightDoesNotPileUp) {
  reach({0.5f, 1.f, 0.8f}, 0.f);
  run(0.25f);
  EXPECT_EQ(shoulder->localRotation(), shoulderRest);
  EXPECT_EQ(elbow->localRotation(), elbowRest);

  const Vec3 restHand = hand->position();
  reach({0.5f, 1.f, 0.8f}, 0.5f);
  run(0.125f);
  const Vec3 halfWay = hand->position();
  EXPECT_GT(glm::length(halfWay - restHand), 0.1f);
  // If a solve started from the previous result, a weight of 0.5 would close half of the remaining
  // gap each frame and the hand would creep to the goal.
  run(0.5f);  // nothing animates the arm: each frame solves from the same pose
  expectNear(hand->position(), halfWay, 1e-5f);

  // Dropping the weight also has to undo the earlier solve, with no clip there to rewrite the arm.
  reach({0.5f, 1.f, 0.8f}, 0.f);
  run(0.125f);
  expectNear(hand->position(), restHand, 1e-5f);
}

TEST_F(AnimatorTest, RotationGoalAndLookAt) {
  const engine::Quat goal = engine::fromEuler({0.f, 90.f, 30.f});
  animator->setGoalRotation(LimbGoal::RightHand, goal);
  animator->setGoalRotationWeight(LimbGoal::RightHand, 1.f);
  auto& head = engine.scene()->createObject("Head", rider).transform();
  head.setLocalPosition({0.f, 3.f, 0.f});
  animator->setHead("Head");
  animator->setLookAtPosition({5.f, 3.f, 0.f});
  animator->setLookAtWeight(1.f);
  run(0.125f);
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(hand->rotation(), goal)), 1.f, 1e-5f);
  expectNear(head.forward(), {1.f, 0.f, 0.f});
}

TEST_F(AnimatorTest, LimbPassRunsOnTheObjectsComponentsWhileEnabled) {
  auto& target = engine.scene()->createObject("seat").transform();
  target.setPosition({0.4f, 1.f, 0.6f});
  auto& pin = rider->addComponent<HandPin>(&target);
  auto& other = engine.scene()->createObject("other");
  auto& owner = other.addComponent<test::EventLog>(&events);
  int hookCalls = 0;
  animator->addLimbPassHook(owner, [&](engine::Animator&, int) { ++hookCalls; });

  // Two frames of 0.125 s, so two passes.
  run(0.25f);
  EXPECT_EQ(pin.passes, 2);
  EXPECT_EQ(hookCalls, 2);
  expectNear(hand->position(), target.position());

  animator->setEnabled(false);  // the ragdoll takes over: no pass, no solve
  // The new place is within the arm's reach, so a solve would have put the hand there and failed
  // the distance check below.
  target.setPosition({0.f, 0.5f, -1.f});
  run(0.25f);
  EXPECT_EQ(pin.passes, 2);
  EXPECT_GT(glm::length(hand->position() - target.position()), 0.1f);

  animator->setEnabled(true);
  // Destruction waits for the end of the frame, so the hook runs once more, 2 + 1 = 3, while the
  // pin gets both passes.
  engine.scene()->destroy(other);
  run(0.25f);
  EXPECT_EQ(pin.passes, 4);
  EXPECT_EQ(hookCalls, 3);  // its owner went at the end of the first frame
  expectNear(hand->position(), target.position());
}

// A figure marked for it skips its whole limb pass while nobody watches, and only then;
// the driver runs either way, and once watched the next pass solves on the pose as it is.
TEST_F(AnimatorTest, AnUnwatchedRunSkipsTheLimbPassOfAnimatorsThatAskIt) {
  struct Case {
    const char* name;
    bool cull;
    bool watching;
    bool solved;
  };
  const Case cases[] = {{"watched", true, true, true},
                        {"unwatched", true, false, false},
                        {"unwatched, not asked", false, false, true}};
  auto& target = engine.scene()->createObject("seat").transform();
  target.setPosition({0.4f, 1.f, 0.6f});
  auto& pin = rider->addComponent<HandPin>(&target);
  int drives = 0;
  bool toldSolved = false;
  animator->setDriver([&](engine::Animator& a) {
    ++drives;
    toldSolved = a.limbsSolved();
  });
  engine::Audience audience;
  // The service is a pointer to a local, so it is withdrawn at the end of the test before the
  // audience goes out of scope.
  engine.services().provide<engine::Audience>(&audience);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case ended with a solved arm; the rest pose is put back before the unsolved
    // hand position is noted.
    shoulder->setLocalRotation(shoulderRest);
    elbow->setLocalRotation(elbowRest);
    const Vec3 unsolved = hand->position();
    const int passesBefore = pin.passes, drivesBefore = drives;
    audience.watching = c.watching;
    animator->setCullWhenUnwatched(c.cull);
    run(0.25f);
    EXPECT_EQ(pin.passes - passesBefore, c.solved ? 2 : 0);
    EXPECT_EQ(drives - drivesBefore, 2);
    EXPECT_EQ(toldSolved, c.solved) << "the driver is told whether the limbs are solved";
    expectNear(hand->position(), c.solved ? target.position() : unsolved);
    audience.watching = true;
    run(0.125f);
    expectNear(hand->position(), target.position());
  }
  engine.services().provide<engine::Audience>(nullptr);
}

}  // namespace
