// The path follower: a carrier round a closed square of points, its set speed, its stored
// speed, the point it last reached and where it joins the path.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/smoothing.h"
#include "engine/nav/heading.h"
#include "engine/nav/path_follower.h"

namespace {

using engine::PathFollower;
using engine::Vec3;

// Points p0..p3 at the corners of a 100 m square, 400 m round.
struct PathFollowerTest : ::testing::Test {
  engine::Engine engine;

  PathFollower& load(const Vec3& carrierAt, float startSpeed = 10.f) {
    engine.scenes().add("path", [=](engine::Scene& s) {
      const Vec3 corners[] = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};
      const char* names[] = {"p0", "p1", "p2", "p3"};
      std::vector<engine::Weak<engine::GameObject>> points;
      for (int i = 0; i < 4; ++i) {
        auto& p = s.createObject(names[i]);
        p.transform().setPosition(corners[i]);
        points.emplace_back(&p);
      }
      auto& carrier = s.createObject("carrier");
      carrier.transform().setPosition(carrierAt);
      auto& f = carrier.addComponent<PathFollower>();
      f.points = points;
      f.startSpeed = startSpeed;
    });
    engine.loadSceneNow("path");
    return *engine.scene()->find("carrier")->getComponent<PathFollower>();
  }
  // Frames of 0.02 s, so 50 make a second.
  void run(float seconds) { engine.advance(seconds, 0.02f); }
  Vec3 where() { return engine.scene()->find("carrier")->transform().position(); }
};

TEST_F(PathFollowerTest, GoesRoundAtTheStartSpeedFacingTheNextPoint) {
  PathFollower& f = load({0, 0, 0});
  run(3.f);
  EXPECT_NEAR(where().x, 30.f, 0.01f);
  EXPECT_EQ(f.currentPointIndex(), 0);
  EXPECT_EQ(f.currentSpeed, 10.f);
  EXPECT_NEAR(engine::headingOf(f.transform()), 90.f, 0.01f);  // towards +x

  run(8.f);  // 110 m: past p1, 10 m up the second side
  EXPECT_EQ(f.currentPointIndex(), 1);
  EXPECT_EQ(f.currentWaypoint()->name(), "p1");
  EXPECT_NEAR(glm::distance(where(), Vec3(100, 0, 10)), 0.f, 0.01f);
  EXPECT_NEAR(engine::headingOf(f.transform()), 0.f, 0.01f);  // towards +z
}

TEST_F(PathFollowerTest, IndexChangesAtEveryPointAndWrapsRoundTheClosedList) {
  PathFollower& f = load({0, 0, 0}, 50.f);
  std::vector<int> seen{f.currentPointIndex()};
  for (int frame = 0; frame < 500; ++frame) {  // 10 s: 500 m, one lap and a quarter
    run(0.02f);
    if (f.currentPointIndex() != seen.back()) seen.push_back(f.currentPointIndex());
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  EXPECT_NEAR(glm::distance(where(), Vec3(100, 0, 0)), 0.f, 0.01f);
}

// A step longer than the loop (a huge speed, or a long frame) leaves the whole laps out.
TEST_F(PathFollowerTest, AStepPastEveryPointLeavesTheWholeLapsOut) {
  PathFollower& f = load({0, 0, 0}, 8200.f);
  run(0.1f);  // 820 m in five frames of 164 m: two laps and 20 m
  EXPECT_NEAR(glm::distance(where(), Vec3(20, 0, 0)), 0.f, 0.05f);
  f.setSpeed(21000.f);
  run(0.02f);  // 420 m in one step: a lap and 20 m more
  EXPECT_NEAR(glm::distance(where(), Vec3(40, 0, 0)), 0.f, 0.05f);
  EXPECT_EQ(f.currentPointIndex(), 0);
}

TEST_F(PathFollowerTest, SpeedZeroHaltsAndALaterSpeedGoesOnFromThere) {
  PathFollower& f = load({0, 0, 0});
  run(3.f);
  f.setSpeed(0.f);
  run(2.f);
  EXPECT_NEAR(where().x, 30.f, 0.01f);
  EXPECT_EQ(f.currentSpeed, 0.f);

  f.setSpeed(12.f);
  run(1.f);
  EXPECT_NEAR(where().x, 42.f, 0.01f);
  EXPECT_EQ(f.currentSpeed, 12.f);
  EXPECT_EQ(f.currentPointIndex(), 0);

  f.setSpeed(-3.f);  // never backwards: a halt, with the number kept as given
  run(1.f);
  EXPECT_NEAR(where().x, 42.f, 0.01f);
  EXPECT_EQ(f.currentSpeed, -3.f);
}

TEST_F(PathFollowerTest, WritingTheStoredSpeedLeavesTheMotionAlone) {
  PathFollower& f = load({0, 0, 0});
  run(1.f);
  f.currentSpeed = 65.f;  // as a collision does
  run(1.f);
  EXPECT_EQ(f.currentSpeed, 65.f);
  EXPECT_NEAR(where().x, 20.f, 0.01f);  // still 10 m/s

  f.setSpeed(f.currentSpeed);
  run(1.f);
  EXPECT_NEAR(where().x, 85.f, 0.01f);
}

TEST_F(PathFollowerTest, JoinsThePathWhereItStands) {
  struct Case {
    Vec3 at;
    int index;
    Vec3 joined;
  };
  const Case cases[] = {
      {{40, 0, 5}, 0, {40, 0, 0}},        // beside the first side
      {{100, 0, 100}, 2, {100, 0, 100}},  // on a point: that point is reached
      {{-3, 0, 60}, 3, {0, 0, 60}},       // beside the closing side
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    PathFollower& f = load(c.at, 0.f);
    run(0.02f);
    EXPECT_EQ(f.currentPointIndex(), c.index);
    EXPECT_NEAR(glm::distance(where(), c.joined), 0.f, 0.01f);
    EXPECT_EQ(f.currentSpeed, 0.f);
  }
}

}  // namespace
