// A whole Test Ride on "GamePlay", headless on one core, ridden by the autopilot through
// the player's own controls: how many simulated seconds the race runs per wall second.
// The scene build is timed apart from the ride, first (cold caches) and again (warm).
//
// It also says how fast the craft got: its top speed against its limit, and how long it
// rode within 3 of the limit (does the longest straight let it reach top speed?).
//
//   bench_race_ride [--laps N] [--rides N] [--scene NAME] [--speed-level N] [--flat-water]
// (--speed-level stores "upgradeSpeed" and "upgradeWin" at N: a limit of 110 + 10 N)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench/race/race_fingerprint.h"
#include "bench/race/race_harness.h"
#include "content/scenes.h"
#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/host/recording_host.h"
#include "engine/host/url_opener.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_wheel.h"
#include "engine/store/save_store.h"
#include "game/autopilot/autopilot.h"
#include "game/craft/bike_control.h"
#include "game/facts/tags.h"
#include "game/host/call_android_util.h"
#include "game/race/game_controller.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace {

using bench::Clock;
using bench::secondsSince;
constexpr float kFrame = 1.f / 60.f;
constexpr long kMaxFrames = 60L * 60L * 30L;  // half an hour of race: something is wrong

struct Ride {
  double buildSeconds = 0.0;  // wall time of the scene load
  double rideSeconds = 0.0;   // wall time of the frames up to the complete panel
  double simulated = 0.0;     // scaled game seconds those frames ran
  long frames = 0;
  bool finished = false;
  std::string fingerprint;
  float topSpeed = 0.f, limit = 0.f;
  double atLimit = 0.0;  // game seconds within 3 of the limit
  // The ride's feel: the craft's height while it rides the water above speed 60 (after a
  // second on it, so a landing is no swell), and its flights (both wheels off).
  float lo = 1e9f, hi = -1e9f;
  int flights = 0;
  float longestAir = 0.f, highestAir = -1e9f;
};

bool bothWheelsOff(const game::BikeControl& bike) {
  for (const game::WheelComponent& w : bike.wheels)
    if (w.collider && w.collider->isGrounded()) return false;
  return true;
}

// Both wheels on the water (not a ramp or a bank).
bool onTheWater(const game::BikeControl& bike) {
  for (const game::WheelComponent& w : bike.wheels) {
    engine::WheelHit hit;
    if (!w.collider || !w.collider->getGroundHit(hit)) return false;
    if (!hit.collider || !hit.collider->gameObject().compareTag(game::tag::kWater)) return false;
  }
  return true;
}

// Follows one ride frame by frame for the figures above.
struct FeelTracker {
  float onWater = 0.f, airFrom = -1.f, top = -1e9f;
  void frame(const game::BikeControl& bike, float now, float dt, Ride& r) {
    const float y = bike.transform().position().y;
    if (bike.crash) {  // thrown off: the wheels are off, but that is no flight
      airFrom = -1.f;
      onWater = 0.f;
      return;
    }
    if (bothWheelsOff(bike)) {
      if (airFrom < 0.f) airFrom = now;
      top = std::max(top, y);
      onWater = 0.f;
      return;
    }
    if (airFrom >= 0.f) {
      const float air = now - airFrom;
      if (air > 0.3f) ++r.flights;  // a hop off a crest is no flight
      if (air > r.longestAir) {
        r.longestAir = air;
        r.highestAir = top;
      }
      airFrom = -1.f;
      top = -1e9f;
    }
    onWater = onTheWater(bike) ? onWater + dt : 0.f;
    if (onWater > 1.f && bike.speed > 60.f) {
      r.lo = std::min(r.lo, y);
      r.hi = std::max(r.hi, y);
    }
  }
};

// The race harness plus this benchmark's run.
struct Bench : bench::RaceHarness {
  Ride ride(int laps, const std::string& scene, int speedLevel) {
    game::set(*store, game::keys::upgradeSpeed, speedLevel);
    game::set(*store, game::keys::upgradeWin, speedLevel);
    game::set(*store, game::keys::ModeSel, game::mode::kTestRide);
    game::set(*store, game::keys::Laps, laps);
    game::set(*store, game::keys::playerNamee, "Guest");
    Ride r;
    auto start = Clock::now();
    engine.loadSceneNow(scene);
    r.buildSeconds = secondsSince(start);
    const double simStart = engine.time().timeSinceSceneLoaded();
    start = Clock::now();
    FeelTracker feel;
    for (; r.frames < kMaxFrames && !over(); ++r.frames) {
      engine.frame(kFrame);
      if (const auto* bike = game::BikeControl::instance.get()) {
        if (measureFeel_)
          feel.frame(*bike, float(engine.time().timeSinceSceneLoaded()), engine.time().deltaTime(),
                     r);
        r.topSpeed = std::max(r.topSpeed, bike->speed);
        r.limit = bike->bikeSetting.LimitForwardSpeed;
        if (bike->speed >= r.limit - 3.f) r.atLimit += engine.time().deltaTime();
      }
    }
    r.rideSeconds = secondsSince(start);
    r.simulated = engine.time().timeSinceSceneLoaded() - simStart;
    r.finished = over();
    r.fingerprint = bench::raceFingerprint();
    return r;
  }

  bool measureFeel_ = true;
  static bool over() {
    const auto* race = game::GameController::instance.get();
    return race && race->phase() == game::RacePhase::kComplete;
  }
};

}  // namespace

int main(int argc, char** argv) {
  int laps = 3, rides = 3;
  std::string scene = "GamePlay";
  int speedLevel = 0;
  // Options with a value take the next argument; --flat-water stands alone.
  for (int i = 1; i + 1 < argc; ++i) {
    if (!std::strcmp(argv[i], "--scene"))
      scene = argv[++i];
    else if (!std::strcmp(argv[i], "--speed-level"))
      speedLevel = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--laps"))
      laps = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--rides"))
      rides = std::atoi(argv[++i]);
  }
  Bench bench;
  bench.flatWaterIfAsked(argc, argv);
  double best = 0.0;
  for (int i = 0; i < rides; ++i) {
    const Ride r = bench.ride(laps, scene, speedLevel);
    const double ratio = r.rideSeconds > 0.0 ? r.simulated / r.rideSeconds : 0.0;
    std::printf(
        "ride %d: %d laps %s, build %.3f s, %ld frames, %.1f s simulated in %.3f s wall: %.0fx "
        "real time (%.1f us a frame)\n",
        i + 1, laps, r.finished ? "finished" : "NOT FINISHED", r.buildSeconds, r.frames,
        r.simulated, r.rideSeconds, ratio, 1e6 * r.rideSeconds / double(std::max(r.frames, 1L)));
    std::printf("  top speed %.1f of the limit %.0f, %.1f s within 3 of it\n", r.topSpeed, r.limit,
                r.atLimit);
    std::printf(
        "  on the water above 60: height %.2f..%.2f; %d flights, longest %.2f s up to %.2f\n", r.lo,
        r.hi, r.flights, r.longestAir, r.highestAir);
    std::printf("  end of ride: %s\n", r.fingerprint.c_str());
    if (!r.finished) return 1;
    best = std::max(best, ratio);
  }
  std::printf("best: %.0fx real time\n", best);
  return 0;
}
