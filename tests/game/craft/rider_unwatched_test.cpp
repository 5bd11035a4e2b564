// With nobody watching, the riding figure is left unposed and its limbs unsolved; nothing
// of the ride reads them, so a run with a throw into the ragdoll and the recovery ends the
// same to the bit as a watched one: the craft, the falling figure and the rider's clips.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "content/prefabs/rider_clips.h"
#include "content/procedural/rider_model.h"
#include "engine/core/audience.h"
#include "game/craft/rider_clip_names.h"
#include "rider_fixture.h"

namespace {

using test::Ahead;

struct RiderRun : test::RiderFixture {
  explicit RiderRun(bool watching) : audience{watching} {
    engine.services().provide<engine::Audience>(&audience);
  }
  void TestBody() override {}

  engine::Transform& limb(engine::GameObject& figure, content::Limb l) {
    return *figure.transform().find(content::riderLimbPath(l));
  }
  // A ride, a head-on hit at speed, the fall and the way back on.
  void ride() {
    riderOptions.restTime = 1.f;
    ahead = Ahead::kWall;
    buildRider();
    secondsUntil([this] { return bike().grounded; }, 2.f);
    seconds(0.5f);
    ridingElbow = limb(*rider.rider, content::Limb::ForearmR).localRotation();
    hold->speed = 90.f;
    hold->fall = false;
    steps(1);
    thrown = bike().crash && rider.ragdoll->activeSelf();
    hold->speed.reset();
    hold->fall.reset();
    seconds(0.5f);
    thrownLimbs = ragdollLimbs();
    seconds(1.f);
  }
  std::vector<engine::Vec3> ragdollLimbs() {
    std::vector<engine::Vec3> at;
    for (const content::LimbInfo& info : content::riderLimbs())
      at.push_back(limb(*rider.ragdoll, info.role).position());
    return at;
  }

  engine::Audience audience;
  bool thrown = false;
  std::vector<engine::Vec3> thrownLimbs;
  engine::Quat ridingElbow{1.f, 0.f, 0.f, 0.f};
};

bool sameBits(const engine::Vec3& a, const engine::Vec3& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(UnwatchedRider, RidesFallsAndGetsBackOnAsAWatchedOne) {
  RiderRun watched(true), unwatched(false);
  watched.ride();
  unwatched.ride();
  ASSERT_TRUE(watched.thrown && unwatched.thrown);
  ASSERT_TRUE(watched.riderOn()) << "back on after the rest time";
  ASSERT_TRUE(unwatched.riderOn());

  for (std::size_t i = 0; i < watched.thrownLimbs.size(); ++i)
    EXPECT_TRUE(sameBits(watched.thrownLimbs[i], unwatched.thrownLimbs[i])) << "ragdoll limb " << i;
  EXPECT_TRUE(sameBits(watched.position(), unwatched.position()));
  const engine::Quat qa = watched.craft.root->transform().rotation();
  const engine::Quat qb = unwatched.craft.root->transform().rotation();
  EXPECT_EQ(std::memcmp(&qa, &qb, sizeof qa), 0);
  EXPECT_EQ(watched.bike().crash, unwatched.bike().crash);
  for (std::string_view clip : {game::clips::kSlowRun, game::clips::kStandH}) {
    const auto* a = watched.bike().myAnim->state(clip);
    const auto* b = unwatched.bike().myAnim->state(clip);
    ASSERT_TRUE(a && b) << clip;
    EXPECT_EQ(a->enabled(), b->enabled()) << clip;
    EXPECT_EQ(a->time(), b->time()) << clip;
    EXPECT_EQ(a->weight(), b->weight()) << clip;
  }

  // What was left out: the riding figure's arm, posed by the riding loop and bent back
  // onto the grip only in the watched run.
  EXPECT_NE(watched.ridingElbow, unwatched.ridingElbow);
}

}  // namespace
