// The rider on the craft: the head-on impact rules, the throw into the ragdoll and the
// recovery after the rest time (twice, and with an impact while off), and the tilt lean.
#include <gtest/gtest.h>

#include "content/prefabs/rider_clips.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "rider_fixture.h"

namespace {

using test::Ahead;

struct Rider : test::RiderFixture {
  // On the water and settled.
  void settle() {
    secondsUntil([this] { return bike().grounded; }, 2.f);
    steps(5);
  }
  // One frame at `speed` against whatever is ahead, then the craft's own values again.
  // A fallen rider's craft counts as airborne, so a hit while off needs `fall` held off.
  void ramAt(float speed, bool fall = false) {
    hold->speed = speed;
    hold->fall = fall;
    steps(1);
    hold->speed.reset();
    hold->fall.reset();
  }
  bool ragdollLoose() {
    for (auto* body : rider.ragdoll->getComponentsInChildren<engine::Rigidbody>(true))
      if (body->isKinematic()) return false;
    for (auto* shape : rider.ragdoll->getComponentsInChildren<engine::Collider>(true))
      if (!shape->enabled()) return false;
    return true;
  }
  // Seated, a figure's bodies, joints and shapes are all out of the physics world.
  static bool outOfTheWorld(const engine::GameObject& figure) {
    for (auto* body : figure.getComponentsInChildren<engine::Rigidbody>(true))
      if (body->enabled()) return false;
    for (auto* joint : figure.getComponentsInChildren<engine::Joint>(true))
      if (joint->enabled()) return false;
    for (auto* shape : figure.getComponentsInChildren<engine::Collider>(true))
      if (shape->enabled()) return false;
    return true;
  }
  engine::Transform& ragdollLimb(content::Limb limb) {
    return *rider.ragdoll->transform().find(content::riderLimbPath(limb));
  }
};

TEST_F(Rider, HeadOnImpactRules) {
  const struct {
    const char* what;
    Ahead ahead;
    float speed;
    bool fall;
    bool crash;
  } cases[] = {
      {"a wall at exactly 50", Ahead::kWall, 50.f, false, false},
      {"a wall just above 50", Ahead::kWall, 50.5f, false, true},
      {"a part of the craft itself", Ahead::kOwnPart, 90.f, false, false},
      {"a trigger volume", Ahead::kTrigger, 90.f, false, false},
      {"a wall seen through a trigger", Ahead::kTriggerBeforeWall, 90.f, false, true},
      {"a wall while airborne or just landed", Ahead::kWall, 90.f, true, false},
      {"open water", Ahead::kNothing, 90.f, false, false},
      {"a kicker's side", Ahead::kRampSide, 90.f, false, true},
      {"a kicker's top rising ahead: the way on", Ahead::kRampTop, 90.f, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ahead = c.ahead;
    buildRider();
    settle();
    ramAt(c.speed, c.fall);
    EXPECT_EQ(bike().crash, c.crash);
    EXPECT_EQ(seat().state(), c.crash ? game::RiderState::kOff : game::RiderState::kRiding);
    EXPECT_EQ(rider.ragdoll->activeSelf(), c.crash);
  }
}

TEST_F(Rider, ThrownIntoTheRagdollThenPutBackAfterRestTime) {
  riderOptions.restTime = 1.f;
  ahead = Ahead::kWall;
  buildRider();
  settle();
  ASSERT_TRUE(riderOn());
  EXPECT_TRUE(outOfTheWorld(*rider.rider));
  EXPECT_TRUE(outOfTheWorld(*rider.ragdoll));

  craft.body->setVelocity({0.f, 0.f, 20.f});
  const engine::Vec3 seatedPelvis = ragdollLimb(content::Limb::Pelvis).position();
  ramAt(90.f);
  ASSERT_TRUE(bike().crash);
  EXPECT_FALSE(rider.rider->activeSelf()) << "the riding figure gives way to the ragdoll";
  EXPECT_TRUE(rider.ragdoll->activeSelf());
  EXPECT_EQ(rider.ragdoll->transform().parent(), nullptr) << "thrown clear of the craft";
  EXPECT_FALSE(rider.animator->enabled());
  EXPECT_TRUE(bike().drops->activeSelf());
  EXPECT_TRUE(ragdollLoose());
  for (auto* body : rider.ragdoll->getComponentsInChildren<engine::Rigidbody>(true))
    EXPECT_TRUE(body->enabled()) << "in the world from the throw";
  EXPECT_LT(glm::distance(ragdollLimb(content::Limb::Pelvis).position(), seatedPelvis), 0.6f)
      << "thrown from where it sat";
  const engine::Vec3 carried = craft.body->velocity();
  EXPECT_GT(carried.z, 15.f);
  EXPECT_LT(glm::length(ragdollPelvis().velocity() - carried), 0.01f)
      << "the rider flies on the way the craft went";

  // Loose but joined: the chest keeps to the pelvis as the rider flies on over the water.
  engine::GameObject* wall = engine.scene()->find("Wall");
  engine.scene()->destroy(*wall);
  // The craft stays where the wall stopped it, so the rider does not ride on on its deck.
  craft.body->setVelocity(engine::Vec3(0.f));
  const engine::Vec3 chestOnPelvis = content::riderLimb(content::Limb::Chest).joint -
                                     content::riderLimb(content::Limb::Pelvis).joint;
  const engine::Vec3 thrownFrom = ragdollLimb(content::Limb::Pelvis).position();
  float worstGap = 0.f;
  for (int i = 0; i < 40; ++i) {
    steps(1);
    const engine::Vec3 expected = ragdollLimb(content::Limb::Pelvis).transformPoint(chestOnPelvis);
    worstGap =
        std::max(worstGap, glm::length(ragdollLimb(content::Limb::Chest).position() - expected));
  }
  EXPECT_LT(worstGap, 0.1f);
  const engine::Vec3 landed = ragdollLimb(content::Limb::Pelvis).position();
  EXPECT_GT(landed.z - thrownFrom.z, 5.f);
  EXPECT_LT(landed.y, thrownFrom.y - 0.3f);
  EXPECT_EQ(seat().state(), game::RiderState::kOff);
  EXPECT_TRUE(bike().crash);

  seconds(0.25f);  // 1.07 s after the throw
  EXPECT_TRUE(riderOn());
  EXPECT_EQ(seat().timer, 0.f);
  EXPECT_TRUE(rider.animator->enabled());
  EXPECT_EQ(rider.ragdoll->transform().parent(), &mount().transform());
  EXPECT_FALSE(ragdollLoose());
  EXPECT_TRUE(outOfTheWorld(*rider.rider));
  EXPECT_TRUE(outOfTheWorld(*rider.ragdoll));
  for (content::Limb limb : {content::Limb::Head, content::Limb::ForearmL, content::Limb::ShinR}) {
    const engine::Quat q = ragdollLimb(limb).localRotation();
    EXPECT_GT(std::abs(q.w), 0.9999f) << "seated pose restored: " << content::riderLimbPath(limb);
  }
  EXPECT_FALSE(rider.rider->transform().parent() == nullptr);
}

// A second crash, while off or after the rider is back, gets a recovery of its own.
TEST_F(Rider, EveryCrashIsPutRightAfterItsOwnRestTime) {
  riderOptions.restTime = 1.f;
  ahead = Ahead::kWall;
  buildRider();
  settle();

  ramAt(90.f);
  ASSERT_EQ(seat().state(), game::RiderState::kOff);
  seconds(0.5f);
  ramAt(90.f);  // hit again while off: the rest starts over
  EXPECT_NEAR(seat().timer, 1.f, 0.03f);
  seconds(0.7f);  // past when the first crash would have ended
  EXPECT_EQ(seat().state(), game::RiderState::kOff);
  EXPECT_TRUE(bike().crash);
  seconds(0.4f);
  EXPECT_TRUE(riderOn());

  settle();
  ramAt(90.f);
  EXPECT_TRUE(bike().crash);
  seconds(0.9f);
  EXPECT_TRUE(bike().crash);
  seconds(0.2f);
  EXPECT_TRUE(riderOn());
}

// The tilt poses the additive lean clips by normalized time; the spine shows it.
TEST_F(Rider, TiltLeanFollowsTheTilt) {
  const struct {
    float tilt;
    float time;  // normalized time of the right lean; the left one gets the negative
  } cases[] = {{0.125f, 0.12f}, {-0.125f, -0.12f}, {0.375f, 0.2f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tilt);
    buildRider();
    input.setAcceleration({c.tilt, -1.f, 0.f});
    seconds(2.f);
    ASSERT_NE(bike().leanRight, nullptr);
    EXPECT_TRUE(bike().leanRight->enabled());
    EXPECT_TRUE(bike().leanLeft->enabled());
    EXPECT_NEAR(bike().leanRight->normalizedTime(), c.time, 0.005f);
    const engine::Transform& spine =
        *rider.rider->transform().find(content::riderLimbPath(content::Limb::Spine));
    const float sideways = (spine.localRotation() * engine::kUp).x;  // + leans right
    EXPECT_GT(sideways * c.tilt, 0.f);
    EXPECT_NEAR(std::abs(sideways), std::sin(glm::radians(35.f * std::abs(c.time))), 0.02f);
  }
}

}  // namespace
