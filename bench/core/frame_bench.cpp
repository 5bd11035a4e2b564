// One engine frame over 1,000 objects carrying 3 components each: the cost of the
// lifecycle machinery itself, with components that do a little work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace {

struct Spinner : engine::ComponentOf<Spinner> {
  float angle = 0.f;
  void frameStep() override { angle += time().deltaTime() * 90.f; }
};
struct Counter : engine::ComponentOf<Counter> {
  int frames = 0;
  void frameStep() override { ++frames; }
  void afterFrameStep() override { frames += 0; }
};
struct Physicsy : engine::ComponentOf<Physicsy> {
  float v = 0.f;
  void fixedStep() override { v += 0.1f; }
};

void BM_Frame1000Objects3Components(benchmark::State& state) {
  engine::Engine e;
  e.scenes().add("bench", [](engine::Scene& s) {
    for (int i = 0; i < 1000; ++i) {
      auto& o = s.createObject("o" + std::to_string(i));
      o.addComponent<Spinner>();
      o.addComponent<Counter>();
      o.addComponent<Physicsy>();
    }
  });
  e.loadSceneNow("bench");
  e.frame(1.f / 60.f);
  // Every frame timed on its own, so the figures are per-frame percentiles.
  std::vector<double> micros;
  micros.reserve(1 << 16);
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    e.frame(1.f / 60.f);  // a fixed step every 1.2 frames, as in the game
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] =
      micros[static_cast<size_t>(0.99 * static_cast<double>(micros.size() - 1))];
}
BENCHMARK(BM_Frame1000Objects3Components)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
