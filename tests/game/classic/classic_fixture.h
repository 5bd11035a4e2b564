// A headless scene for the classic kit: sensors 0..N in a row along z, 10 m apart, and
// whatever the test adds. Racers are moved by hand; the closest sensor found in one frame
// is taken up in the next, so a move needs two frames to count.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/classic/position_sensor.h"
#include "game/classic/sensor_tracking.h"
#include "tests/game/game_texts_given.h"

namespace classic_test {

class ClassicFixture : public ::testing::Test {
 protected:
  static constexpr float kSpacing = 10.f;
  static constexpr int kLast = 9;  // N

  ClassicFixture() { engine.time().setTimeScale(1.f); }

  void load(std::function<void(engine::Scene&)> build, int sensors = kLast + 1) {
    // A fresh name each time, so one test may build several scenes in turn.
    const std::string name = "Classic " + std::to_string(++loads_);
    engine.scenes().add(name, [build, sensors](engine::Scene& s) {
      for (int k = 0; k < sensors; ++k) {
        engine::GameObject& sensor = s.createObject(game::kPositionSensorName);
        sensor.transform().setPosition(sensorAt(k));
        sensor.addComponent<game::position_sensor>().positionnumber = k;
      }
      build(s);
    });
    ASSERT_TRUE(engine.loadSceneNow(name));
  }

  static engine::Vec3 sensorAt(float k) { return {0.f, 0.f, kSpacing * k}; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.f / 60.f);
  }

  engine::Engine engine;
  GameTextsGiven gameTexts{engine};

 private:
  int loads_ = 0;
};

}  // namespace classic_test
