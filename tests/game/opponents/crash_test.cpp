// Crash and revive, the contacts that crash a rider, and the ramp sequence of its body.
#include "engine/anim/animation.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/opponents/opp_collision_detection.h"
#include "game/state/vocabulary.h"
#include "tests/game/opponents/opponent_fixture.h"

namespace opponents_test {
namespace {

namespace mode = game::mode;
using Collision = game::OppCollisionDetection;

// Riders roll on "Hard", whose lowest top speed is 40, and get three seconds to pick up speed, so
// a crash has a motion to stop and a new roll can be told from zero.
class Crash : public OpponentFixture {
 protected:
  void SetUp() override {
    setUp(mode::kQuickRace, "Hard", 3);
    load([&](engine::Scene& s) { rider = addRider(s, 0); });
    rider.ai->playSlowRun();
    run(3.f);
  }
  // Runs until `seconds` after `since`, give or take a frame.
  void runUntil(double since, double seconds) {
    while (now() < since + seconds) frames(1);
  }

  // Filled by the build callback while load() runs, so it is usable only after that.
  content::OpponentParts rider;
};

TEST_F(Crash, ACrashStopsTheRiderAndItRevivesAfterOnePointSixSeconds) {
  ASSERT_GT(rider.ai->currSpeed, 2.f);
  const double t0 = now();
  rider.ai->On_Death();
  EXPECT_TRUE(rider.ai->isDeath);
  EXPECT_EQ(rider.ai->currSpeed, 0.f);
  // The top speed is zeroed too, so the 40 or more checked after the revive can only come from a
  // fresh roll.
  EXPECT_EQ(rider.ai->maxSpeed, 0.f);
  EXPECT_TRUE(rider.agent->isStopped());
  // The two waits bracket 1.6 s by 0.05 s each way. runUntil overshoots by less than one 0.02 s
  // frame, and both count from t0, so the error does not add up.
  runUntil(t0, 1.55);
  EXPECT_TRUE(rider.ai->isDeath);
  EXPECT_TRUE(rider.anim->isPlaying("death"));
  EXPECT_FALSE(rider.anim->isPlaying("slow_run"));
  EXPECT_EQ(rider.ai->currSpeed, 0.f);  // the drive step idles
  runUntil(t0, 1.65);
  EXPECT_FALSE(rider.ai->isDeath);
  EXPECT_FALSE(rider.agent->isStopped());
  EXPECT_TRUE(rider.anim->isPlaying("slow_run"));
  EXPECT_GE(rider.ai->maxSpeed, 40.f);  // rolled again
}

// Revives are not merged or postponed: a crash at 0 s and another at 1.0 s give revives at 1.6 s
// and 2.6 s, and the first one ends the second crash after only 0.6 s.
TEST_F(Crash, ASecondCrashSchedulesASecondReviveWithItsOwnRoll) {
  const double t0 = now();
  rider.ai->On_Death();
  runUntil(t0, 1.0);
  rider.ai->On_Death();
  const double t1 = now();
  runUntil(t0, 1.65);
  EXPECT_FALSE(rider.ai->isDeath);  // the first revive
  EXPECT_TRUE(rider.ai->isScheduled("Alive_again"));
  runUntil(t1, 1.55);
  // About 0.95 s after the first revive the rider is well above the launch speed, so the drop to
  // about 2 below can only come from the second revive.
  EXPECT_GT(rider.ai->currSpeed, 10.f);  // riding since the first revive
  runUntil(t1, 1.65);
  EXPECT_NEAR(rider.ai->currSpeed, 2.f, 1.f);  // the second revive: back to the launch speed
  EXPECT_FALSE(rider.ai->isScheduled("Alive_again"));
}

// What the body does when something with a tag comes to touch it.
class Contacts : public OpponentFixture {
 protected:
  engine::GameObject& blockAt(engine::Scene& s, const char* tag, const engine::Vec3& at) {
    engine::GameObject& o = s.createObject(std::string("Block ") + tag);
    o.setTag(tag);
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider>().setSize({4.f, 1.f, 4.f});
    return o;
  }
};

// Each tag gets a newly loaded scene, so no crash or freed height carries over from the case
// before.
TEST_F(Contacts, ThePlayerAndOtherRidersCrashARampLiftsAndAnythingElseIsNothing) {
  struct Case {
    const char* tag;
    bool crashes;
    bool ramp;
  };
  for (const Case& c :
       {Case{"Player", true, false}, Case{"OpponentBike", true, false}, Case{"ramp", false, true},
        Case{"Water", false, false}, Case{"playerCopy", false, false}}) {
    SCOPED_TRACE(c.tag);
    setUp(mode::kQuickRace, "Easy", 3);
    content::OpponentParts rider;
    engine::GameObject* block = nullptr;
    load([&](engine::Scene& s) {
      rider = addRider(s, 0);
      // Parked 1000 units from the rider, so nothing touches until the block is moved.
      block = &blockAt(s, c.tag, {0.f, 0.f, 500.f});
    });
    rider.ai->playSlowRun();
    frames(3);
    block->transform().setPosition(rider.bike->transform().position());
    frames(2);
    EXPECT_EQ(rider.ai->isDeath, c.crashes);
    auto* body = rider.bike->getComponent<engine::Rigidbody>();
    // A crash leaves the body fully frozen; only the ramp frees its height.
    EXPECT_EQ(body->constraints(), c.ramp ? Collision::kVerticalFree : Collision::kAllFrozen);
  }
}

TEST_F(Contacts, TwoRidersThatTouchBothCrashAndEveryTouchSchedulesARevive) {
  setUp(mode::kQuickRace, "Easy", 3);
  content::OpponentParts a, b;
  load([&](engine::Scene& s) {
    a = addRider(s, 0, {0.f, 0.f, -500.f});
    b = addRider(s, 1, {50.f, 0.f, -500.f});
  });
  frames(3);
  b.root->transform().setPosition({0.5f, 0.f, -500.f});
  frames(2);
  EXPECT_TRUE(a.ai->isDeath);
  EXPECT_TRUE(b.ai->isDeath);
  EXPECT_TRUE(a.anim->isPlaying("death"));
  // Parted first, so that moving back makes a new touch instead of prolonging the old one.
  b.root->transform().setPosition({50.f, 0.f, -500.f});
  run(0.5f);
  b.root->transform().setPosition({0.5f, 0.f, -500.f});  // a second touch mid-crash
  frames(2);
  // By now roughly 1.75 s have passed since the first touch but only about 1.2 s since the second,
  // so one revive has run and the other is pending.
  run(1.2f);  // 1.6 s after the first touch: both back on, the second revives still due
  for (const auto* ai : {a.ai, b.ai}) {
    EXPECT_FALSE(ai->isDeath);
    EXPECT_TRUE(ai->isScheduled("Alive_again"));
  }
}

TEST_F(Contacts, ARampFreesTheHeightForTwoSecondsThenFreezesAndResetsIt) {
  setUp(mode::kQuickRace, "Easy", 3);
  content::OpponentParts rider;
  engine::GameObject* ramp = nullptr;
  load([&](engine::Scene& s) {
    rider = addRider(s, 0, {0.f, 0.f, -500.f});
    ramp = &blockAt(s, "ramp", {0.f, 0.f, 500.f});
    ramp->getComponent<engine::BoxCollider>()->setSize({4.f, 0.4f, 4.f});
  });
  frames(3);
  auto* body = rider.bike->getComponent<engine::Rigidbody>();
  // Taken before the ramp arrives, as the reference for what the sequence may change: the height
  // moves, x and z must not.
  const engine::Vec3 local = rider.bike->transform().localPosition();
  ramp->transform().setPosition({0.f, 0.3f, -500.f});  // under the hull
  frames(1);
  // Read after the frame that made the contact, so the two seconds are counted from the moment the
  // height was freed.
  const double t0 = now();
  ASSERT_EQ(body->constraints(), Collision::kVerticalFree);
  run(1.9f);
  const engine::Vec3 free = rider.bike->transform().localPosition();
  EXPECT_NE(free.y, local.y);  // lifted off the ramp, then falling
  EXPECT_FLOAT_EQ(free.x, local.x);
  EXPECT_FLOAT_EQ(free.z, local.z);
  while (now() < t0 + 2.05) frames(1);
  EXPECT_EQ(body->constraints(), Collision::kAllFrozen);
  // The freeze holds whatever height the fall had reached. Five frames are 0.1 s, which ends near
  // 2.15 s, well before the check of the reset at 2.55 s.
  const float frozenAt = rider.bike->transform().localPosition().y;
  frames(5);
  EXPECT_FLOAT_EQ(rider.bike->transform().localPosition().y, frozenAt);
  while (now() < t0 + 2.55) frames(1);
  // The reset sets a fixed local height of 0.2, whatever height the body was frozen at, and leaves
  // x alone.
  EXPECT_FLOAT_EQ(rider.bike->transform().localPosition().y, 0.2f);
  EXPECT_FLOAT_EQ(rider.bike->transform().localPosition().x, local.x);
}

}  // namespace
}  // namespace opponents_test
