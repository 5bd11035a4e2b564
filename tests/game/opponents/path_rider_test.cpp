// The path-following rider: figures rolled at the start (the first seven of a run of the
// game faster), the start clip, speed by the turn markers, swerve and lean, a knock to the
// stored speed, and the fall with its remount.
#include <cmath>

#include "engine/core/smoothing.h"
#include "tests/game/opponents/path_rider_fixture.h"

namespace opponents_test {
namespace {

using game::Show_turning_heavy;
namespace names = game::path_rider;

class PathRiderTest : public PathRiderFixture {
 protected:
  float carrierZ(const PathRider& r) const { return r.root->transform().position().z; }
};

TEST_F(PathRiderTest, TheFirstSevenRidersOfTheGameRollFasterAcrossScenes) {
  Show_turning_heavy::set_2_fast_biker = 0;
  std::vector<Show_turning_heavy*> rolled;
  // Five riders in one scene, three in the next: the count is the game's, not the scene's.
  for (int riders : {5, 3}) {
    std::vector<PathRider> field;
    load([&](engine::Scene& s) {
      for (int i = 0; i < riders; ++i) {
        field.push_back(addRider(s, {0.f, 0.f, 10.f * float(i)}));
        Show_turning_heavy& r = *field.back().rider;
        r.random_speed = {{20.f, 30.f}, {90.f, 99.f}};  // only the first pair counts
        r.random_light_acc = {{1.f, 2.f}};
      }
    });
    for (PathRider& r : field) r.rider->setEnabled(true);
    frames(1);
    for (PathRider& r : field) {
      SCOPED_TRACE(rolled.size());
      const bool fast = rolled.size() < 7;
      EXPECT_GE(r.rider->max_speed, fast ? 30.f : 20.f);
      EXPECT_LE(r.rider->max_speed, fast ? 45.f : 30.f);
      EXPECT_GE(r.rider->light_turn_de_acceleration, fast ? 10.f : 1.f);
      EXPECT_LE(r.rider->light_turn_de_acceleration, fast ? 15.f : 2.f);
      rolled.push_back(r.rider);
    }
  }
  EXPECT_EQ(Show_turning_heavy::set_2_fast_biker, 7);
}

TEST_F(PathRiderTest, WaitsDisabledThenRunsTheStartClipIntoTheRidingLoop) {
  PathRider r;
  load([&](engine::Scene& s) {
    r = addRider(s, {0.f, 0.f, 0.f}, 0.f);
    setRanges(*r.rider, 30.f, 5.f, 0.f, 0.f, 0.f, 0.f, 0.f);
  });
  run(1.f);
  EXPECT_EQ(carrierZ(r), 0.f);  // a disabled rider leaves its carrier waiting
  EXPECT_EQ(r.rider->max_speed, 0.f);

  r.rider->setEnabled(true);
  frames(1);
  EXPECT_EQ(r.rider->max_speed, 30.f);
  EXPECT_TRUE(r.anim->isPlaying(names::kStartRun));
  EXPECT_TRUE(r.rider->isScheduled("play_slow_run_anim"));
  frames(52);  // 1.06 s in all
  EXPECT_TRUE(r.anim->isPlaying(names::kSlowRun));
  EXPECT_FALSE(r.anim->isPlaying(names::kStartRun));
  EXPECT_GT(carrierZ(r), 0.f);  // pulling away all the while, at 2 × 5 m/s²
  EXPECT_NEAR(r.carrier->currentSpeed, 10.f * 1.06f, 0.01f);
}

// Half a second (25 frames) on one kind of waypoint from a given speed: limits 30, sharp
// braking 5 (doubled), light braking 4 (once), acceleration 3 (doubled), top speed 50; the
// brake light starts at 2 and moves a quarter of the gap a frame while braking, a tenth
// towards 0 on a straight.
TEST_F(PathRiderTest, MarkersBrakeAboveTheirLimitAndAccelerateBelowIt) {
  struct Case {
    const char* name;
    float from;
    float after;  // the carrier's speed
    float light;
  };
  const float braked = std::pow(0.75f, 25.f);
  for (const Case& c : {Case{"s_l", 40.f, 35.f, 8.f - 6.f * braked},
                        Case{"s_r", 20.f, 23.f, 2.f},  // below the limit: light left alone
                        Case{"l_l", 40.f, 38.f, 4.f - 2.f * braked}, Case{"l_r", 25.f, 28.f, 2.f},
                        Case{"Waypoint", 20.f, 23.f, 2.f * std::pow(0.9f, 25.f)}}) {
    SCOPED_TRACE(c.name);
    waypointNames.assign(4, c.name);
    PathRider r;
    load([&](engine::Scene& s) {
      r = addRider(s, {0.f, 0.f, 0.f}, c.from);
      setRanges(*r.rider, 50.f, 3.f, 30.f, 5.f, 30.f, 4.f, 0.f);
      r.light->intensity = 2.f;
      r.rider->setEnabled(true);
    });
    run(0.5f);
    EXPECT_NEAR(r.carrier->currentSpeed, c.after, 0.01f);
    EXPECT_NEAR(r.rider->speed_now(), r.carrier->currentSpeed, 0.3f);  // read a frame back
    EXPECT_NEAR(r.light->intensity, c.light, 1e-3f);
  }
}

TEST_F(PathRiderTest, BelowTheLimitATurnHoldsTheSpeedAroundIt) {
  waypointNames.assign(4, "s_l");
  PathRider r;
  load([&](engine::Scene& s) {
    r = addRider(s, {0.f, 0.f, 0.f}, 40.f);
    setRanges(*r.rider, 50.f, 3.f, 30.f, 5.f, 30.f, 4.f, 0.f);
    r.rider->setEnabled(true);
  });
  run(1.2f);
  for (int i = 0; i < 20; ++i) {
    frames(1);
    EXPECT_NEAR(r.carrier->currentSpeed, 30.f, 0.25f);
  }
}

TEST_F(PathRiderTest, AMarkerSwervesAndLeansAndAPlainWaypointBringsTheCraftBack) {
  struct Case {
    const char* name;
    float swerve;  // with percent_error 0.5
    float lean;
  };
  constexpr float kLane = 0.4f;
  for (const Case& c : {Case{"l_l", 1.75f, 25.f}, Case{"l_r", -1.75f, 335.f},
                        Case{"s_l", 4.f, 45.f}, Case{"s_r", -4.f, 330.f}}) {
    SCOPED_TRACE(c.name);
    waypointNames.assign(4, c.name);
    PathRider r;
    load([&](engine::Scene& s) {
      // Standing still on the marker: no acceleration, limits above the speed.
      r = addRider(s, {0.f, 0.f, 0.f}, 0.f, kLane);
      setRanges(*r.rider, 50.f, 0.f, 30.f, 5.f, 30.f, 4.f, 0.5f);
      r.rider->setEnabled(true);
    });
    run(2.f);
    engine::Transform& t = r.bike->transform();
    EXPECT_NEAR(engine::deltaAngle(t.localEulerAngles().z, c.lean), 0.f, 0.1f);
    const float x = t.localPosition().x;
    // Two seconds at 1.25 of the gap a second: 1 - 0.975^100 of the way, about 92 %.
    EXPECT_NEAR(x, kLane + (c.swerve - kLane) * (1.f - std::pow(0.975f, 100.f)), 0.01f);
    EXPECT_EQ(r.rider->move_x, kLane);

    path[0]->setName("Waypoint");
    run(4.f);
    EXPECT_NEAR(engine::deltaAngle(t.localEulerAngles().z, 0.f), 0.f, 0.1f);
    // Four seconds at half the gap a second: 1 - 0.99^200 of the way back.
    EXPECT_NEAR(t.localPosition().x, x + (kLane - x) * (1.f - std::pow(0.99f, 200.f)), 0.01f);
  }
}

TEST_F(PathRiderTest, AKnockChangesOnlyTheStoredSpeedAndNeverLeavesItBelowFive) {
  struct Case {
    int hit;
    float from, to;
  };
  PathRider r;
  load([&](engine::Scene& s) { r = addRider(s, {0.f, 0.f, 0.f}, 0.f); });
  for (const Case& c : {Case{-25, 28.f, 5.f}, Case{-25, 40.f, 15.f}, Case{25, 40.f, 65.f},
                        Case{25, 30.f, 5.f}, Case{25, 31.f, 56.f}}) {
    SCOPED_TRACE(c.from);
    r.carrier->currentSpeed = c.from;
    r.rider->set_speed_as_hit_by_other_biker(c.hit);  // before the start, too
    EXPECT_EQ(r.carrier->currentSpeed, c.to);
  }
}

TEST_F(PathRiderTest, AtTopSpeedOnAStraightAKnockShowsButTheMotionKeepsItsSpeed) {
  PathRider r;
  load([&](engine::Scene& s) {
    r = addRider(s, {0.f, 0.f, 0.f}, 40.f);
    setRanges(*r.rider, 30.f, 3.f, 0.f, 0.f, 0.f, 0.f, 0.f);
    r.rider->setEnabled(true);
  });
  run(0.5f);
  EXPECT_EQ(r.rider->speed_now(), 40.f);
  r.rider->set_speed_as_hit_by_other_biker(25);
  const float z = carrierZ(r);
  frames(1);
  EXPECT_EQ(r.rider->speed_now(), 65.f);
  run(1.f);
  EXPECT_NEAR(carrierZ(r) - z, 40.f * (1.f + kFrame), 0.01f);
}

TEST_F(PathRiderTest, AFallBrakesToAHaltThenRemountsOnceAndRidesOn) {
  PathRider r;
  load([&](engine::Scene& s) {
    r = addRider(s, {0.f, 0.f, 0.f}, 20.f);
    setRanges(*r.rider, 20.f, 3.f, 0.f, 5.f, 0.f, 0.f, 0.f);
    r.rider->setEnabled(true);
  });
  run(kStartRun + 0.1f);
  r.bike->transform().setLocalEulerAngles({0.f, 0.f, 20.f});
  r.rider->death = true;
  frames(1);
  auto* box = r.bike->getComponent<engine::BoxCollider>();
  EXPECT_FALSE(box->enabled());
  EXPECT_NEAR(r.bike->transform().localEulerAngles().z, 0.f, 1e-3f);
  run(1.f);
  EXPECT_NEAR(r.carrier->currentSpeed, 10.f, 0.3f);  // 2 × 5 m/s² off
  run(1.1f);
  EXPECT_TRUE(r.anim->isPlaying(names::kBackToBike));
  const float haltedAt = carrierZ(r);
  const double remountFrom = now();
  while (r.rider->death) {
    ASSERT_LT(now(), remountFrom + kBackToBike);
    EXPECT_EQ(carrierZ(r), haltedAt);
    frames(1);
  }
  EXPECT_TRUE(r.anim->isPlaying(names::kSlowRun));
  EXPECT_FALSE(r.anim->isPlaying(names::kBackToBike));
  EXPECT_TRUE(box->enabled());
  EXPECT_FALSE(r.rider->isScheduled("play_slow_run_anim"));  // the remount ran once
  run(1.f);
  EXPECT_GT(carrierZ(r), haltedAt);
  EXPECT_NEAR(r.carrier->currentSpeed, 6.f, 0.3f);  // accelerating again
}

}  // namespace
}  // namespace opponents_test
