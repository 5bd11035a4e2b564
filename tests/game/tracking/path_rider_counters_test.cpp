// The path-following riders' counters: points passed, read off the path follower's point
// index, and laps, counted at the finish line, which also sets the rider upright.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/nav/path_follower.h"
#include "game/tracking/get_covered_laps.h"
#include "game/tracking/get_covered_waypoints.h"

namespace {

using engine::Vec3;

// A carrier on a closed square of four points 100 m apart, with both counters.
struct PathRiderCounters : ::testing::Test {
  engine::Engine engine;
  engine::PathFollower* follower = nullptr;
  game::get_covered_waypoints* points = nullptr;
  game::get_covered_laps* laps = nullptr;

  void load(float speed) {
    engine.scenes().add("path", [this, speed](engine::Scene& s) {
      const Vec3 corners[] = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};
      std::vector<engine::Weak<engine::GameObject>> path;
      for (const Vec3& c : corners) {
        auto& p = s.createObject("Waypoint");
        p.transform().setPosition(c);
        path.emplace_back(&p);
      }
      auto& rider = s.createObject("rider");
      follower = &rider.addComponent<engine::PathFollower>();
      follower->points = path;
      follower->startSpeed = speed;
      points = &rider.addComponent<game::get_covered_waypoints>();
      laps = &rider.addComponent<game::get_covered_laps>();
    });
    ASSERT_TRUE(engine.loadSceneNow("path"));
  }
  void run(float seconds) { engine.advance(seconds, 0.02f); }
};

TEST_F(PathRiderCounters, EveryPointReachedCountsOnceAndTheJoinCountsTooRoundTheWrap) {
  load(50.f);
  run(0.02f);
  EXPECT_EQ(points->covered_points, 1);  // the point it joined at: -1 became 0
  EXPECT_EQ(points->prev, 0);
  run(1.f);
  EXPECT_EQ(points->covered_points, 1);  // half-way up the first side, nothing new
  run(9.f);                              // 10 s at 50 m/s: 500 m, points 1, 2, 3, 0, 1
  EXPECT_EQ(points->covered_points, 6);
  EXPECT_EQ(points->prev, 1);
  EXPECT_EQ(points->coveredPoints(), 6);
}

TEST_F(PathRiderCounters, AHaltedCarrierCountsNothingMore) {
  load(0.f);
  run(1.f);
  EXPECT_EQ(points->covered_points, 1);
  follower->setSpeed(150.f);
  run(1.f);
  EXPECT_EQ(points->covered_points, 2);
  follower->setSpeed(0.f);
  run(3.f);
  EXPECT_EQ(points->covered_points, 2);
}

TEST_F(PathRiderCounters, ALapCountsOneAndClearsOnlyTheLean) {
  load(0.f);
  run(0.02f);
  EXPECT_EQ(laps->laps_covered, 0);
  // The rider's own pose: a heading and a pitch that stay, a lean that goes.
  laps->transform().setLocalEulerAngles({10.f, 90.f, 25.f});
  laps->lap_completed();
  laps->gameObject().sendMessage("lap_completed");  // as the finish trigger sends it
  EXPECT_EQ(laps->lapsCovered(), 2);
  const Vec3 angles = laps->transform().localEulerAngles();
  EXPECT_NEAR(angles.x, 10.f, 1e-3f);
  EXPECT_NEAR(angles.y, 90.f, 1e-3f);
  EXPECT_NEAR(angles.z, 0.f, 1e-3f);
}

}  // namespace
