// Navigation cost: one fixed step of 12 agents racing round a ring-shaped 600 m lake,
// per step (median and 99th percentile, one thread), and the nav-mesh build of that lake.
// A race-sized world step (physics and 12 agents) should stay under 50 us.
//
//   bench_nav --benchmark_counters_tabular=true
//
// BM_RaceStep/<avoidance>: 0 none (the default), 1 low, 2 medium, 3 high.
// BM_BuildLake/<cell size in cm>.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_world.h"
#include "tests/engine/nav/lake_meshes.h"

namespace {

using engine::NavAgent;
using engine::Vec3;

constexpr float kIsland = 180.f, kBanks = 300.f;  // the lake is 600 m across
constexpr int kRacers = 12;
constexpr float kReach = 15.f;  // the next waypoint becomes the destination this close

struct Racer {
  NavAgent* agent;
  int next = 0;
  int reached = 0;
};

void loadLake(engine::Engine& engine, std::vector<Racer>* racers, NavAgent::Avoidance avoidance) {
  engine.scenes().add("lake", [=](engine::Scene& s) {
    s.createObject("lake").addComponent<engine::NavSurface>().mesh =
        test::ringLake(kIsland, kBanks, 96);
    if (!racers) return;
    for (int i = 0; i < kRacers; ++i) {
      // Four rows of three behind the first waypoint, 6 m apart.
      const float across = 230.f + 10.f * static_cast<float>(i % 3);
      const float back = glm::radians(-2.f - 1.5f * static_cast<float>(i / 3));
      auto& o = s.createObject("racer");
      o.transform().setPosition({across * std::sin(back), 0.f, across * std::cos(back)});
      NavAgent& a = o.addComponent<NavAgent>();
      a.speed = 40.f + static_cast<float>(i % 10);  // "Hard": 40 .. 49
      a.acceleration = 25.f;
      a.angularSpeed = 360.f;
      a.autoBraking = false;
      a.avoidance = avoidance;
      racers->push_back({&a});
    }
  });
  engine.loadSceneNow("lake");
}

// The game's waypoint step: switch to the next waypoint once within reach.
void steer(std::vector<Racer>& racers, const std::vector<Vec3>& waypoints) {
  for (Racer& r : racers) {
    const Vec3 p = r.agent->transform().position();
    const Vec3& w = waypoints[r.next];
    if (glm::length(engine::Vec2(p.x - w.x, p.z - w.z)) < kReach) {
      ++r.reached;
      r.next = (r.next + 1) % static_cast<int>(waypoints.size());
    }
    r.agent->setDestination(waypoints[r.next]);
  }
}

double percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

void BM_RaceStep(benchmark::State& state) {
  engine::Engine engine;
  std::vector<Racer> racers;
  loadLake(engine, &racers, static_cast<NavAgent::Avoidance>(state.range(0)));
  auto& world = engine.scene()->system<engine::NavWorld>();
  const auto waypoints = test::ringWaypoints(240.f, 24);
  constexpr float dt = engine::Time::kFixedStep;
  for (int i = 0; i < 100; ++i) {  // off the grid and up to speed
    steer(racers, waypoints);
    world.fixedStep(dt);
  }
  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    // The game's twelve setDestination calls belong to the step too.
    const auto start = std::chrono::steady_clock::now();
    steer(racers, waypoints);
    world.fixedStep(dt);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    micros.push_back(took.count() * 1e6);
  }
  int fewest = racers.front().reached;
  for (const Racer& r : racers) fewest = std::min(fewest, r.reached);
  state.counters["median_us"] = percentile(micros, 0.5);
  state.counters["p99_us"] = percentile(micros, 0.99);
  state.counters["laps_of_slowest"] = static_cast<double>(fewest) / 24.0;
}
// 20,000 steps are 400 s of racing: a dozen laps of 1.5 km.
BENCHMARK(BM_RaceStep)
    ->DenseRange(0, 3)
    ->Iterations(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_BuildLake(benchmark::State& state) {
  engine::Engine engine;
  loadLake(engine, nullptr, NavAgent::Avoidance::None);
  auto& world = engine.scene()->system<engine::NavWorld>();
  world.settings.cellSize = static_cast<float>(state.range(0)) / 100.f;
  for (auto _ : state) {
    if (!world.rebuild()) state.SkipWithError(world.buildError().c_str());
  }
  state.counters["polygons"] = world.polygonCount();
}
BENCHMARK(BM_BuildLake)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
