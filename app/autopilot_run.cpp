/*
 * Steps the engine at a fixed 1/60 s until a race flow reports its end, the frame budget is spent,
 * a quit is requested or an error is logged, then prints one result line. The saved game must be
 * open and the scene loaded beforehand, since the record is read through both.
 */
#include "app/autopilot_run.h"

#include <cstdio>
#include <ostream>

#include "app/game_runtime.h"
#include "engine/core/scene.h"
#include "game/race/game_controller.h"
#include "game/second_race/second_race_flow.h"
#include "game/state/keys.h"

namespace app {
namespace {

constexpr float kFrame = 1.f / 60.f;

bool raceOver() {
  // A live second-race flow answers alone, and the controller is asked only without one. With
  // neither present the race counts as not over.
  if (const game::SecondRaceFlow* ride = game::SecondRaceFlow::instance.get())
    return ride->phase() == game::SecondRaceFlow::Phase::kFinished;
  const game::GameController* race = game::GameController::instance.get();
  return race &&
         (race->phase() == game::RacePhase::kComplete || race->phase() == game::RacePhase::kFailed);
}

}  // namespace

int runAutopilotRace(GameRuntime& runtime, long maxFrames, std::ostream& out, std::ostream& err) {
  engine::Engine& engine = runtime.engine();
  long frame = 0;
  for (; frame < maxFrames && !raceOver() && !engine.quitRequested() && !runtime.failed(); ++frame)
    engine.frame(kFrame);
  if (runtime.failed()) return 1;
  // Asks the flow again instead of comparing frame counts, so a race ending on the last permitted
  // frame still succeeds. A quit before the end also lands here.
  if (!raceOver()) {
    err << "spindrift: the autopilot's race did not end within " << frame << " frames\n";
    return 1;
  }
  // The classic rides keep no record: their line is the place the rider came home in.
  if (const game::SecondRaceFlow* ride = game::SecondRaceFlow::instance.get()) {
    out << "place " << ride->finishingPlace() << "\n";
    return 0;
  }
  const engine::SaveStore& store = *runtime.store();
  const auto key = game::recordKey(game::get(store, game::keys::playerNamee),
                                   game::get(store, game::keys::ModeSel), engine.scene()->name());
  if (!store.hasKey(key.name)) {
    out << "record " << key.name << " = none\n";
  } else {
    char value[32];
    std::snprintf(value, sizeof value, "%.2f", game::get(store, key));
    out << "record " << key.name << " = " << value << "\n";
  }
  return 0;
}

}  // namespace app
