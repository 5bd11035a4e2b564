// Agents on the crowd: racing laps of waypoints, standing on the grid, stopping, braking
// short of the destination, turning no faster than allowed, and being moved by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/smoothing.h"
#include "engine/nav/heading.h"
#include "nav_fixture.h"

namespace {

using engine::NavAgent;
using engine::Vec3;
using test::flatDistance;
using test::NavFixture;

constexpr float kInner = 60.f, kOuter = 100.f;

// Drives an agent the way the game's opponents do: the next waypoint becomes the
// destination once within `reach` of the current one. Watches that it stays on the water.
class Lapper : public engine::ComponentOf<Lapper> {
 public:
  std::vector<Vec3> waypoints;
  float reach = 15.f;
  int next = 0;
  int reached = 0;
  float minRadius = 1e9f, maxRadius = 0.f;  // from the island's centre

 protected:
  void fixedStep() override {
    const Vec3 p = transform().position();
    const float r = glm::length(engine::Vec2(p.x, p.z));
    minRadius = std::min(minRadius, r);
    maxRadius = std::max(maxRadius, r);
    if (flatDistance(p, waypoints[next]) < reach) {
      ++reached;
      next = (next + 1) % static_cast<int>(waypoints.size());
    }
    gameObject().getComponent<NavAgent>()->setDestination(waypoints[next]);
  }
};

TEST_F(NavFixture, RacersLapTheRingOnTheWater) {
  constexpr int kRacers = 3;
  const auto waypoints = test::ringWaypoints(80.f, 12);
  load([&](engine::Scene& s) {
    test::addLake(s, test::ringLake(kInner, kOuter));
    for (int i = 0; i < kRacers; ++i) {
      // A grid across the ring a little before the first waypoint.
      const float r = 70.f + 10.f * static_cast<float>(i), a = glm::radians(-15.f);
      NavAgent& agent =
          test::addAgent(s, {r * std::sin(a), 0.f, r * std::cos(a)}, test::numbered("racer", i));
      agent.speed = 20.f;
      agent.acceleration = 15.f;
      agent.angularSpeed = 180.f;
      agent.autoBraking = false;  // racers never halt at a waypoint
      agent.gameObject().addComponent<Lapper>().waypoints = waypoints;
    }
  });
  auto lapper = [&](int i) {
    return scene().find(test::numbered("racer", i))->getComponent<Lapper>();
  };
  // One lap of about 500 m takes some 26 s at 20 m/s.
  runUntil(
      [&] {
        for (int i = 0; i < kRacers; ++i)
          if (lapper(i)->reached < 13) return false;  // all twelve, then the first again
        return true;
      },
      40.f);

  for (int i = 0; i < kRacers; ++i) {
    SCOPED_TRACE(i);
    const Lapper& l = *lapper(i);
    EXPECT_GE(l.reached, 13);
    const float margin = world().settings.agentRadius - 0.5f;
    EXPECT_GT(l.minRadius, kInner + margin);
    EXPECT_LT(l.maxRadius, kOuter - margin);
    const NavAgent& a = agent(test::numbered("racer", i));
    EXPECT_NEAR(glm::length(a.velocity()), 20.f, 2.f);
    EXPECT_LT(std::abs(engine::deltaAngle(engine::headingOf(a.transform()),
                                          engine::headingOf(a.velocity()))),
              20.f);
    EXPECT_NEAR(a.transform().position().y, 0.f, 1e-3f);
  }
}

TEST_F(NavFixture, StandsStillAtSpeedZeroUntilGivenASpeed) {
  load([](engine::Scene& s) {
    test::addLake(s, test::squareLake(100.f));
    NavAgent& a = test::addAgent(s, {-50.f, 0.f, 0.f});
    a.speed = 0.f;
    a.setDestination({50.f, 0.f, 0.f});  // set while the scene is built
  });
  const Vec3 start = agent().transform().position();
  run(2.f);
  EXPECT_TRUE(agent().hasPath());
  EXPECT_EQ(agent().transform().position(), start);
  EXPECT_EQ(agent().velocity(), Vec3(0.f));

  agent().speed = 10.f;
  run(1.f);
  EXPECT_GT(agent().transform().position().x, start.x + 2.f);
}

TEST_F(NavFixture, StopBrakesToAHaltAndResumeGoesOn) {
  load([](engine::Scene& s) {
    test::addLake(s, test::squareLake(100.f));
    NavAgent& a = test::addAgent(s, {-80.f, 0.f, 0.f});
    a.speed = 10.f;
    a.acceleration = 5.f;
  });
  ASSERT_TRUE(agent().setDestination({80.f, 0.f, 0.f}));
  run(3.f);
  ASSERT_NEAR(glm::length(agent().velocity()), 10.f, 0.1f);

  agent().stop();
  const double stoppedAt = engine.time().time();
  runUntil([&] { return glm::length(agent().velocity()) < 1e-3f; }, 4.f);
  // 10 m/s lost at 5 m/s^2.
  EXPECT_NEAR(engine.time().time() - stoppedAt, 2.0, 0.15);
  const Vec3 halted = agent().transform().position();
  run(1.f);
  EXPECT_LT(glm::distance(agent().transform().position(), halted), 1e-3f);
  EXPECT_TRUE(agent().isStopped());
  EXPECT_TRUE(agent().hasPath());

  agent().resume();
  run(2.f);
  EXPECT_GT(agent().transform().position().x, halted.x + 5.f);
}

TEST_F(NavFixture, DisabledAgentLeavesTheCrowdAndStandsStill) {
  load([](engine::Scene& s) {
    test::addLake(s, test::squareLake(100.f));
    test::addAgent(s, {-80.f, 0.f, 0.f}).setDestination({80.f, 0.f, 0.f});
  });
  run(1.f);
  agent().setEnabled(false);
  const Vec3 halted = agent().transform().position();
  run(1.f);
  EXPECT_EQ(agent().transform().position(), halted);
  EXPECT_EQ(agent().velocity(), Vec3(0.f));
  EXPECT_FALSE(agent().hasPath());

  agent().setEnabled(true);  // back where it stands, still heading for its destination
  run(2.f);
  EXPECT_GT(agent().transform().position().x, halted.x + 5.f);
}

TEST_F(NavFixture, HaltsAtTheStoppingDistance) {
  struct Case {
    float stoppingDistance;
    bool autoBraking;
    float minLeft, maxLeft;  // distance left to the destination once at rest
  };
  // Without braking the agent only starts to brake inside the stopping distance.
  const Case cases[] = {
      {0.f, true, 0.f, 0.6f}, {10.f, true, 9.f, 10.05f}, {10.f, false, 0.5f, 10.05f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stoppingDistance << (c.autoBraking ? " braking" : ""));
    load([&](engine::Scene& s) {
      test::addLake(s, test::squareLake(100.f));
      NavAgent& a = test::addAgent(s, {-60.f, 0.f, 0.f});
      a.speed = 10.f;
      a.acceleration = 8.f;
      a.stoppingDistance = c.stoppingDistance;
      a.autoBraking = c.autoBraking;
      a.setDestination({40.f, 0.f, 0.f});
    });
    run(20.f);
    const float left = flatDistance(agent().transform().position(), {40.f, 0.f, 0.f});
    EXPECT_GE(left, c.minLeft);
    EXPECT_LE(left, c.maxLeft);
    EXPECT_LT(glm::length(agent().velocity()), 0.05f);
    EXPECT_NEAR(agent().remainingDistance(), left, 0.1f);
  }
}

TEST_F(NavFixture, TurnsTowardsItsMotionNoFasterThanTheAngularSpeed) {
  load([](engine::Scene& s) {
    test::addLake(s, test::squareLake(100.f));
    NavAgent& a = test::addAgent(s, {0.f, 0.f, -20.f});  // faces +z
    a.speed = 10.f;
    a.acceleration = 50.f;  // the motion reverses almost at once; the heading may not
    a.angularSpeed = 90.f;
    a.setDestination({0.f, 0.f, -90.f});
  });
  const float perStep = 90.f * engine::Time::kFixedStep + 1e-2f;
  float heading = engine::headingOf(agent().transform());
  float turnedAfterOneSecond = 0.f;
  for (int i = 1; i <= 150; ++i) {
    run(engine::Time::kFixedStep);
    const float now = engine::headingOf(agent().transform());
    ASSERT_LE(std::abs(engine::deltaAngle(heading, now)), perStep) << "step " << i;
    heading = now;
    if (i == 50) turnedAfterOneSecond = std::abs(engine::deltaAngle(0.f, now));
  }
  EXPECT_GT(turnedAfterOneSecond, 60.f);
  EXPECT_LT(turnedAfterOneSecond, 95.f);
  EXPECT_NEAR(std::abs(engine::deltaAngle(0.f, heading)), 180.f, 1.f);  // faces -z at last
}

TEST_F(NavFixture, PlacedOnTheWaterAndMovedOnlyWhereThereIsWater) {
  load([](engine::Scene& s) {
    test::addLake(s, test::squareLake(100.f));
    test::addAgent(s, {0.f, 4.f, 110.f});  // on the bank, above the water
  });
  run(engine::Time::kFixedStep);
  const Vec3 placed = agent().transform().position();
  EXPECT_NEAR(placed.y, 0.f, 1e-3f);
  // The banks keep an agent's radius off, rounded out to whole cells.
  const float edge = 100.f - world().settings.agentRadius;
  EXPECT_LE(placed.z, edge + 0.1f);
  EXPECT_GE(placed.z, edge - 2.f * world().settings.cellSize);

  // Destinations and warps far from any water are refused and change nothing.
  ASSERT_TRUE(agent().setDestination({0.f, 0.f, -50.f}));
  EXPECT_FALSE(agent().setDestination({0.f, 0.f, -500.f}));
  EXPECT_NEAR(agent().destination().z, -50.f, 0.5f);
  EXPECT_FALSE(agent().warp({500.f, 0.f, 0.f}));

  ASSERT_TRUE(agent().warp({-30.f, 5.f, 30.f}));
  EXPECT_NEAR(flatDistance(agent().transform().position(), {-30.f, 0.f, 30.f}), 0.f, 1e-3f);
  EXPECT_EQ(agent().velocity(), Vec3(0.f));

  // Moving the object by hand puts the agent there; it goes on to its destination.
  run(1.f);
  agent().transform().setPosition({60.f, 0.f, 20.f});
  run(engine::Time::kFixedStep);
  EXPECT_LT(flatDistance(agent().transform().position(), {60.f, 0.f, 20.f}), 0.5f);
  const float before = agent().remainingDistance();
  run(1.f);
  EXPECT_LT(agent().remainingDistance(), before - 3.f);
}

TEST_F(NavFixture, CopyOfAnAgentTakesItsOwnPlaceInTheCrowd) {
  load([](engine::Scene& s) {
    test::addLake(s, test::squareLake(100.f));
    test::addAgent(s, {-80.f, 0.f, 0.f}).setDestination({80.f, 0.f, 0.f});
  });
  run(1.f);
  // A copy kept hidden is in no crowd: what it is asked must not reach the original.
  engine::GameObject& shelf = scene().createObject("shelf");
  shelf.setActive(false);
  NavAgent& copy = *scene().instantiate(agent().gameObject(), &shelf).getComponent<NavAgent>();
  EXPECT_FALSE(copy.hasPath());
  EXPECT_EQ(copy.velocity(), Vec3(0.f));
  ASSERT_TRUE(copy.warp({-80.f, 0.f, 50.f}));
  const float x = agent().transform().position().x;
  run(1.f);
  EXPECT_GT(agent().transform().position().x, x + 3.f);

  shelf.setActive(true);  // shown: placed where it stands, off to the copied destination
  run(1.f);
  EXPECT_GT(copy.transform().position().x, -77.f);
  EXPECT_NEAR(copy.transform().position().z, 50.f, 5.f);
}

TEST_F(NavFixture, CrowdGrowsPastItsCapacity) {
  load([](engine::Scene& s) {
    test::addLake(s, test::squareLake(100.f));
    s.system<engine::NavWorld>().settings.crowdCapacity = 2;
    for (int i = 0; i < 5; ++i)
      test::addAgent(s, {-80.f, 0.f, -40.f + 20.f * static_cast<float>(i)}, test::numbered("a", i))
          .setDestination({80.f, 0.f, 0.f});
  });
  run(1.f);
  // One more added while the scene runs, after the crowd has grown once already.
  test::addAgent(scene(), {-80.f, 0.f, 60.f}, "a5").setDestination({80.f, 0.f, 0.f});
  run(2.f);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(agent(test::numbered("a", i)).transform().position().x, -75.f);
  }
}

// Two agents of radius 1 whose straight lines meet, head on or one catching the other up:
// steering round each other keeps them apart, and without it they touch (so the meeting
// really happens). An agent alone, avoiding or not, keeps its straight line.
TEST_F(NavFixture, AvoidingAgentsPassWithoutTouchingAndAloneKeepTheirLine) {
  struct Case {
    const char* name;
    Vec3 fromA, fromB, toA, toB;
    float speedA, speedB;
  };
  const Case cases[] = {
      {"head on",
       {-60.f, 0.f, 0.3f},
       {60.f, 0.f, 0.f},
       {70.f, 0.f, 0.3f},
       {-70.f, 0.f, 0.f},
       12.f,
       12.f},
      {"catching up",
       {-70.f, 0.f, 0.3f},
       {-50.f, 0.f, 0.f},
       {70.f, 0.f, 0.3f},
       {70.f, 0.f, 0.f},
       20.f,
       8.f},
  };
  for (const Case& c : cases) {
    for (const NavAgent::Avoidance avoidance :
         {NavAgent::Avoidance::None, NavAgent::Avoidance::Low}) {
      SCOPED_TRACE(std::string(c.name) +
                   (avoidance == NavAgent::Avoidance::None ? ", none" : ", low"));
      load([&](engine::Scene& s) {
        test::addLake(s, test::squareLake(100.f));
        for (const bool first : {true, false}) {
          NavAgent& a = test::addAgent(s, first ? c.fromA : c.fromB, first ? "a" : "b");
          a.speed = first ? c.speedA : c.speedB;
          a.acceleration = 30.f;
          a.angularSpeed = 360.f;
          a.autoBraking = false;
          a.avoidance = avoidance;
          a.setDestination(first ? c.toA : c.toB);
        }
        // Far off on its own line, with nobody near it.
        NavAgent& alone = test::addAgent(s, {-70.f, 0.f, 60.f}, "alone");
        alone.speed = 15.f;
        alone.acceleration = 30.f;
        alone.avoidance = avoidance;
        alone.setDestination({70.f, 0.f, 60.f});
      });
      float closest = 1e9f, strayed = 0.f;
      runUntil(
          [&] {
            closest = std::min(closest, flatDistance(agent("a").transform().position(),
                                                     agent("b").transform().position()));
            strayed = std::max(strayed, std::abs(agent("alone").transform().position().z - 60.f));
            return agent("a").transform().position().x > 60.f;
          },
          15.f);
      EXPECT_GT(agent("a").transform().position().x, 60.f);
      if (avoidance == NavAgent::Avoidance::None)
        EXPECT_LT(closest, 2.f);
      else
        EXPECT_GT(closest, 2.f);
      EXPECT_LT(strayed, 1e-3f);
    }
  }
}

}  // namespace
