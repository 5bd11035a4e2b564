// Whole race scenes, headless, as the game registers them: the real scene builders with
// fake services (a store in memory, scripted input, silent audio, a recording host).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes.h"
#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/host/recording_host.h"
#include "engine/host/url_opener.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"
#include "game/host/call_android_util.h"
#include "game/race/game_controller.h"
#include "game/state/keys.h"

namespace scenario {

class ScenarioFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  ScenarioFixture() {
    store = engine::SaveStore::openInMemory();
    engine.services().provide<engine::SaveStore>(store.get());
    engine.services().provide<engine::Input>(&input);
    engine.services().provide<engine::AudioOutput>(&audio);
    engine.services().provide<engine::UrlOpener>(&urls);
    engine.onFrameBegin(
        [this](engine::Engine& e) { input.beginFrame(e.time().unscaledDeltaTime()); });
    game::CallAndroidUtil::GetInstance().setHost(&host);
    content::registerScenes(engine.scenes());
  }
  ~ScenarioFixture() override { game::CallAndroidUtil::GetInstance().setHost(nullptr); }

  void startRace(std::string_view scene, std::string_view mode, int laps = 1) {
    game::set(*store, game::keys::ModeSel, mode);
    game::set(*store, game::keys::Laps, laps);
    game::set(*store, game::keys::playerNamee, "Guest");
    ASSERT_TRUE(engine.loadSceneNow(scene));
  }
  void run(float seconds) { engine.advance(seconds, kFrame); }

  // A key pressed for one frame and let go the next, from the given device.
  void tap(const char* key, engine::InputDevice from) {
    input.pressKey(key, from);
    engine.frame(kFrame);
    input.releaseKey(key);
    engine.frame(kFrame);
  }
  // The race's phase, waiting while the scene has no race.
  game::RacePhase phase() const {
    const auto* r = game::GameController::instance.get();
    return r ? r->phase() : game::RacePhase::kWaiting;
  }
  // Steps through the grid and the countdown until the race runs (at most ten seconds).
  void untilRunning() {
    for (int i = 0; i < 600 && phase() != game::RacePhase::kRunning; ++i) engine.frame(kFrame);
    ASSERT_EQ(phase(), game::RacePhase::kRunning);
  }

  // Any object of the scene by name, shown or hidden.
  engine::GameObject* object(std::string_view name) {
    for (const auto& o : engine.scene()->objects())
      if (o->name() == name) return o.get();
    return nullptr;
  }

  // The services outlive the engine: its last scene still reaches them on the way out.
  std::unique_ptr<engine::SaveStore> store;
  engine::Input input;
  engine::AudioOutput audio;
  engine::RecordingUrlOpener urls;
  engine::Engine engine;
  engine::RecordingHost host;
};

}  // namespace scenario
