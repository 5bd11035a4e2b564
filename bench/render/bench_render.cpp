// Frame time of a race-sized scene at 1280 x 720: water, banks, ramps, buoys, twelve crafts
// with spray and brake lights, caustics, and a stand-in HUD (a dozen panels); and of the
// game's own menu scene (the lagoon, the idling craft and the whole menu canvas through the
// UI overlay), which must keep 120 frames a second. One frame is the engine step plus
// drawing plus the swap. Reports the median and 95th percentile.
//   xvfb-run -a -s '-screen 0 1280x720x24' bench_render
// SPINDRIFT_BENCH_SHOT=file.png also writes the last GL frame; SPINDRIFT_BENCH_FRAMES sets
// how many frames are measured; SPINDRIFT_BENCH_INTO_WINDOW=0 draws through the renderer's
// own target (the default for the renderer, one copy more) instead of into the window;
// SPINDRIFT_BENCH_SCALE=0.75 draws the 3D at that share of the window size.
// Wall times swing with whatever else the machine runs; instruction counts do not. Under
//   LP_NUM_THREADS=0 valgrind --tool=callgrind --instr-atstart=no bench_render
// only the measured frames are counted (llvmpipe then rasterizes on this thread too).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/gl_window.h"
#include "engine/store/save_store.h"
#include "engine/ui/gl/ui_overlay_hook.h"
#include "engine/ui/gl/ui_overlay_renderer.h"
#include "engine/ui/screen.h"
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

// The scene `runFrames` measures: the test lake, or one of the game's registered scenes.
constexpr const char* kLake = "lake";

void runFrames(benchmark::State& state, engine::Engine& engine, engine::RenderBackend& backend,
               engine::GlWindow* window, const char* scene = kLake) {
  engine.services().provide<engine::RenderBackend>(&backend);
  if (std::string(scene) == kLake)
    engine.scenes().add(kLake, [](engine::Scene& s) { test::buildRaceScene(s); });
  engine.loadSceneNow(scene);
  // Where a frame goes: the engine step, the draw calls (llvmpipe rasterizes what came
  // before each depth copy in there) and the swap (the rest, and the copy out).
  struct Split {
    double step = 0, render = 0, swap = 0;
  } split;
  auto frame = [&](Split* into) {
    const auto a = Clock::now();
    engine.frame(1.f / 60.f);
    const auto b = Clock::now();
    backend.render(*engine.scene());
    const auto c = Clock::now();
    if (window) window->swap();  // waits for the frame, as the software swap copies it out
    if (!into) return;
    const auto d = Clock::now();
    into->step += std::chrono::duration<double, std::milli>(b - a).count();
    into->render += std::chrono::duration<double, std::milli>(c - b).count();
    into->swap += std::chrono::duration<double, std::milli>(d - c).count();
  };
  for (int i = 0; i < 30; ++i) frame(nullptr);  // uploads, spray built up
  std::vector<double> ms;
  const double cpuStart = cpuMs();
  CALLGRIND_START_INSTRUMENTATION;
  for (auto _ : state) {
    const auto start = Clock::now();
    frame(&split);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  if (!ms.empty()) {
    const double n = double(ms.size());
    state.counters["step_ms"] = split.step / n;
    state.counters["render_ms"] = split.render / n;
    state.counters["swap_ms"] = split.swap / n;
  }
  report(state, ms, cpuMs() - cpuStart);
}

// A window without vsync and its renderer, or a skipped benchmark saying why not.
struct GlTarget {
  std::unique_ptr<engine::GlWindow> window;
  std::unique_ptr<engine::GlRenderer> renderer;
};
GlTarget openGl(benchmark::State& state) {
  GlTarget gl;
  engine::GlWindowOptions options;
  options.vsync = false;
  std::string why;
  gl.window = engine::GlWindow::open(options, &why);
  if (!gl.window) {
    state.SkipWithError(("no GL display: " + why).c_str());
    return gl;
  }
  auto renderer = std::make_unique<engine::GlRenderer>(gl.window->width(), gl.window->height());
  if (!renderer->ok()) {
    state.SkipWithError(renderer->error().c_str());
    return gl;
  }
  gl.renderer = std::move(renderer);
  return gl;
}

// SPINDRIFT_BENCH_SHOT=file.png: one more frame, read back before the next swap (the
// frame may live only in the window).
void saveShotIfAsked(engine::Engine& engine, engine::GlRenderer& renderer) {
  if (const char* shot = std::getenv("SPINDRIFT_BENCH_SHOT")) {
    engine.frame(1.f / 60.f);
    renderer.render(*engine.scene());
    engine::writePng(renderer.screenshot(), shot);
  }
}

void BM_RaceFrameGl(benchmark::State& state) {
  GlTarget gl = openGl(state);
  if (!gl.renderer) return;
  engine::GlWindow* window = gl.window.get();
  engine::GlRenderer& renderer = *gl.renderer;
  const char* into = std::getenv("SPINDRIFT_BENCH_INTO_WINDOW");
  renderer.setDrawIntoWindow(!into || std::string(into) != "0");
  if (const char* scale = std::getenv("SPINDRIFT_BENCH_SCALE"))
    renderer.setRenderScale(float(std::atof(scale)));
  renderer.setOverlayDrawer(drawStandInHud);
  engine::Engine engine;
  runFrames(state, engine, renderer, window);
  saveShotIfAsked(engine, renderer);
}

// The menu as a player first sees it, the profile dialog already dealt with: the real
// scene, its canvas drawn by the UI overlay as in the game's window.
void BM_MenuFrameGl(benchmark::State& state) {
  GlTarget gl = openGl(state);
  if (!gl.renderer) return;
  engine::GlWindow* window = gl.window.get();
  engine::GlRenderer& renderer = *gl.renderer;
  renderer.setDrawIntoWindow(true);
  engine::UiOverlayRenderer ui;
  // The services outlive the engine: its last scene still reaches them on the way out.
  const auto store = engine::SaveStore::openInMemory();
  store->setString("login", "done");
  engine::Input input;
  engine::Screen screen{window->width(), window->height()};
  engine::Engine engine;
  engine::attachUiOverlay(renderer, ui, [&engine] { return engine.scene(); });
  engine.services().provide<engine::SaveStore>(store.get());
  engine.services().provide<engine::Input>(&input);
  engine.services().provide<engine::Screen>(&screen);
  content::registerScenes(engine.scenes());
  runFrames(state, engine, renderer, window, "MainMenu");
  saveShotIfAsked(engine, renderer);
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
                  benchmark::RegisterBenchmark("BM_RaceFrameNull", BM_RaceFrameNull),
                  benchmark::RegisterBenchmark("BM_MenuFrameGl", BM_MenuFrameGl)})
    b->Iterations(n)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
