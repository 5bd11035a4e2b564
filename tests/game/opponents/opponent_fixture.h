// A headless race scene for the computer riders: the store in memory, silent audio, a
// row of waypoints (or a ring round a lake with its nav mesh), and riders from the real
// prefab. Frames are one fixed step long, so every frame runs one waypoint step and one
// drive step.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/opponent.h"
#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_surface.h"
#include "engine/store/save_store.h"
#include "game/opponents/opponents_bike_ai.h"
#include "game/state/keys.h"
#include "tests/engine/nav/lake_meshes.h"

namespace opponents_test {

inline constexpr const char* kScene = "GamePlay 1";

class OpponentFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = engine::Time::kFixedStep;
  static constexpr float kSpacing = 100.f;  // between row waypoints: one in reach at a time

  OpponentFixture() {
    store = engine::SaveStore::openInMemory();
    engine.services().provide<engine::SaveStore>(store.get());
    engine.services().provide<engine::AudioOutput>(&audio);
    engine.time().setTimeScale(1.f);
    engine.random().seed(7);
  }

  void setUp(std::string_view mode, std::string_view difficulty, int laps) {
    game::set(*store, game::keys::ModeSel, mode);
    game::set(*store, game::keys::DifficultySel, difficulty);
    game::set(*store, game::keys::Laps, laps);
  }

  // Builds the scene: `build` adds to it after the waypoints are made.
  void load(std::function<void(engine::Scene&)> build) {
    engine.scenes().add(kScene, [this, build](engine::Scene& s) {
      waypoints = &s.createObject("Waypoints");
      for (std::size_t k = 0; k < waypointNames.size(); ++k) {
        engine::GameObject& w = s.createObject(waypointNames[k], waypoints);
        w.transform().setPosition(waypointAt(static_cast<int>(k)));
      }
      if (build) build(s);
    });
    ASSERT_TRUE(engine.loadSceneNow(kScene));
  }

  // A rider of the prefab, shown, far from every waypoint unless placed.
  content::OpponentParts addRider(engine::Scene& s, int index,
                                  engine::Vec3 at = {0.f, 0.f, -500.f}) {
    content::OpponentSetup setup;
    setup.waypoints = waypoints;
    setup.position = at;
    const content::RiderLook look = content::riderLook(index);
    return content::buildOpponent(s, content::riderTable()[std::size_t(index)], look.paint,
                                  look.outfit, setup);
  }

  // Waypoint k: along a row, or round the ring when there is a lake.
  engine::Vec3 waypointAt(int k) const {
    if (ringRadius > 0.f)
      return test::ringWaypoints(ringRadius, int(waypointNames.size()))[std::size_t(k)];
    return {0.f, 0.f, kSpacing * float(k)};
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  void run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  double now() { return engine.time().timeSinceSceneLoaded(); }

  // Puts the rider on waypoint k for two fixed steps: reached, and a lap closed there.
  void rideTo(const content::OpponentParts& rider, int k) {
    rider.root->transform().setPosition(waypointAt(k));
    frames(2);
  }
  void rideLap(const content::OpponentParts& rider) {
    for (int k = 0; k < int(waypointNames.size()); ++k) rideTo(rider, k);
  }

  float storedFloat(const game::RiderFloatKey& key) const { return game::get(*store, key); }

  // The services outlive the engine, whose scene still uses them as it ends.
  std::unique_ptr<engine::SaveStore> store;
  engine::AudioOutput audio;
  engine::Engine engine;
  std::vector<std::string> waypointNames{"WaypointStart", "Waypoint", "Waypoint", "WaypointEnd"};
  float ringRadius = 0.f;  // > 0: the waypoints go round a ring
  engine::GameObject* waypoints = nullptr;
};

}  // namespace opponents_test
