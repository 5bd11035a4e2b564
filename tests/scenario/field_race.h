// Race scenes with the computer riders, ridden by the autopilot: the set-up a tester's
// command line stores, a seeded field, and runs until the race flow reaches a phase.
#pragma once

#include <string_view>

#include "game/autopilot/autopilot.h"
#include "game/craft/bike_control.h"
#include "game/race/game_controller.h"
#include "game/tracking/pos_calculator.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {

class FieldRace : public ScenarioFixture {
 protected:
  struct Setup {
    std::string_view scene = "GamePlay";
    std::string_view mode = "Quick Race";
    int laps = 1;
    int opponents = 3;
    std::string_view difficulty = "Medium";
    std::uint64_t seed = 1;
    float pace = 1.f;  // the autopilot's speed, 1 as usual
  };

  FieldRace() {
    engine.onFrameBegin([this](engine::Engine& e) {
      if (const auto* bike = game::BikeControl::instance.get())
        autopilot.setControls(bike->controlMode == game::ControlMode::simple
                                  ? game::Autopilot::Controls::kKeys
                                  : game::Autopilot::Controls::kTouch);
      if (e.scene() && autopilotOn) autopilot.drive(*e.scene());
    });
  }

  void startField(const Setup& s) {
    engine.random().seed(s.seed);
    autopilot.setPace(s.pace);
    game::set(*store, game::keys::Opponents, s.opponents);
    game::set(*store, game::keys::DifficultySel, s.difficulty);
    startRace(s.scene, s.mode, s.laps);
  }

  static game::GameController* race() { return game::GameController::instance.get(); }
  static game::PosCalculator* positions() { return game::PosCalculator::instance.get(); }
  static game::RacePhase phase() { return race() ? race()->phase() : game::RacePhase::kWaiting; }

  // Frames until the race flow is in `wanted` (or past the budget of race seconds).
  bool runUntil(game::RacePhase wanted, float seconds = 400.f) {
    for (int frame = 0; frame < int(seconds / kFrame); ++frame) {
      if (phase() == wanted) return true;
      engine.frame(kFrame);
    }
    return phase() == wanted;
  }
  bool runUntilOver(float seconds = 400.f) {
    for (int frame = 0; frame < int(seconds / kFrame); ++frame) {
      if (phase() == game::RacePhase::kComplete || phase() == game::RacePhase::kFailed) return true;
      engine.frame(kFrame);
    }
    return false;
  }

  game::Autopilot autopilot{input, game::Autopilot::Controls::kTouch};
  bool autopilotOn = true;  // off: the test drives the craft itself
};

}  // namespace scenario
