// The classic kit's tracking over numbered sensors: laps over the finish line, the
// progress between sensors, who is ahead, and a computer car's place marker.
#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/classic/computer_car_script.h"
#include "game/classic/player_pos_gui.h"
#include "tests/game/classic/classic_fixture.h"

namespace classic_test {
namespace {

using game::Computer_Car_Script;

class SensorRanking : public ClassicFixture {
 protected:
  Computer_Car_Script& addCar(engine::Scene& s, float at) {
    engine::GameObject& car = s.createObject("Car");
    car.transform().setPosition(sensorAt(at));
    auto& script = car.addComponent<Computer_Car_Script>();
    script.numberofpositions = kLast;
    return script;
  }
  void moveTo(Computer_Car_Script& car, float at) {
    car.transform().setPosition(sensorAt(at));
    frames(2);
  }
};

TEST_F(SensorRanking, LapsCountForwardCrossingsAfterBackwardOnesAreMadeGood) {
  Computer_Car_Script* car = nullptr;
  load([&](engine::Scene& s) { car = &addCar(s, 8); });
  frames(2);
  EXPECT_EQ(car->positionobjectarray.size(), std::size_t(kLast + 1));
  moveTo(*car, 9);
  moveTo(*car, 0);
  EXPECT_EQ(car->currentlap, 2);
  moveTo(*car, 9);  // back over the line
  EXPECT_EQ(car->numbergoneback, 1);
  EXPECT_EQ(car->effectiveLaps(), 1);
  moveTo(*car, 0);  // forward again: the debt is paid, no lap
  EXPECT_EQ(car->currentlap, 2);
  EXPECT_EQ(car->numbergoneback, 0);
  moveTo(*car, 5);  // a jump that skips the line counts nothing
  EXPECT_EQ(car->currentlap, 2);
  EXPECT_EQ(car->lastposition, 0);
  EXPECT_EQ(car->positionn, 5);
}

TEST_F(SensorRanking, ProgressIsMeasuredFromThePreviousSensorToTheNext) {
  Computer_Car_Script* car = nullptr;
  load([&](engine::Scene& s) { car = &addCar(s, 3.2f); });
  frames(2);
  EXPECT_NEAR(car->positionpercenage, 60.f, 1e-3f);  // 12 m of the 20 from 2 to 4
  moveTo(*car, 9.f);  // at N the next is 0, at the far end of the row
  EXPECT_NEAR(car->positionpercenage, 10.f / 80.f * 100.f, 1e-3f);
  moveTo(*car, 0.f);  // at 0 the previous is N
  EXPECT_NEAR(car->positionpercenage, 90.f / 80.f * 100.f, 1e-3f);
}

TEST_F(SensorRanking, OnlyActiveSensorsOfTheNameJoinAfterTheListedOnes) {
  Computer_Car_Script* car = nullptr;
  engine::GameObject* listed = nullptr;
  load([&](engine::Scene& s) {
    listed = &s.createObject("Extra");
    s.createObject(game::kPositionSensorName).setActive(false);
    car = &addCar(s, 0);
    car->positionobjectarray.emplace_back(listed);
  });
  frames(1);
  ASSERT_EQ(car->positionobjectarray.size(), std::size_t(kLast + 2));
  EXPECT_EQ(car->positionobjectarray.front().get(), listed);
}

// Two sensors numbered 0 and 1 (N = 1): both neighbours of either are the other one,
// so there is no span to measure against; the figure must stay a number.
TEST_F(SensorRanking, NeighboursOnOneSpotLeaveTheProgressAsItWas) {
  Computer_Car_Script* car = nullptr;
  load(
      [&](engine::Scene& s) {
        car = &addCar(s, 0.3f);
        car->numberofpositions = 1;
      },
      2);
  frames(3);
  EXPECT_EQ(car->positionpercenage, 0.f);
}

TEST(SensorAhead, LapsThenSensorThenProgressDecide) {
  struct Case {
    int lap, back, sensor;
    float percent;
    bool ahead;  // of a racer on lap 2 at sensor 2, 50 %, none gone back
  };
  const Case cases[] = {
      {3, 0, 0, 0.f, true},   {3, 1, 1, 99.f, false},  // laps owed back count against
      {2, 0, 3, 0.f, true},   {2, 0, 1, 99.f, false},  // the sensor whatever the percentage
      {2, 0, 2, 50.1f, true}, {2, 0, 2, 50.f, false},  // a full tie puts neither ahead
  };
  game::SensorTracking other;
  other.currentlap = 2;
  other.positionn = 2;
  other.positionpercenage = 50.f;
  for (const Case& c : cases) {
    game::SensorTracking racer;
    racer.currentlap = c.lap;
    racer.numbergoneback = c.back;
    racer.positionn = c.sensor;
    racer.positionpercenage = c.percent;
    EXPECT_EQ(racer.isAheadOf(other), c.ahead) << c.lap << " " << c.sensor << " " << c.percent;
  }
}

class PlaceMarker : public SensorRanking {
 protected:
  void build(int materials) {
    load([this, materials](engine::Scene& s) {
      car = &addCar(s, 1);
      engine::GameObject& marker = s.createObject("Marker", &car->gameObject());
      auto mesh = std::make_shared<engine::Mesh>();
      renderer = &marker.addComponent<engine::MeshRenderer>(mesh, nullptr);
      car->objecttochangetexture = &marker;
      for (int i = 0; i < materials; ++i)
        car->positionTextures.push_back(std::make_shared<engine::Material>());
      for (float at : {5.f, 6.f, 7.f}) car->othercomputercars.emplace_back(&addCar(s, at));
      engine::GameObject& player = s.createObject("Player");
      player.transform().setPosition(sensorAt(8));
      auto& gui = player.addComponent<game::player_pos_gui>();
      gui.numberofpositions = kLast;
      car->playercar = &player;
    });
  }
  Computer_Car_Script* car = nullptr;
  engine::MeshRenderer* renderer = nullptr;
};

TEST_F(PlaceMarker, EveryoneAheadPutsTheCarFifthAndTheMarkerShowsIt) {
  build(5);
  frames(3);
  EXPECT_EQ(car->raceposition, 4);
  EXPECT_TRUE(renderer->enabled());
  EXPECT_EQ(renderer->material(), car->positionTextures[4]);
  moveTo(*car, 6.5f);  // past two cars, still behind the third and the player
  frames(1);
  EXPECT_EQ(car->raceposition, 2);
  EXPECT_EQ(renderer->material(), car->positionTextures[2]);
}

TEST_F(PlaceMarker, AHiddenMarkerStillLeavesThePlaceComputed) {
  build(5);
  car->textureEnabled = false;
  frames(3);
  EXPECT_FALSE(renderer->enabled());
  EXPECT_EQ(car->raceposition, 4);
}

TEST_F(PlaceMarker, APlaceWithoutItsMaterialKeepsTheLastOne) {
  build(3);
  frames(1);
  const auto shown = renderer->material();
  frames(2);
  ASSERT_EQ(car->raceposition, 4);
  EXPECT_EQ(renderer->material(), shown);
}

}  // namespace
}  // namespace classic_test
