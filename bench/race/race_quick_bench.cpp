// A whole "Quick Race" headless on one core: the player's craft ridden by the autopilot
// against the field on the longest track, from the start list to the result panel. It
// prints the simulated race seconds per wall second twice: counted from the process's
// start (the first scene build, the loader and all, as a player's first race waits for
// them) and counted over the race's frames alone; then the peak memory of the process,
// and the cost of a fixed stretch of race with 0, 3, 6 and 11 opponents, which should
// grow in a straight line with the field.
//
//   bench_race_quick [--laps N] [--opponents N] [--seed N] [--scene NAME] [--stretch S]
//                    [--flat-water]
// The track's meshes, nav mesh and hulls come from the user's cache folder as they do for
// a player; for the very first race on a machine, give it an empty one:
//   XDG_CACHE_HOME=$(mktemp -d) bench_race_quick
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/launch_trace.h"
#include "bench/race/race_fingerprint.h"
#include "bench/race/race_harness.h"
#include "content/scenes.h"
#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/host/recording_host.h"
#include "engine/host/url_opener.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"
#include "game/autopilot/autopilot.h"
#include "game/craft/bike_control.h"
#include "game/host/call_android_util.h"
#include "game/race/game_controller.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace {

using bench::Clock;
using bench::secondsSince;
constexpr float kFrame = 1.f / 60.f;
constexpr long kMaxFrames = 60L * 60L * 30L;  // half an hour of race: something is wrong

double peakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct Run {
  double buildSeconds = 0.0;
  double wallSeconds = 0.0;
  double simulated = 0.0;  // scaled game seconds
  long frames = 0;
  bool over = false;
  std::string fingerprint;
};

struct Options {
  int laps = 3;
  int opponents = 11;
  // A seed whose race the autopilot rides to the end: on some, a crash leaves the craft
  // stranded (see the notes).
  std::uint64_t seed = 8;
  std::string scene = "GamePlay 4";
  float stretch = 60.f;  // race seconds per field size in the comparison
};

// The race harness plus this benchmark's run.
struct Bench : bench::RaceHarness {
  // Frames until the result panel, or until `seconds` of scaled race time have run.
  Run race(const Options& o, int opponents, float seconds) {
    game::set(*store, game::keys::ModeSel, game::mode::kQuickRace);
    game::set(*store, game::keys::Laps, o.laps);
    game::set(*store, game::keys::Opponents, opponents);
    game::set(*store, game::keys::DifficultySel, game::difficulty::kMedium);
    game::set(*store, game::keys::playerNamee, "Guest");
    engine.random().seed(o.seed);
    Run r;
    auto start = Clock::now();
    engine.loadSceneNow(o.scene);
    r.buildSeconds = secondsSince(start);
    const double simStart = engine.time().timeSinceSceneLoaded();
    start = Clock::now();
    for (; r.frames < kMaxFrames && !over(); ++r.frames) {
      if (engine.time().timeSinceSceneLoaded() - simStart >= seconds) break;
      engine.frame(kFrame);
    }
    r.wallSeconds = secondsSince(start);
    r.simulated = engine.time().timeSinceSceneLoaded() - simStart;
    r.over = over();
    r.fingerprint = bench::raceFingerprint();
    return r;
  }

  static bool over() {
    const auto* race = game::GameController::instance.get();
    return race && (race->phase() == game::RacePhase::kComplete ||
                    race->phase() == game::RacePhase::kFailed);
  }
};

Options parse(int argc, char** argv) {
  Options o;
  // Options with a value take the next argument; --flat-water stands alone.
  for (int i = 1; i + 1 < argc; ++i) {
    if (!std::strcmp(argv[i], "--laps"))
      o.laps = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--opponents"))
      o.opponents = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--seed"))
      o.seed = std::strtoull(argv[++i], nullptr, 10);
    else if (!std::strcmp(argv[i], "--scene"))
      o.scene = argv[++i];
    else if (!std::strcmp(argv[i], "--stretch"))
      o.stretch = float(std::atof(argv[++i]));
  }
  return o;
}

double usPerFrame(const Run& r) {
  return 1e6 * r.wallSeconds / double(std::max(r.frames, 1L));
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  Bench bench;
  bench.flatWaterIfAsked(argc, argv);
  const Run full = bench.race(o, o.opponents, 1e9f);
  const double sinceStart = app::secondsSinceProcessStart();
  std::printf("from process start: %.1f s simulated in %.3f s wall: %.0fx real time\n",
              full.simulated, sinceStart, full.simulated / std::max(sinceStart, 1e-9));
  std::printf(
      "quick race: %s, %d opponents, %d laps %s, build %.3f s, %ld frames, %.1f s simulated "
      "in %.3f s wall: %.0fx real time (%.1f us a frame)\n",
      o.scene.c_str(), o.opponents, o.laps, full.over ? "to the result panel" : "NOT OVER",
      full.buildSeconds, full.frames, full.simulated, full.wallSeconds,
      full.simulated / std::max(full.wallSeconds, 1e-9), usPerFrame(full));
  std::printf("peak memory: %.1f MiB\nend of race: %s\n", peakMiB(), full.fingerprint.c_str());

  // The same stretch of race (start list, countdown and the first seconds of riding) with
  // fields of every size, so the cost per opponent shows.
  double base = 0.0;
  for (int n : {0, 3, 6, 11}) {
    const Run r = bench.race(o, n, o.stretch);
    if (n == 0) base = usPerFrame(r);
    std::printf(
        "%2d opponents: %.1f s simulated in %.3f s wall, %.1f us a frame (+%.1f us, %.1f "
        "us per opponent)\n",
        n, r.simulated, r.wallSeconds, usPerFrame(r), usPerFrame(r) - base,
        n > 0 ? (usPerFrame(r) - base) / n : 0.0);
  }
  return full.over ? 0 : 1;
}
