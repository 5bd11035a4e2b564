// What each runner puts up around a load: the demo for a scene with nothing in it yet, the
// loading screen before a scene that builds, the start scene's data made at launch.
#include "game/flow/scene_flow.h"

#include <gtest/gtest.h>

#include "engine/core/scene_registry.h"

namespace {

using game::flow::Runner;

engine::SceneRegistry registry() {
  engine::SceneRegistry scenes;
  const auto built = [](engine::Scene&) {};
  scenes.add("MainMenu", {});  // registered, nothing in it yet
  scenes.add("GamePlay 3", built);
  scenes.add(std::string(game::flow::kDemoScene), built);
  return scenes;
}

TEST(SceneFlow, EachRunnerPutsUpTheScenesAsItsRulesSay) {
  struct Row {
    Runner runner;
    const char* requested;
    const char* shown;
    bool loadingScreen;
    bool warmUp;
  };
  const Row rows[] = {
      {Runner::kWindow, "MainMenu", "Demo", false, false},
      {Runner::kWindow, "GamePlay 3", "GamePlay 3", true, true},
      {Runner::kWindow, "Demo", "Demo", true, false},
      // Not registered: the runner refuses it before it asks; the flow leaves it alone.
      {Runner::kWindow, "Nowhere", "Nowhere", true, false},
      {Runner::kWindowScripted, "MainMenu", "MainMenu", true, false},
      {Runner::kWindowScripted, "GamePlay 3", "GamePlay 3", true, true},
      {Runner::kHeadless, "MainMenu", "MainMenu", false, false},
      {Runner::kHeadless, "GamePlay 3", "GamePlay 3", false, false},
  };
  const engine::SceneRegistry scenes = registry();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.requested) + " in runner " +
                 std::to_string(static_cast<int>(row.runner)));
    EXPECT_EQ(game::flow::sceneToShow(scenes, row.requested, row.runner), row.shown);
    EXPECT_EQ(game::flow::loadingScreenBefore(scenes, row.requested, row.runner),
              row.loadingScreen);
    EXPECT_EQ(game::flow::warmsUpAtLaunch(row.requested, row.runner), row.warmUp);
  }
}

TEST(SceneFlow, EveryRaceSceneWarmsUpInTheWindowAndNoMenuDoes) {
  for (const char* race : {"GamePlay", "GamePlay 1", "GamePlay 2", "GamePlay 3", "GamePlay 4"})
    EXPECT_TRUE(game::flow::warmsUpAtLaunch(race, Runner::kWindow)) << race;
  for (const char* other : {"Splash", "MainMenu", "store", "Selection", "Loading", "Demo", ""})
    EXPECT_FALSE(game::flow::warmsUpAtLaunch(other, Runner::kWindow)) << other;
}

}  // namespace
