// Frame times of what the player sees, from process start: the game's own runtime (its
// scenes, saved game, race set-up and autopilot) in a 1280 x 720 window, each frame the
// window runner's (events, engine step, drawing with the HUD, name tags and mini-map,
// swap). The command line is the game's:
//   xvfb-run -a -s '-screen 0 1280x720x24' bench_race_render --track Five
//     --mode "Quick Race" --opponents 11 --laps 1 --autopilot --seed 8 --frames 600
// (one line)
// measures 600 frames after the first 60 (uploads, first draws, the start list) and
// prints the median, 95th percentile and worst frame, the time from process start to
// the first frame and the peak resident memory. Its own flags:
//   --menu          the main menu instead (the profile dialog already dealt with)
//   --empty-window  a GL window of that size with one plain triangle: the memory floor
//   --warmup N      frames left out before the measured ones (default 60)
//   --frame-log F   each measured frame's number and times (ms) to F, one a line
//   --skip-draw N   N frames stepped but not drawn before the warm-up: the race under
//                   way without paying for drawing it (under callgrind); drawing never
//                   moves the race, so a frame looks the same either way
// --screenshot F writes the last measured frame. Frames step 1/60 s each, as a
// screenshot run does, so a seed gives the same frame N every run. Under
//   LP_NUM_THREADS=0 valgrind --tool=callgrind --instr-atstart=no bench_race_render ...
// only the measured frames count (see frame_instructions.sh).
#include <SDL.h>
#include <epoxy/gl.h>
#include <sys/resource.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "app/game_runtime.h"
#include "app/launch_trace.h"
#include "app/options.h"
#include "app/race_options.h"
#include "content/scenes/loading_screen.h"
#include "content/scenes/scene_warmup.h"
#include "engine/core/scene.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/shader_program.h"
#include "engine/ui/gl/ui_overlay_hook.h"
#include "engine/ui/gl/ui_overlay_renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

// From the process's start as the system counts it (exec included), as the game's launch
// trace counts it.
double msSinceProcessStart() {
  return app::secondsSinceProcessStart() * 1000.0;
}

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// CPU time of this thread: the main thread's own share of a frame (the engine step, the
// renderer's geometry and set-up work, the copy out), apart from the raster threads'.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double peakRssMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

struct BenchFlags {
  bool menu = false;
  bool emptyWindow = false;
  long warmup = 60;
  long skipDraw = 0;
  std::string frameLog;
};

// Takes the benchmark's own flags out of the command line; the rest is the game's.
BenchFlags takeBenchFlags(std::vector<char*>& args) {
  BenchFlags flags;
  std::vector<char*> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string a = args[i];
    if (a == "--menu") {
      flags.menu = true;
    } else if (a == "--empty-window") {
      flags.emptyWindow = true;
    } else if (a == "--skip-draw" && i + 1 < args.size()) {
      flags.skipDraw = std::max(0L, std::atol(args[++i]));
    } else if (a == "--frame-log" && i + 1 < args.size()) {
      flags.frameLog = args[++i];
    } else if (a == "--warmup" && i + 1 < args.size()) {
      flags.warmup = std::max(0L, std::atol(args[++i]));
    } else {
      rest.push_back(args[i]);
    }
  }
  args = rest;
  return flags;
}

// A folder of its own for the saved game and settings, so the player's are never read
// (a render scale set there would change the figures) nor written.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    char name[] = "/tmp/spindrift-bench-XXXXXX";
    if (mkdtemp(name)) path = name;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

struct FrameTimes {
  std::vector<double> total, step, render, swap, mainThread;
};

double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, std::size_t(double(v.size()) * q))];
}

double mean(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return v.empty() ? 0.0 : s / double(v.size());
}

void printTimes(const char* what, const FrameTimes& t, long warmup, double firstFrameMs) {
  const double median = quantile(t.total, 0.5);
  std::printf(
      "%s: %zu frames after %ld: median %.2f ms (%.1f fps), p95 %.2f ms, worst %.2f ms\n"
      "  means: step %.2f, render %.2f, swap %.2f ms; main thread busy %.2f ms\n"
      "  process start to first frame on screen %.0f ms; peak RSS %.1f MiB\n",
      what, t.total.size(), warmup, median, median > 0 ? 1000.0 / median : 0.0,
      quantile(t.total, 0.95),
      t.total.empty() ? 0.0 : *std::max_element(t.total.begin(), t.total.end()), mean(t.step),
      mean(t.render), mean(t.swap), mean(t.mainThread), firstFrameMs, peakRssMiB());
}

engine::GlWindowOptions windowOptions(const app::Options& o) {
  engine::GlWindowOptions w;
  w.width = o.width;
  w.height = o.height;
  w.vsync = false;
  return w;
}

// The memory floor: the same window and context, with one plain triangle over it each
// frame, so the GL stack's shader compiler is loaded and used as in any GL program.
int runEmptyWindow(const app::Options& options, long frames) {
  std::string why;
  auto window = engine::GlWindow::open(windowOptions(options), &why);
  if (!window) {
    std::fprintf(stderr, "bench_race_render: no window: %s\n", why.c_str());
    return 1;
  }
  const auto plain = engine::ShaderProgram::build(
      "void main() { gl_Position = vec4(float(gl_VertexID & 1) * 2.0 - 1.0, "
      "float(gl_VertexID >> 1) * 2.0 - 1.0, 0.0, 1.0); }\n",
      "out vec4 fragColor;\nvoid main() { fragColor = vec4(0.2, 0.3, 0.4, 1.0); }\n", "",
      window->gles(), &why);
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  FrameTimes t;
  double firstFrame = 0;
  for (long i = 0; i < frames; ++i) {
    const auto start = Clock::now();
    SDL_PumpEvents();
    glClearColor(0.2f, 0.3f, 0.4f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (plain) {
      plain->use();
      glBindVertexArray(vao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    window->swap();
    if (i == 0) firstFrame = msSinceProcessStart();
    t.total.push_back(msSince(start));
  }
  printTimes("empty window", t, 0, firstFrame);
  return 0;
}

int runGame(app::Options options, const BenchFlags& flags) {
  ScratchFolder scratch;
  if (!options.saveDir) options.saveDir = scratch.path / "save";
  if (!options.configDir) options.configDir = scratch.path / "config";
  const long measured = options.frames > 0 ? options.frames : 600;
  if (flags.menu) options.scene = "MainMenu";
  if (options.scene.empty())
    if (const auto scene = app::sceneOfTrack(options.race)) options.scene = *scene;
  if (options.scene.empty()) {
    std::fprintf(stderr, "bench_race_render: give --track or --scene or --menu\n");
    return 2;
  }
  // As the window runner: the scene's heavy data starts on threads while the window opens.
  std::vector<std::future<void>> warmUp = content::warmUpScene(options.scene);
  app::GameRuntime runtime(options);
  std::string why;
  auto window = engine::GlWindow::open(windowOptions(options), &why);
  if (!window) {
    std::fprintf(stderr, "bench_race_render: no window: %s\n", why.c_str());
    return 1;
  }
  engine::GlRenderer renderer(window->width(), window->height());
  if (!renderer.ok()) {
    std::fprintf(stderr, "bench_race_render: %s\n", renderer.error().c_str());
    return 1;
  }
  renderer.setDrawIntoWindow(true);
  renderer.setRenderScale(float(runtime.settings().renderScale) / 100.f);
  engine::UiOverlayRenderer ui;
  engine::Scene* loading = nullptr;
  renderer.setOverlayDrawer([&](int w, int h) {
    if (engine::Scene* scene = loading ? loading : runtime.engine().scene())
      engine::drawUiOverlay(ui, *scene, w, h);
  });
  runtime.screen().width = window->width();
  runtime.screen().height = window->height();
  runtime.openSavedGame();
  if (flags.menu) runtime.store()->setString("login", "done");
  {
    engine::Scene screen(runtime.engine(), "loading screen", -1);
    content::buildLoadingScreen(screen, "");
    screen.begin();
    loading = &screen;
    renderer.render(screen);
    window->swap();
    loading = nullptr;
    screen.end();
  }
  runtime.engine().loadSceneNow(options.scene);
  warmUp.clear();
  if (runtime.failed()) return 1;

  FrameTimes t;
  double firstFrame = 0;
  const long firstMeasured = flags.skipDraw + flags.warmup;
  const long total = firstMeasured + measured;
  for (long frame = 0; frame < total; ++frame) {
    const bool measuring = frame >= firstMeasured;
    if (frame == firstMeasured) CALLGRIND_START_INSTRUMENTATION;
    const auto a = Clock::now();
    const double cpuAtStart = threadCpuMs();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    runtime.engine().frame(1.f / 60.f);
    if (runtime.failed()) return 1;
    const auto b = Clock::now();
    if (frame < flags.skipDraw) continue;
    engine::Scene* scene = runtime.engine().scene();
    if (scene) renderer.render(*scene);
    const auto c = Clock::now();
    const bool last = frame + 1 == total;
    engine::Image shot;
    if (last && !options.screenshot.empty()) {
      CALLGRIND_STOP_INSTRUMENTATION;
      shot = renderer.screenshot();
    }
    window->swap();
    const auto d = Clock::now();
    if (frame == flags.skipDraw) firstFrame = msSinceProcessStart();
    if (measuring) {
      using Ms = std::chrono::duration<double, std::milli>;
      t.step.push_back(Ms(b - a).count());
      t.render.push_back(Ms(c - b).count());
      t.swap.push_back(Ms(d - c).count());
      t.total.push_back(Ms(d - a).count());
      t.mainThread.push_back(threadCpuMs() - cpuAtStart);
    }
    if (!shot.empty() && !engine::writePng(shot, options.screenshot)) {
      std::fprintf(stderr, "bench_race_render: could not write %s\n", options.screenshot.c_str());
      return 1;
    }
    if (runtime.engine().quitRequested()) break;
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  if (!flags.frameLog.empty())
    if (FILE* log = std::fopen(flags.frameLog.c_str(), "w")) {
      std::fprintf(log, "frame total step render swap main_thread\n");
      for (std::size_t i = 0; i < t.total.size(); ++i)
        std::fprintf(log, "%ld %.3f %.3f %.3f %.3f %.3f\n", firstMeasured + long(i), t.total[i],
                     t.step[i], t.render[i], t.swap[i], t.mainThread[i]);
      std::fclose(log);
    }
  const std::string what = "\"" + options.scene + "\" " + std::to_string(window->width()) + "x" +
                           std::to_string(window->height());
  printTimes(what.c_str(), t, firstMeasured, firstFrame);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  const BenchFlags flags = takeBenchFlags(args);
  const app::ParseResult parsed = app::parseOptions(int(args.size()), args.data());
  if (!parsed.options) return parsed.exitStatus;
  if (flags.emptyWindow)
    return runEmptyWindow(
        *parsed.options,
        flags.warmup + (parsed.options->frames > 0 ? parsed.options->frames : 600));
  return runGame(*parsed.options, flags);
}
