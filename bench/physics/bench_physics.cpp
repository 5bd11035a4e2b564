// One physics step of a race-sized world: twelve crafts on two physics wheels each,
// driving circles on a static track mesh of 50,000 triangles (a gently rolling water
// plane and two banks). Reports the median and 99th percentile of single steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/mesh_data.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "tests/engine/physics/craft_rig.h"

namespace {

using engine::Vec3;

// A grid of quads over x and z from `lo` to `hi`, heights from `height(x, z)`.
template <class Height>
void addGrid(engine::MeshData& mesh, Vec3 lo, Vec3 hi, int cellsX, int cellsZ, Height height) {
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  for (int j = 0; j <= cellsZ; ++j)
    for (int i = 0; i <= cellsX; ++i) {
      const float x = lo.x + (hi.x - lo.x) * static_cast<float>(i) / static_cast<float>(cellsX);
      const float z = lo.z + (hi.z - lo.z) * static_cast<float>(j) / static_cast<float>(cellsZ);
      mesh.positions.push_back({x, height(x, z), z});
    }
  const auto row = static_cast<std::uint32_t>(cellsX + 1);
  for (int j = 0; j < cellsZ; ++j)
    for (int i = 0; i < cellsX; ++i) {
      const std::uint32_t a =
          base + static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
      mesh.indices.insert(mesh.indices.end(), {a, a + row, a + 1, a + 1, a + row, a + row + 1});
    }
}

std::shared_ptr<engine::MeshData> trackMesh() {
  auto mesh = std::make_shared<engine::MeshData>();
  // Water: 150 x 150 quads = 45,000 triangles.
  addGrid(*mesh, {-200.f, 0.f, -200.f}, {200.f, 0.f, 200.f}, 150, 150,
          [](float x, float z) { return 0.05f * std::sin(x * 0.3f) * std::cos(z * 0.2f); });
  // Banks rising along both sides: 2 x 50 x 25 quads = 5,000 triangles.
  for (float side : {-1.f, 1.f})
    addGrid(*mesh, {side > 0 ? 200.f : -230.f, 0.f, -200.f},
            {side > 0 ? 230.f : -200.f, 0.f, 200.f}, 25, 50,
            [side](float x, float) { return (side * x - 200.f) * 0.5f; });
  return mesh;
}

// Each craft keeps to its own lane, a circle round the middle of the water: the
// crafts race side by side without piling into each other.
constexpr float kRaceSpeed = 20.f;  // metres per second, 54 in the game's units
float laneRadius(size_t i) {
  return 60.f + 10.f * static_cast<float>(i);
}

struct Race {
  engine::Engine engine;
  std::vector<test::Craft> crafts;

  Race() {
    engine.scenes().add("race", [this](engine::Scene& s) {
      auto& track = s.createObject("Track");
      track.addComponent<engine::MeshCollider>().setMesh(trackMesh());
      for (int i = 0; i < 12; ++i) {  // spread round the course, facing along it
        const float phi = glm::two_pi<float>() * static_cast<float>(i) / 12.f;
        const float r = laneRadius(static_cast<size_t>(i));
        const Vec3 at{r * std::sin(phi), 0.6f, r * std::cos(phi)};
        crafts.push_back(
            test::makeCraft(s, "Craft" + std::to_string(i), at, glm::degrees(phi) + 90.f));
      }
    });
    engine.loadSceneNow("race");
    for (int i = 0; i < 150; ++i) {  // settled and under way
      drive();
      engine.frame(engine::Time::kFixedStep);
    }
  }

  // What the game's craft components would do before each step: hold a racing speed
  // and follow the lane clockwise.
  void drive() {
    for (size_t i = 0; i < crafts.size(); ++i) {
      test::Craft& c = crafts[i];
      const Vec3 at = c.root->transform().position();
      const float phi = std::atan2(at.x, at.z) + 0.2f;
      const float r = laneRadius(i);
      const Vec3 ahead{r * std::sin(phi), at.y, r * std::cos(phi)};
      const float steer =
          engine::signedAngle(c.root->transform().forward(), ahead - at, engine::kUp);
      c.front->setSteerAngle(std::clamp(steer, -15.f, 15.f));
      c.back->setMotorTorque(glm::length(c.body->velocity()) < kRaceSpeed ? 3000.f : 0.f);
    }
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  Race race;
  engine::PhysicsWorld& world = race.engine.scene()->system<engine::PhysicsWorld>();
  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    race.drive();
    const auto start = std::chrono::steady_clock::now();
    world.fixedStep(engine::Time::kFixedStep);
    const auto end = std::chrono::steady_clock::now();
    const double us = std::chrono::duration<double, std::micro>(end - start).count();
    micros.push_back(us);
    state.SetIterationTime(us * 1e-6);
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  double speed = 0.0;
  for (const test::Craft& c : race.crafts) speed += glm::length(c.body->velocity());
  state.counters["mean_speed"] = speed / static_cast<double>(race.crafts.size());
  state.counters["crafts_grounded"] = static_cast<double>(std::count_if(
      race.crafts.begin(), race.crafts.end(),
      [](const test::Craft& c) { return c.front->isGrounded() && c.back->isGrounded(); }));
}
BENCHMARK(BM_PhysicsStep)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
