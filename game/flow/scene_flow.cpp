/*
 * Answers what happens around a scene load; the queries all read one rule row per runner, so a
 * changed row reaches each of them.
 */
#include "game/flow/scene_flow.h"

#include "game/facts/scenes.h"
#include "game/state/vocabulary.h"

namespace game::flow {

LoadRules loadRules(Runner runner) {
  // Headless leaves the switch for the final return, which also gives any value outside the enum
  // neither feature.
  switch (runner) {
    case Runner::kWindow:
    case Runner::kWindowScripted:
      return {.loadingScreen = true, .warmUpAtLaunch = true};
    case Runner::kHeadless:
      break;
  }
  return {.loadingScreen = false, .warmUpAtLaunch = false};
}

bool loadingScreenBefore(Runner runner) {
  return loadRules(runner).loadingScreen;
}

bool loadingScreenBefore(Runner runner, std::string_view startScene) {
  return loadingScreenBefore(runner) && startScene != std::string_view(scene::kSplash);
}

bool warmsUpAtLaunch(std::string_view scene, Runner runner) {
  return loadRules(runner).warmUpAtLaunch && isRaceScene(scene);
}

}  // namespace game::flow
