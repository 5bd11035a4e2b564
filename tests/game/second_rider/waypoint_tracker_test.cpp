// The second rider's waypoint tracker: waypoints passed heading their way, stepped back
// heading against them, the search when lost, points counted per track, the wrong-way
// sign and the turn indicators.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/second_rider/distance_between_player_position_and_waypoints.h"
#include "game/second_rider/player_movement.h"

namespace second_rider_test {
namespace {

using Tracker = game::distance_between_player_position_and_waypoints;

// Waypoints in a row along z, 50 m apart and facing +z, so one is in reach at a time.
class WaypointTracker : public ::testing::Test {
 protected:
  static constexpr float kSpacing = 50.f;

  void load(int waypoints = 30, const std::string& scene = "Level_1") {
    engine.scenes().add(scene, [=, this](engine::Scene& s) {
      engine::GameObject& parent = s.createObject("Waypoints");
      for (int k = 0; k < waypoints; ++k)
        s.createObject("wp", &parent).transform().setPosition(at(k));
      engine::GameObject& craft = s.createObject("Craft");
      craft.transform().setPosition({500.f, 0.f, 0.f});
      pm = &craft.addComponent<game::player_movement>();
      tracker = &craft.addComponent<Tracker>();
      tracker->waypoint_parent = &parent;
      tracker->wrong_way = &s.createObject("WrongWay");
      tracker->right_turn_45 = &s.createObject("Right45");
      tracker->left_turn_90 = &s.createObject("Left90");
      tracker->show_turn_indigator = true;
    });
    ASSERT_TRUE(engine.loadSceneNow(scene));
    frames(1);
  }
  static engine::Vec3 at(float k) { return {0.f, 0.f, kSpacing * k}; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.f / 50.f);
  }
  void standAt(float k, float heading = 0.f) {
    pm->transform().setPosition(at(k));
    pm->transform().setEulerAngles({0.f, heading, 0.f});
    frames(1);
  }
  bool wrongWayShown() const { return tracker->wrong_way->activeSelf(); }

  engine::Engine engine;
  game::player_movement* pm = nullptr;
  Tracker* tracker = nullptr;
};

TEST_F(WaypointTracker, PassingCountsPointsOnlyFromTheTracksOwnWaypoint) {
  struct Case {
    const char* scene;
    int countedAt2, countedAt9;
  };
  for (const Case& c : {Case{"Level_1", 0, 9}, Case{"Level_3", 0, 0}, Case{"Harbour", 0, 0}}) {
    load(30, c.scene);
    EXPECT_EQ(tracker->total_laps, 2);  // no saved laps: the tracker's own default
    tracker->race_start();
    for (int k = 1; k <= 2; ++k) standAt(float(k));
    EXPECT_EQ(tracker->current, 3) << c.scene;
    EXPECT_EQ(tracker->points_covered, c.countedAt2) << c.scene;
    for (int k = 3; k <= 9; ++k) standAt(float(k));
    EXPECT_EQ(tracker->points_covered, c.countedAt9) << c.scene;
    EXPECT_TRUE(tracker->direction());
    EXPECT_FALSE(wrongWayShown());
  }
}

TEST_F(WaypointTracker, HeadingBackNearAWaypointStepsBackAndShowsTheSignUnlessDead) {
  load();
  tracker->race_start();
  for (int k = 1; k <= 9; ++k) standAt(float(k));
  ASSERT_EQ(tracker->current, 10);
  standAt(9.f, 180.f);  // 50 m short of 10, facing back: inside twice the reach
  EXPECT_EQ(tracker->current, 9);
  EXPECT_EQ(tracker->points_covered, 8);
  EXPECT_FALSE(tracker->direction());
  EXPECT_TRUE(wrongWayShown());
  pm->death_happned();
  tracker->wrong_way->setActive(false);
  frames(1);
  EXPECT_FALSE(wrongWayShown());  // a dead rider's sign is left alone
}

// Lost from the first frame: the search is due 1.5 s later and, too slow then, is not
// tried again until a waypoint is reached.
TEST_F(WaypointTracker, LostItSearchesTheNearestAfterAPauseOnlyWhileMoving) {
  for (float speed : {3.f, 30.f}) {
    load(30, "Level_" + std::to_string(int(speed)));
    pm->transform().setPosition(at(17.f) + engine::Vec3(40.f, 0.f, 0.f));
    pm->current_speed = speed;
    frames(70);
    EXPECT_EQ(tracker->current, 1);
    frames(10);
    EXPECT_EQ(tracker->current, speed > 5.f ? 17 : 1) << speed;
    frames(100);
    EXPECT_EQ(tracker->current, speed > 5.f ? 17 : 1) << speed;
  }
}

TEST_F(WaypointTracker, TheLastWaypointLeadsToTheFirstAndTheLapReadsAtNinetyPercent) {
  load(25);
  EXPECT_EQ(tracker->points_to_cover, 22);  // 25 / 100 x 90, truncated
  tracker->race_start();
  for (int k = 1; k <= 24; ++k) standAt(float(k));
  EXPECT_EQ(tracker->current, 0);
  EXPECT_EQ(tracker->points_covered, 24);
  EXPECT_TRUE(tracker->is_lap_completed());
  tracker->lap_completed();
  EXPECT_EQ(tracker->return_current_lap(), 2);
  EXPECT_FALSE(tracker->either_covered_all_laps());
}

TEST_F(WaypointTracker, TurnIndicatorsFollowTheirRangesWhileGoingTheRightWay) {
  load(200);
  struct Case {
    int current;
    bool right45, left90;
  };
  for (const Case& c : {Case{15, true, false}, Case{29, false, true}, Case{40, false, false}}) {
    tracker->current = c.current;
    frames(1);  // the craft stands far off to the side: nothing is passed
    EXPECT_EQ(tracker->right_turn_45->activeSelf(), c.right45) << c.current;
    EXPECT_EQ(tracker->in_45dgree_turn_right, c.right45);
    EXPECT_EQ(tracker->left_turn_90->activeSelf(), c.left90) << c.current;
  }
  tracker->current = 15;
  tracker->right_direcion = false;
  frames(1);
  EXPECT_FALSE(tracker->right_turn_45->activeSelf());
  EXPECT_FALSE(tracker->in_45dgree_turn_right);
}

TEST_F(WaypointTracker, ATrackTooShortForTheFirstAimIsLeftAlone) {
  load(1);
  standAt(0.f);
  EXPECT_EQ(tracker->current, 1);
  EXPECT_EQ(tracker->points_covered, 0);
}

}  // namespace
}  // namespace second_rider_test
