// A whole race of a classic ride, headless on one core, with its full field (the second
// rider against five path-following riders), ridden by the second rider's autopilot
// through the craft's pedals and tilt: simulated seconds per wall second, counted from
// the start of the process (the scene build included) and, apart, over the race alone.
//
//   bench_classic_ride [--scene NAME] [--laps N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "content/scenes.h"
#include "engine/audio/audio_output.h"
#include "engine/core/audience.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/host/url_opener.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"
#include "game/second_autopilot/second_autopilot.h"
#include "game/second_race/second_race_flow.h"
#include "game/state/keys.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kProcessStart = Clock::now();  // before main: as near the start as we get
constexpr float kFrame = 1.f / 60.f;
constexpr long kMaxFrames = 60L * 60L * 20L;

double secondsSince(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::string scene = "Level_1";
  int laps = 2;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--scene") == 0)
      scene = argv[++i];
    else if (std::strcmp(argv[i], "--laps") == 0)
      laps = std::atoi(argv[++i]);
  }
  auto store = engine::SaveStore::openInMemory();
  engine::Input input;
  engine::AudioOutput audio;
  engine::RecordingUrlOpener urls;
  engine::Audience audience{false};  // headless: nobody sees this race
  engine::Engine engine;
  engine.services().provide<engine::SaveStore>(store.get());
  engine.services().provide<engine::Input>(&input);
  engine.services().provide<engine::AudioOutput>(&audio);
  engine.services().provide<engine::UrlOpener>(&urls);
  engine.services().provide<engine::Audience>(&audience);
  game::SecondAutopilot autopilot(input);
  engine.onFrameBegin([&](engine::Engine& e) {
    input.beginFrame(e.time().unscaledDeltaTime());
    if (e.scene()) autopilot.drive(*e.scene());
  });
  content::registerScenes(engine.scenes());
  game::set(*store, game::keys::Laps, laps);
  if (!engine.loadSceneNow(scene)) {
    std::fprintf(stderr, "bench_classic_ride: no scene \"%s\"\n", scene.c_str());
    return 2;
  }
  const double build = secondsSince(kProcessStart);
  const Clock::time_point raceStart = Clock::now();
  long frames = 0;
  const auto finished = [] {
    const game::SecondRaceFlow* flow = game::SecondRaceFlow::instance.get();
    return flow && flow->phase() == game::SecondRaceFlow::Phase::kFinished;
  };
  for (; frames < kMaxFrames && !finished(); ++frames) engine.frame(kFrame);
  const double race = secondsSince(raceStart);
  const double total = secondsSince(kProcessStart);
  const double simulated = engine.time().timeSinceSceneLoaded();
  if (!finished()) {
    std::fprintf(stderr, "bench_classic_ride: %s did not finish in %ld frames\n", scene.c_str(),
                 frames);
    return 1;
  }
  std::printf("%s, %d laps: %.1f s simulated, %ld frames; place %d\n", scene.c_str(), laps,
              simulated, frames, game::SecondRaceFlow::instance->finishingPlace());
  std::printf("from process start: %.3f s wall (build %.3f s): %.0fx real time\n", total, build,
              simulated / total);
  std::printf("the race alone: %.3f s wall: %.0fx real time\n", race, simulated / race);
  return 0;
}
