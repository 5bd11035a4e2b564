// One fixed step of a race-sized world, everything the simulation does per step at once:
// 12 crafts on two physics wheels each on a static track mesh of 50,000 triangles, and 12
// navigation agents racing round a 600 m ring lake on its nav mesh. Median and 99th
// percentile of single steps, one thread. The whole step should stay under 50 us, so
// that a race simulates at more than 300 times real time.
//
//   bench_world --benchmark_counters_tabular=true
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
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "tests/engine/nav/lake_meshes.h"
#include "tests/engine/physics/craft_rig.h"

namespace {

using engine::Vec3;

constexpr int kRiders = 12;
constexpr float kCraftSpeed = 20.f;  // metres per second
constexpr float kReach = 15.f;       // an agent heads for the next waypoint this close

// 45,000 triangles of gently rolling water and 5,000 of banks.
std::shared_ptr<engine::MeshData> trackMesh() {
  auto mesh = std::make_shared<engine::MeshData>();
  auto grid = [&](Vec3 lo, Vec3 hi, int nx, int nz, auto height) {
    const auto base = static_cast<std::uint32_t>(mesh->positions.size());
    for (int j = 0; j <= nz; ++j)
      for (int i = 0; i <= nx; ++i) {
        const float x = lo.x + (hi.x - lo.x) * float(i) / float(nx);
        const float z = lo.z + (hi.z - lo.z) * float(j) / float(nz);
        mesh->positions.push_back({x, height(x, z), z});
      }
    const auto row = static_cast<std::uint32_t>(nx + 1);
    for (int j = 0; j < nz; ++j)
      for (int i = 0; i < nx; ++i) {
        const std::uint32_t a = base + std::uint32_t(j) * row + std::uint32_t(i);
        mesh->indices.insert(mesh->indices.end(), {a, a + row, a + 1, a + 1, a + row, a + row + 1});
      }
  };
  grid({-300.f, 0.f, -300.f}, {300.f, 0.f, 300.f}, 150, 150,
       [](float x, float z) { return 0.05f * std::sin(x * 0.3f) * std::cos(z * 0.2f); });
  for (float side : {-1.f, 1.f})
    grid({side > 0 ? 300.f : -330.f, 0.f, -300.f}, {side > 0 ? 330.f : -300.f, 0.f, 300.f}, 25, 50,
         [side](float x, float) { return (side * x - 300.f) * 0.5f; });
  return mesh;
}

struct Agent {
  engine::NavAgent* agent;
  int next = 0;
};

struct World {
  engine::Engine engine;
  std::vector<test::Craft> crafts;
  std::vector<Agent> agents;
  std::vector<Vec3> waypoints = test::ringWaypoints(240.f, 24);

  World() {
    engine.scenes().add("race", [this](engine::Scene& s) {
      s.createObject("Track").addComponent<engine::MeshCollider>().setMesh(trackMesh());
      s.createObject("Lake").addComponent<engine::NavSurface>().mesh =
          test::ringLake(180.f, 300.f, 96);
      for (int i = 0; i < kRiders; ++i) {
        const float phi = glm::two_pi<float>() * float(i) / float(kRiders);
        const float r = laneRadius(i);
        crafts.push_back(test::makeCraft(s, "Craft" + std::to_string(i),
                                         {r * std::sin(phi), 0.6f, r * std::cos(phi)},
                                         glm::degrees(phi) + 90.f));
        auto& o = s.createObject("Opponent" + std::to_string(i));
        const float back = glm::radians(-2.f - 1.5f * float(i / 3));
        const float across = 230.f + 10.f * float(i % 3);
        o.transform().setPosition({across * std::sin(back), 0.f, across * std::cos(back)});
        auto& a = o.addComponent<engine::NavAgent>();
        a.speed = 40.f + float(i % 10);
        a.acceleration = 25.f;
        a.angularSpeed = 360.f;
        a.autoBraking = false;
        agents.push_back({&a});
      }
    });
    engine.loadSceneNow("race");
    for (int i = 0; i < 150; ++i) {  // settled and under way
      drive();
      engine.frame(engine::Time::kFixedStep);
    }
  }

  static float laneRadius(int i) { return 60.f + 10.f * float(i); }

  // What the craft and opponent components do in their own fixed steps.
  void drive() {
    for (size_t i = 0; i < crafts.size(); ++i) {
      test::Craft& c = crafts[i];
      const Vec3 at = c.root->transform().position();
      const float phi = std::atan2(at.x, at.z) + 0.2f;
      const float r = laneRadius(int(i));
      const Vec3 ahead{r * std::sin(phi), at.y, r * std::cos(phi)};
      const float steer =
          engine::signedAngle(c.root->transform().forward(), ahead - at, engine::kUp);
      c.front->setSteerAngle(std::clamp(steer, -15.f, 15.f));
      c.back->setMotorTorque(glm::length(c.body->velocity()) < kCraftSpeed ? 3000.f : 0.f);
    }
    for (Agent& a : agents) {
      const Vec3 at = a.agent->transform().position();
      if (glm::length(waypoints[size_t(a.next)] - at) < kReach)
        a.next = (a.next + 1) % int(waypoints.size());
      a.agent->setDestination(waypoints[size_t(a.next)]);
    }
  }
};

void BM_WorldStep(benchmark::State& state) {
  World world;
  engine::Scene& scene = *world.engine.scene();
  std::vector<double> micros;
  micros.reserve(size_t(state.max_iterations));
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.drive();
    scene.fixedStep();  // every component's fixed step, then navigation, then physics
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    micros.push_back(us);
    state.SetIterationTime(us * 1e-6);
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["times_real_time"] = 20000.0 / micros[micros.size() / 2];
}
BENCHMARK(BM_WorldStep)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
