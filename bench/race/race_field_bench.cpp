// How well the field rides: one-lap Quick Races with 11 opponents on every track, several
// seeds each, with the autopilot on the player's craft. For each race it prints how often
// the computer riders crashed (a touch of two riders or of the player), how many of them
// finished before the player and their mean finishing time, the player's time and how
// far the field got. A change to the riders' steering should leave these about as they
// were; the totals at the end make two builds easy to compare.
//
//   bench_race_field [--seeds N] [--difficulty Easy|Medium|Hard]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "bench/race/race_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/opponents/opponents_bike_ai.h"
#include "game/race/game_controller.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr long kMaxFrames = 60L * 60L * 15L;  // a quarter of an hour: something is wrong

struct Outcome {
  bool over = false;
  int crashes = 0;
  int finishers = 0;
  double finishTimes = 0.0;  // summed over the finishers
  double playerTime = 0.0;   // 0 when the player set none
  int fieldWaypoints = 0;    // waypoints covered by the whole field at the end
  double seconds = 0.0;      // of race, from the scene's start to the result panel
  double riding = 0.0;       // rider seconds under way: not down, not on the grid
};

bool raceOver() {
  const auto* race = game::GameController::instance.get();
  return race &&
         (race->phase() == game::RacePhase::kComplete || race->phase() == game::RacePhase::kFailed);
}

struct FieldBench : bench::RaceHarness {
  Outcome race(std::string_view scene, std::uint64_t seed, const std::string& difficulty) {
    game::set(*store, game::keys::ModeSel, game::mode::kQuickRace);
    game::set(*store, game::keys::Laps, 1);
    game::set(*store, game::keys::Opponents, 11);
    game::set(*store, game::keys::DifficultySel, difficulty);
    game::set(*store, game::keys::playerNamee, "Guest");
    engine.random().seed(seed);
    engine.loadSceneNow(std::string(scene));
    Outcome o;
    // A crash is the moment a rider goes down; polled every frame, as it lasts 1.6 s.
    std::unordered_map<const game::OpponentsBikeAI*, bool> down;
    for (long f = 0; f < kMaxFrames && !raceOver(); ++f) {
      engine.frame(kFrame);
      for (const game::OpponentsBikeAI* ai :
           engine.scene()->findObjectsOfType<game::OpponentsBikeAI>()) {
        bool& was = down[ai];
        if (ai->isDeath && !was) ++o.crashes;
        was = ai->isDeath;
        if (!ai->isDeath && ai->currSpeed > 0.f && !ai->isPlayerCopy()) o.riding += kFrame;
      }
    }
    o.over = raceOver();
    o.seconds = engine.time().timeSinceSceneLoaded();
    const std::string mode(game::mode::kQuickRace);
    for (const game::OpponentsBikeAI* ai :
         engine.scene()->findObjectsOfType<game::OpponentsBikeAI>()) {
      if (ai->isPlayerCopy()) continue;
      o.fieldWaypoints += ai->wps_covered;
      const auto key = game::recordKey(ai->gameObject().name(), mode, scene);
      if (!store->hasKey(key.name)) continue;
      ++o.finishers;
      o.finishTimes += game::get(*store, key);
    }
    const auto player = game::recordKey("Guest", mode, scene);
    if (store->hasKey(player.name)) o.playerTime = game::get(*store, player);
    return o;
  }
};

}  // namespace

int main(int argc, char** argv) {
  int seeds = 5;
  std::string difficulty(game::difficulty::kEasy);
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--seeds")) seeds = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--difficulty")) difficulty = argv[i + 1];
  }
  int crashes = 0, finishers = 0, waypoints = 0, unfinished = 0;
  double finishTimes = 0.0, playerTimes = 0.0, seconds = 0.0, riding = 0.0;
  for (const game::Track& track : game::track::kAll) {
    const auto scene = game::sceneForTrack(track.name);
    if (!scene) continue;
    for (int seed = 1; seed <= seeds; ++seed) {
      // A new harness a race, so no record of the last race passes for this one's.
      const auto bench = std::make_unique<FieldBench>();
      const Outcome o = bench->race(*scene, static_cast<std::uint64_t>(seed), difficulty);
      std::printf(
          "%-10s seed %d: %s, %2d crashes, %2d finishers (mean %.2f s), player %.2f s, field "
          "%d waypoints\n",
          std::string(*scene).c_str(), seed, o.over ? "over" : "NOT OVER", o.crashes, o.finishers,
          o.finishers ? o.finishTimes / o.finishers : 0.0, o.playerTime, o.fieldWaypoints);
      crashes += o.crashes;
      finishers += o.finishers;
      finishTimes += o.finishTimes;
      playerTimes += o.playerTime;
      waypoints += o.fieldWaypoints;
      seconds += o.seconds;
      riding += o.riding;
      unfinished += o.over ? 0 : 1;
    }
  }
  // Per minute of race, so that a race the player took long over weighs no more.
  const double minutes = std::max(seconds / 60.0, 1e-9);
  std::printf(
      "all: %d crashes (%.2f a minute), %d finishers (mean %.2f s), player's times %.2f s in "
      "all, field %d waypoints (%.2f a rider's minute under way), %.1f min of racing, %d "
      "races not over\n",
      crashes, crashes / minutes, finishers, finishers ? finishTimes / finishers : 0.0, playerTimes,
      waypoints, waypoints / std::max(riding / 60.0, 1e-9), minutes, unfinished);
  return unfinished ? 1 : 0;
}
