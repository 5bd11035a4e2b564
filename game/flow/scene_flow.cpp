#include "game/flow/scene_flow.h"

#include "engine/core/scene_registry.h"
#include "game/state/vocabulary.h"

namespace game::flow {
namespace {

bool placeholder(const engine::SceneRegistry& scenes, std::string_view name) {
  const auto* entry = scenes.find(name);
  return entry && !entry->build;
}

}  // namespace

LoadRules loadRules(Runner runner) {
  switch (runner) {
    case Runner::kWindow:
      return {.demoStandsIn = true, .loadingScreen = true, .warmUpAtLaunch = true};
    case Runner::kWindowScripted:
      // The tester asked for these scenes by name and reads them back as they are.
      return {.demoStandsIn = false, .loadingScreen = true, .warmUpAtLaunch = true};
    case Runner::kHeadless:
      break;
  }
  return {.demoStandsIn = false, .loadingScreen = false, .warmUpAtLaunch = false};
}

std::string_view sceneToShow(const engine::SceneRegistry& scenes, std::string_view requested,
                             Runner runner) {
  if (loadRules(runner).demoStandsIn && placeholder(scenes, requested)) return kDemoScene;
  return requested;
}

bool loadingScreenBefore(const engine::SceneRegistry& scenes, std::string_view requested,
                         Runner runner) {
  return loadRules(runner).loadingScreen && sceneToShow(scenes, requested, runner) == requested;
}

bool warmsUpAtLaunch(std::string_view scene, Runner runner) {
  return loadRules(runner).warmUpAtLaunch && isRaceScene(scene);
}

}  // namespace game::flow
