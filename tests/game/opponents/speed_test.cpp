// Top speeds by difficulty, the launch, and the speed, brake light and engine note that
// follow the waypoint being driven to.
#include <cmath>
#include <set>

#include "content/prefabs/race_tuning.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/light.h"
#include "game/opponents/opponent_speeds.h"
#include "game/state/vocabulary.h"
#include "tests/game/opponents/opponent_fixture.h"

namespace opponents_test {
namespace {

namespace mode = game::mode;

// The ranges as the race tuning ships them.
const game::TopSpeedTable& topSpeeds() {
  return content::raceTuning().opponentTopSpeeds;
}

// The lowest, the highest and the number of distinct draws together prove the range has no gaps:
// "Easy" must give 25 to 38, which is 14 values. The fixed seed makes the 2000 draws repeatable.
TEST(TopSpeed, EveryDifficultyDrawsEachWholeNumberOfItsHalfOpenRange) {
  struct Case {
    const char* difficulty;
    int min, max;  // max excluded
  };
  for (const Case& c : {Case{"Easy", 25, 39}, Case{"Medium", 35, 44}, Case{"Hard", 40, 49}}) {
    engine::Random random(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const auto speed = game::rollTopSpeed(topSpeeds(), c.difficulty, random);
      ASSERT_TRUE(speed) << c.difficulty;
      // Checked before the cast to int below, which would hide a fraction.
      ASSERT_EQ(*speed, std::floor(*speed)) << c.difficulty;
      seen.insert(static_cast<int>(*speed));
    }
    EXPECT_EQ(*seen.begin(), c.min) << c.difficulty;
    EXPECT_EQ(*seen.rbegin(), c.max - 1) << c.difficulty;
    EXPECT_EQ(seen.size(), std::size_t(c.max - c.min)) << c.difficulty;
  }
}

// Both generators share a seed, so their next numbers agree only if the rejected difficulties took
// nothing from the first. "easy" shows that the match is case-sensitive.
TEST(TopSpeed, AnyOtherDifficultyMakesNoDraw) {
  engine::Random random(1), untouched(1);
  for (const char* d : {"", "easy", "Expert"})
    EXPECT_FALSE(game::rollTopSpeed(topSpeeds(), d, random)) << d;
  EXPECT_EQ(random.next(), untouched.next());
}

class Launch : public OpponentFixture {};

TEST_F(Launch, WaitsOnTheGridUntilTheLaunchThenRidesAtTheRolledSpeed) {
  setUp(mode::kQuickRace, "Hard", 3);
  content::OpponentParts rider;
  load([&](engine::Scene& s) { rider = addRider(s, 0); });
  run(1.f);
  EXPECT_EQ(rider.ai->currSpeed, 0.f);
  EXPECT_EQ(rider.agent->speed, 0.f);
  EXPECT_FALSE(rider.anim->isPlaying("slow_run"));

  // Clip, launch speed and top speed are all set within this call; no frame runs before they are
  // checked.
  rider.ai->playSlowRun();
  EXPECT_TRUE(rider.anim->isPlaying("slow_run"));
  EXPECT_EQ(rider.ai->currSpeed, 2.f);
  const float top = rider.ai->maxSpeed;
  EXPECT_GE(top, 40.f);
  EXPECT_LT(top, 49.f);
  EXPECT_EQ(top, std::floor(top));
  // The fixture's four waypoints all have straight names, so the target speed and light stay the
  // same whichever one is current.
  run(20.f);  // heading for "WaypointStart", a straight
  EXPECT_NEAR(rider.ai->currSpeed, top, 0.05f);
  EXPECT_EQ(rider.agent->speed, rider.ai->currSpeed);
  EXPECT_NEAR(rider.brakeLight->intensity, 4.f, 1e-3f);
  EXPECT_FLOAT_EQ(rider.engineSound->pitch(), 0.8f);  // the note tops out
}

TEST_F(Launch, AnUnknownDifficultyKeepsTheTopSpeedItHad) {
  setUp(mode::kQuickRace, "Expert", 3);
  content::OpponentParts rider;
  load([&](engine::Scene& s) { rider = addRider(s, 0); });
  // Below every range in the table, the lowest of which starts at 25, so 17 cannot be the result
  // of a roll.
  rider.ai->maxSpeed = 17.f;
  rider.ai->playSlowRun();
  EXPECT_EQ(rider.ai->maxSpeed, 17.f);
  EXPECT_EQ(rider.ai->currSpeed, 2.f);
}

TEST_F(Launch, WithNoTopSpeedTheEngineIdlesInsteadOfDividingByZero) {
  setUp(mode::kQuickRace, "", 3);
  content::OpponentParts rider;
  load([&](engine::Scene& s) { rider = addRider(s, 0); });
  rider.ai->playSlowRun();
  run(1.f);
  // A NaN compares equal to nothing, so a division of zero by zero reaching the pitch or the
  // volume would fail these checks.
  EXPECT_FLOAT_EQ(rider.engineSound->pitch(), 0.2f);
  EXPECT_EQ(rider.engineSound->volume(), 0.f);
}

// The waypoint's name sets the speed and the brake light: a table of one-waypoint laps.
class WaypointSpeed : public OpponentFixture {};

TEST_F(WaypointSpeed, StraightsRunAtTheTopSpeedTurnsAtHalfAndOtherNamesLeaveItAlone) {
  struct Case {
    const char* name;
    // A share rather than a speed, because the top speed is rolled anew for each case: a roll of
    // 41 on "Medium" means 41 on a straight and 20.5 in a turn.
    float share;  // of the top speed; < 0: stays at the launch speed
    float light;
  };
  const Case cases[] = {{"Waypoint", 1.f, 4.f},    {"WaypointStart", 1.f, 4.f},
                        {"WaypointEnd", 1.f, 4.f}, {"left_turn", 0.5f, 8.f},
                        {"right_turn", 0.5f, 8.f}, {"Checkpoint", -1.f, 0.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must be set before load(), which makes one waypoint per name. With a single name the rider
    // has the same kind of waypoint ahead throughout.
    waypointNames = {c.name};
    setUp(mode::kQuickRace, "Medium", 3);
    content::OpponentParts rider;
    load([&](engine::Scene& s) { rider = addRider(s, 0); });
    rider.ai->playSlowRun();
    run(20.f);
    const float want = c.share < 0.f ? 2.f : rider.ai->maxSpeed * c.share;
    EXPECT_NEAR(rider.ai->currSpeed, want, 0.05f);
    EXPECT_NEAR(rider.brakeLight->intensity, c.light, 1e-3f);
  }
}

TEST_F(WaypointSpeed, TheCopyRidesOffAtThirtyFromItsFirstFrame) {
  setUp(mode::kQuickRace, "Easy", 3);
  content::OpponentParts copy;
  load([&](engine::Scene& s) {
    content::OpponentSetup setup;
    // The fixture makes the waypoints before it calls this callback, so the pointer is already set
    // for this scene.
    setup.waypoints = waypoints;
    setup.position = {0.f, 0.f, -500.f};
    copy = content::buildPlayerCopy(s, 1, 2, setup);
  });
  // Set while the copy is still hidden, because its start takes the current waypoint from this
  // index.
  copy.ai->cur_wp = 2;
  frames(5);
  EXPECT_EQ(copy.ai->currSpeed, 0.f);  // hidden: not started
  copy.root->setActive(true);
  // A frame of zero length lets the start run without a drive step, so the 30 is set outright and
  // not reached by accelerating.
  engine.frame(0.f);  // starts, with no step run yet
  EXPECT_TRUE(copy.anim->isPlaying("slow_run"));
  EXPECT_EQ(copy.ai->currSpeed, 30.f);
  // Compared by address, since the waypoints at index 1 and 2 share the name "Waypoint".
  EXPECT_EQ(copy.ai->curr_waypoint.get(), &waypoints->transform().child(2).gameObject());
}

}  // namespace
}  // namespace opponents_test
