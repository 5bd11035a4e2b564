// The second rider controller: acceleration and needle, coasting and driving on each
// ground, braking into reverse and its clips, tilt steering and the lean, the states.
#include <cmath>
#include <string>

#include "engine/core/smoothing.h"

#include "tests/game/second_rider/rider_fixture.h"

namespace second_rider_test {
namespace {

TEST_F(RiderFixture, AccelerationFallsToNothingAtTopSpeedAndTheNeedleFollows) {
  struct Case {
    float speed, acceleration;
    int shown;
  };
  // 2.5 and 3.5 round to 2 and 4: halves go to the even neighbour.
  const Case cases[] = {{30.f, 20.f, 45}, {70.f, 10.f, 105}, {100.f, 0.f, 150},
                        {40.f, 20.f, 60}, {2.5f, 20.f, 3},   {3.5f, 20.f, 5}};
  load("road", false);
  for (const Case& c : cases) {
    startAt(c.speed);
    run(kFrame);
    EXPECT_FLOAT_EQ(pm->acceleration, c.acceleration) << c.speed;
    EXPECT_EQ(pm->mytempSpeed, c.shown) << c.speed;
    EXPECT_NEAR(pm->needle->transform().localEulerAngles().z, 330.f - 1.5f * float(c.shown), 1e-2f);
  }
}

TEST_F(RiderFixture, CoastingLosesMoreOffTheRoadAndSpraysOnlyAtSpeed) {
  struct Case {
    const char* ground;
    float lossPerSecond;
  };
  for (const Case& c : {Case{"road", 2.f}, Case{"grass", 5.f}, Case{"stones", 10.f}}) {
    load(c.ground, false);
    startAt(30.f);
    run(1.f);
    EXPECT_NEAR(pm->current_speed, 30.f - c.lossPerSecond, 0.05f) << c.ground;
    EXPECT_EQ(pm->at_grass, std::string(c.ground) == "grass");
    EXPECT_EQ(pm->at_stones, std::string(c.ground) == "stones");
    EXPECT_EQ(ray->grass_particle->activeSelf(), std::string(c.ground) == "grass");
    EXPECT_EQ(ray->stone_particles->activeSelf(), std::string(c.ground) == "stones");
  }
  pm->current_speed = 4.f;  // on stones, too slow for spray
  run(kFrame);
  EXPECT_FALSE(ray->stone_particles->activeSelf());
}

TEST_F(RiderFixture, DrivingOnGrassHoldsTheCapAndTheCraftMovesAlongItsForward) {
  load("grass");
  pm->speed_up_enter();
  startAt(70.f);  // above the cap by more than 10: the speed bleeds off at 0.2 x break
  run(1.f);
  EXPECT_NEAR(pm->current_speed, 66.f, 0.05f);
  pm->current_speed = 45.f;  // between the cap and 10 above it: held
  run(0.5f);
  EXPECT_FLOAT_EQ(pm->current_speed, 45.f);
  const float z = pm->transform().position().z;
  EXPECT_GT(z, 0.5f * 45.f * 0.9f);  // and all the while it ran forward
  EXPECT_NEAR(pm->transform().position().x, groundX("grass"), 1e-2f);
}

TEST_F(RiderFixture, BrakingAtRestReversesWithItsClipsUntilTheAcceleratorIsPressed) {
  load();
  startAt(0.f);
  pm->callStep("apply_break");  // as the on-screen pedal reaches it
  EXPECT_TRUE(pm->breaklightImg->activeSelf());
  run(2.f);
  EXPECT_NEAR(pm->current_speed, -0.6f, 0.02f);
  EXPECT_TRUE(game::player_movement::once);
  run(3.2f);
  EXPECT_LE(pm->current_speed, -1.5f);
  EXPECT_GT(pm->current_speed, -1.51f);
  EXPECT_FALSE(anim->isPlaying("back_walk"));
  EXPECT_TRUE(anim->isPlaying("back_walk2"));  // the turn-round ended; the walk goes on
  pm->callStep("release_break");
  pm->callStep("speed_up_enter");
  EXPECT_FALSE(pm->breaklightImg->activeSelf());
  EXPECT_TRUE(pm->AcclightImg->activeSelf());
  EXPECT_FALSE(anim->isPlaying("back_walk2"));
  EXPECT_TRUE(anim->isPlaying("slow_run"));
  EXPECT_FALSE(pm->isScheduled("backCamSwitch"));
}

TEST_F(RiderFixture, AboveSeventyFiveTheBoostClipsRunAndAtRestTheRiderStands) {
  load("road", false);
  startAt(80.f);
  run(kFrame);
  EXPECT_TRUE(pm->boosted_flag);
  EXPECT_TRUE(anim->isPlaying("boost_enter"));
  run(0.6f);  // past the entry clip's length
  EXPECT_TRUE(anim->isPlaying("boost"));
  pm->current_speed = 60.f;
  run(kFrame);
  EXPECT_FALSE(pm->boosted_flag);
  EXPECT_TRUE(anim->isPlaying("boost_exit"));
  run(0.6f);
  EXPECT_TRUE(anim->isPlaying("slow_run"));
  pm->current_speed = 0.1f;
  run(kFrame);
  EXPECT_TRUE(pm->standing_flag);
  EXPECT_TRUE(anim->isPlaying("stop_run"));
}

TEST_F(RiderFixture, ATiltInsideTheDeadZoneStraightensWhileAFirmOneTurnsAndLeans) {
  load("road", false);
  input.setAcceleration({0.3f, 0.f, 0.f});
  startAt(30.f);
  run(1.f);
  const float heading = pm->transform().eulerAngles().y;
  EXPECT_GT(heading, 10.f);  // about (80 - 20) x 0.3 x 1.75 per second
  EXPECT_LT(heading, 40.f);
  EXPECT_GT(lean(), 300.f);  // leaning right, toward 360 - 50 x 0.9
  input.setAcceleration({0.05f, 0.f, 0.f});
  run(3.f);
  EXPECT_NEAR(pm->transform().eulerAngles().y, heading, 1e-3f);
  EXPECT_TRUE(lean() < 1.f || lean() > 359.f);
}

// The steer keys tilt a craft on a device with no tilt, the stronger tilt winning (the
// stick's over a key's that has barely begun to glide); a phone's own tilt alone steers.
TEST_F(RiderFixture, TheSteerKeysTiltOnlyWhereTheDeviceHasNoTilt) {
  struct Case {
    bool hasTilt;
    float deviceTilt;
    const char* key;
    int turns;  // -1 left, 0 straight, 1 right
  };
  const Case cases[] = {{false, 0.f, "q", -1}, {false, 0.f, "e", 1}, {false, 0.6f, "q", 1},
                        {true, 0.f, "q", 0},   {true, 0.3f, "q", 1}, {false, 0.f, "x", 0}};
  for (const Case& c : cases) {
    load("road", false);
    pm->steerLeftKeys = {"q"};
    pm->steerRightKeys = {"e"};
    input.setHasTilt(c.hasTilt);
    input.setAcceleration({c.deviceTilt, 0.f, 0.f});
    input.pressKey(c.key);
    startAt(30.f);
    run(0.1f);  // the key's tilt has glided to 0.3: a firm tilt of 0.6 is stronger
    const float heading = engine::deltaAngle(0.f, pm->transform().eulerAngles().y);
    input.releaseKey(c.key);
    run(kFrame);
    SCOPED_TRACE(std::string(c.key) + (c.hasTilt ? " on a phone" : " on a desktop"));
    EXPECT_EQ(heading > 0.1f ? 1 : heading < -0.1f ? -1 : 0, c.turns) << heading;
  }
  input.setHasTilt(false);
}

TEST_F(RiderFixture, TheAxisTurnsBothWaysAndLeansIntoTheTurn) {
  for (float a : {1.f, -1.f}) {
    load("road", false);
    pm->use_axis_input = true;
    input.setAxisImmediate("Horizontal", a);
    startAt(30.f);
    run(1.f);
    const float heading = pm->transform().eulerAngles().y;
    const float turned = heading > 180.f ? heading - 360.f : heading;
    EXPECT_NEAR(turned, a * 60.f * 0.5f * 1.75f, 1.f) << a;  // (80 - 20) x 0.5 x 1.75 a second
    const float leaned = lean() > 180.f ? lean() - 360.f : lean();
    EXPECT_LT(leaned * a, -10.f) << a;  // right is toward 360, left toward the bend
  }
}

TEST_F(RiderFixture, DeathStopsTheCraftForGoodAndTheRailsHoldItBack) {
  load("road", false);
  startAt(30.f);
  pm->colliding_with_safety_guard();
  pm->speed_up_enter();
  run(2.f);
  EXPECT_LT(pm->current_speed, 9.5f);  // no faster than the crawl against the rails
  pm->no_more_colliding_with_safety_guard();
  EXPECT_EQ(pm->current_state, game::player_movement::alive);
  pm->death_happned();
  run(1.f);
  EXPECT_FLOAT_EQ(pm->current_speed, 0.f);
  EXPECT_TRUE(pm->is_player_dead());
  pm->no_more_colliding_with_safety_guard();
  EXPECT_TRUE(pm->is_player_dead());
}

}  // namespace
}  // namespace second_rider_test
