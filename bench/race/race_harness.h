// What the race benchmarks share: an engine with the game's scenes and the services a race
// scene reaches (fakes where the app has devices), the autopilot riding the player's own
// controls every frame, and a wall clock.
#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "content/scenes.h"
#include "content/scenes/race_track.h"
#include "engine/audio/audio_output.h"
#include "engine/core/audience.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/host/recording_host.h"
#include "engine/host/url_opener.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"
#include "game/autopilot/autopilot.h"
#include "game/craft/bike_control.h"
#include "game/host/call_android_util.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct RaceHarness {
  RaceHarness() {
    store = engine::SaveStore::openInMemory();
    engine.services().provide<engine::SaveStore>(store.get());
    engine.services().provide<engine::Input>(&input);
    engine.services().provide<engine::AudioOutput>(&audio);
    engine.services().provide<engine::UrlOpener>(&urls);
    engine.services().provide<engine::Audience>(&audience);
    engine.onFrameBegin([this](engine::Engine& e) {
      input.beginFrame(e.time().unscaledDeltaTime());
      if (const auto* bike = game::BikeControl::instance.get())
        autopilot.setControls(bike->controlMode == game::ControlMode::simple
                                  ? game::Autopilot::Controls::kKeys
                                  : game::Autopilot::Controls::kTouch);
      if (e.scene()) autopilot.drive(*e.scene());
    });
    game::CallAndroidUtil::GetInstance().setHost(&host);
    content::registerScenes(engine.scenes());
  }
  ~RaceHarness() { game::CallAndroidUtil::GetInstance().setHost(nullptr); }

  // `--flat-water` among the arguments: every track rides flat, as before the water moved,
  // so the race's fingerprint can be compared with one from then.
  void flatWaterIfAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
      if (std::string_view(argv[i]) == "--flat-water")
        engine.services().provide<content::FlatWater>(&flat);
  }
  RaceHarness(const RaceHarness&) = delete;
  RaceHarness& operator=(const RaceHarness&) = delete;

  // Declared before the engine, whose last scene still reaches them while it ends.
  std::unique_ptr<engine::SaveStore> store;
  engine::Input input;
  engine::AudioOutput audio;
  engine::RecordingUrlOpener urls;
  engine::Audience audience{false};  // headless: nobody sees these races
  engine::RecordingHost host;
  content::FlatWater flat;
  engine::Engine engine;
  game::Autopilot autopilot{input, game::Autopilot::Controls::kTouch};
};

}  // namespace bench
