// A whole Test Ride on "GamePlay", ridden by the autopilot through the player's own
// controls: the lap stores the record under player + mode + scene and the ride ends on
// the complete panel.
#include "engine/core/log.h"
#include "game/autopilot/autopilot.h"
#include "game/craft/bike_control.h"
#include "game/race/game_controller.h"
#include "game/state/vocabulary.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

class AutopilotRide : public ScenarioFixture {};

TEST_F(AutopilotRide, ATestRideLapStoresTheRecordAndEndsOnTheCompletePanel) {
  game::Autopilot autopilot(input, game::Autopilot::Controls::kTouch);
  engine.onFrameBegin([&](engine::Engine& e) {
    if (const auto* bike = game::BikeControl::instance.get())
      autopilot.setControls(bike->controlMode == game::ControlMode::simple
                                ? game::Autopilot::Controls::kKeys
                                : game::Autopilot::Controls::kTouch);
    if (e.scene()) autopilot.drive(*e.scene());
  });
  startRace("GamePlay", game::mode::kTestRide, 1);
  auto over = [] {
    const auto* race = game::GameController::instance.get();
    return race && race->phase() == game::RacePhase::kComplete;
  };
  for (int frame = 0; frame < 60 * 180 && !over(); ++frame) engine.frame(kFrame);
  ASSERT_TRUE(over()) << "the autopilot did not finish the lap in three minutes";

  const auto* race = game::GameController::instance.get();
  EXPECT_FLOAT_EQ(game::get(*store, game::recordKey("Guest", "Test Ride", "GamePlay")), 20.f);
  EXPECT_TRUE(race->compPanel->activeSelf());
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.f);
  EXPECT_EQ(host.countCalls("chaping"), 1);
  EXPECT_TRUE(engine.log().contains("cg"));
}

}  // namespace
}  // namespace scenario
