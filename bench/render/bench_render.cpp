// Frame time of a race-sized scene at 1280 x 720: water, banks, ramps, buoys, twelve crafts
// with spray and brake lights, caustics, and a stand-in HUD (a dozen panels). One frame is
// the engine step plus drawing plus the swap. Reports the median and 95th percentile.
//   xvfb-run -a -s '-screen 0 1280x720x24' bench_render
// SPINDRIFT_BENCH_SHOT=file.png also writes the last GL frame; SPINDRIFT_BENCH_FRAMES sets
// how many frames are measured; SPINDRIFT_BENCH_INTO_WINDOW=0 draws through the renderer's
// own target (the default for the renderer, one copy more) instead of into the window;
// SPINDRIFT_BENCH_SCALE=0.75 draws the 3D at that share of the window size.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/gl_window.h"
#include "race_scene.h"

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of the whole process, every thread (llvmpipe draws on all cores): steadier than
// wall time on a busy machine, and what a two-core machine would have to find.
double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

void report(benchmark::State& state, std::vector<double>& ms, double cpuTotal) {
  if (ms.empty()) return;
  state.counters["cpu_ms"] = cpuTotal / double(ms.size());
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  state.counters["median_ms"] = median;
  state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
  state.counters["median_fps"] = 1000.0 / median;
}

// A HUD's worth of panels, drawn as the UI would after the 3D pass.
void drawStandInHud(int w, int h) {
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0.05f, 0.05f, 0.08f, 1.f);
  for (int i = 0; i < 12; ++i) {
    glScissor(20 + (i % 6) * (w / 7), i < 6 ? h - 70 : 20, 140, 50);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
}

void runFrames(benchmark::State& state, engine::Engine& engine, engine::RenderBackend& backend,
               engine::GlWindow* window) {
  engine.services().provide<engine::RenderBackend>(&backend);
  engine.scenes().add("lake", [](engine::Scene& s) { test::buildRaceScene(s); });
  engine.loadSceneNow("lake");
  auto frame = [&] {
    engine.frame(1.f / 60.f);
    backend.render(*engine.scene());
    if (window) window->swap();  // waits for the frame, as the software swap copies it out
  };
  for (int i = 0; i < 30; ++i) frame();  // uploads, spray built up
  std::vector<double> ms;
  const double cpuStart = cpuMs();
  for (auto _ : state) {
    const auto start = Clock::now();
    frame();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  report(state, ms, cpuMs() - cpuStart);
}

void BM_RaceFrameGl(benchmark::State& state) {
  engine::GlWindowOptions options;
  options.vsync = false;
  std::string why;
  auto window = engine::GlWindow::open(options, &why);
  if (!window) {
    state.SkipWithError(("no GL display: " + why).c_str());
    return;
  }
  engine::GlRenderer renderer(window->width(), window->height());
  if (!renderer.ok()) {
    state.SkipWithError(renderer.error().c_str());
    return;
  }
  const char* into = std::getenv("SPINDRIFT_BENCH_INTO_WINDOW");
  renderer.setDrawIntoWindow(!into || std::string(into) != "0");
  if (const char* scale = std::getenv("SPINDRIFT_BENCH_SCALE"))
    renderer.setRenderScale(float(std::atof(scale)));
  renderer.setOverlayDrawer(drawStandInHud);
  engine::Engine engine;
  runFrames(state, engine, renderer, window.get());
  // Read back before the next swap: the frame may live only in the window.
  if (const char* shot = std::getenv("SPINDRIFT_BENCH_SHOT")) {
    engine.frame(1.f / 60.f);
    renderer.render(*engine.scene());
    engine::writePng(renderer.screenshot(), shot);
  }
}

void BM_RaceFrameNull(benchmark::State& state) {
  engine::NullRenderBackend backend;
  engine::Engine engine;
  runFrames(state, engine, backend, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const char* frames = std::getenv("SPINDRIFT_BENCH_FRAMES");
  const int n = frames ? std::max(std::atoi(frames), 1) : 600;
  for (auto* b : {benchmark::RegisterBenchmark("BM_RaceFrameGl", BM_RaceFrameGl),
                  benchmark::RegisterBenchmark("BM_RaceFrameNull", BM_RaceFrameNull)})
    b->Iterations(n)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
