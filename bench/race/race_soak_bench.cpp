// A soak of whole headless races, as a tester's command line runs them: every mode on
// every track, fields and difficulties varied, seeds from a counter, each race in a fresh
// saved game and cut off after a limit of simulated time. It prints how many races did
// not end and the command line of each, so any of them replays in the app.
//
//   bench_race_soak [--races N] [--limit SECONDS] [--first N] [--verbose]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/race/race_harness.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/store/save_store.h"
#include "game/craft/bike_control.h"
#include "game/facts/tracks.h"
#include "game/flow/race_setup.h"
#include "game/race/game_controller.h"
#include "game/state/vocabulary.h"

namespace {

using bench::Clock;
using bench::secondsSince;
constexpr float kFrame = 1.f / 60.f;

struct Race {
  game::flow::RaceSetup setup;
  std::uint64_t seed = 0;
};

// Races the autopilot once could not finish: the craft stuck above the water line.
std::vector<Race> knownRaces() {
  return {
      {{"Quick Race", 1, 2, "Easy", "Four"}, 2387924667ull},
      {{"ChampionShip", 1, 10, "Hard", "Four"}, 1031611566ull},
  };
}

// Race `i` of the counter: the mode turns fastest, then the track, so any five in a row
// cover every mode and any twenty-five every pair.
Race countedRace(int i) {
  static const char* const kModes[] = {"Quick Race", "Time Attack", "ChampionShip", "KnockOut",
                                       "Test Ride"};
  static const char* const kDifficulties[] = {"Easy", "Medium", "Hard"};
  Race r;
  r.setup.mode = kModes[i % 5];
  r.setup.track = std::string(game::track::kAll[std::size_t((i / 5) % 5)].name);
  r.setup.laps = 1 + (i / 25) % 2;
  r.setup.opponents = r.setup.mode == "Test Ride" && i % 2 ? 0 : 1 + (i * 7) % 11;
  r.setup.difficulty = kDifficulties[(i / 3) % 3];
  r.seed = std::uint64_t(i) + 1;
  return r;
}

std::string commandLine(const Race& r) {
  return "--mode \"" + r.setup.mode + "\" --track " + r.setup.track + " --laps " +
         std::to_string(*r.setup.laps) + " --opponents " + std::to_string(*r.setup.opponents) +
         " --difficulty " + r.setup.difficulty + " --seed " + std::to_string(r.seed);
}

bool over() {
  const auto* race = game::GameController::instance.get();
  return race &&
         (race->phase() == game::RacePhase::kComplete || race->phase() == game::RacePhase::kFailed);
}

struct Result {
  bool ended = false;
  double simulated = 0.0;
  engine::Vec3 craft{0.f};
};

// One race as `spindrift --headless ... --autopilot` runs it, in a saved game of its own.
Result run(const Race& race, float limit) {
  bench::RaceHarness h;
  game::flow::storeRaceSetup(race.setup, *h.store);
  h.engine.random().seed(race.seed);
  const auto scene = game::sceneForTrack(race.setup.track);
  h.engine.loadSceneNow(std::string(*scene));
  Result r;
  const double start = h.engine.time().timeSinceSceneLoaded();
  while (!over() && h.engine.time().timeSinceSceneLoaded() - start < limit) h.engine.frame(kFrame);
  r.ended = over();
  r.simulated = h.engine.time().timeSinceSceneLoaded() - start;
  if (const auto* bike = game::BikeControl::instance.get()) r.craft = bike->transform().position();
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  int races = 500, first = 0;
  float limit = 900.f;  // simulated seconds; the longest race here takes about a third
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--verbose")) verbose = true;
    if (i + 1 >= argc) continue;
    if (!std::strcmp(argv[i], "--races")) races = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--limit")) limit = float(std::atof(argv[i + 1]));
    if (!std::strcmp(argv[i], "--first")) first = std::atoi(argv[i + 1]);
  }
  std::vector<Race> list = knownRaces();
  for (int i = first; int(list.size()) < races; ++i) list.push_back(countedRace(i));
  list.resize(std::size_t(std::max(races, 0)));

  const auto wall = Clock::now();
  double simulated = 0.0;
  std::vector<std::string> stuck;
  for (const Race& race : list) {
    const Result r = run(race, limit);
    simulated += r.simulated;
    char where[96];
    std::snprintf(where, sizeof where, " (%.0f s, craft at %.1f %.1f %.1f)", r.simulated, r.craft.x,
                  r.craft.y, r.craft.z);
    if (!r.ended) stuck.push_back(commandLine(race) + where);
    if (verbose)
      std::printf("%s %s%s\n", r.ended ? "ended" : "NOT ENDED", commandLine(race).c_str(), where);
  }
  std::printf(
      "soak: %zu races, %zu did not end within %.0f simulated s; %.0f s simulated in %.1f s wall\n",
      list.size(), stuck.size(), double(limit), simulated, secondsSince(wall));
  for (const std::string& s : stuck) std::printf("  did not end: %s\n", s.c_str());
  return stuck.empty() ? 0 : 1;
}
