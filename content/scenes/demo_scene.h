// The demo scene: a craft afloat among a few buoys on open water, the game's name and a
// button that starts a ride on the first track. The window shows it wherever the game
// would otherwise land on a scene that has nothing in it yet (the menus).
#pragma once

#include <string_view>

#include "game/flow/scene_flow.h"

namespace engine {
class Scene;
}

namespace content {

inline constexpr std::string_view kDemoSceneName = game::flow::kDemoScene;
// Object names tests and tools look for.
inline constexpr const char* kDemoRideButtonName = "RideButton";
inline constexpr const char* kDemoTitleName = "Title";

void buildDemoScene(engine::Scene& scene);

}  // namespace content
