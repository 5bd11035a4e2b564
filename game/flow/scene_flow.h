// The scene flow around a load: which scene a runner puts up for the one asked for, whether
// a loading screen comes first, and which scenes have data worth making ahead on threads.
// The rules are here; the runners do the drawing and the building.
#pragma once

#include <string_view>

namespace engine {
class SceneRegistry;
}

namespace game::flow {

// Stands in for a scene that has nothing in it yet (the menus), so a window is never blank.
inline constexpr std::string_view kDemoScene = "Demo";

// Who is running the game, as far as the flow cares.
enum class Runner {
  kWindow,          // a player at a window: no blank scenes, a loading screen while one builds
  kWindowScripted,  // a tester's session in the window: the commands choose every scene
  kHeadless,        // nobody watches: exactly the scenes asked for, built as they come
};

// What each runner does around a load; one row per runner.
struct LoadRules {
  bool demoStandsIn;    // a scene with no builder yet is swapped for the demo
  bool loadingScreen;   // the loading screen is drawn before a scene builds
  bool warmUpAtLaunch;  // the start scene's heavy data is made on threads while it opens
};
LoadRules loadRules(Runner runner);

// The scene the runner puts up for `requested`: the demo in place of a registered scene
// with no builder yet where the runner says so, else `requested` itself.
std::string_view sceneToShow(const engine::SceneRegistry& scenes, std::string_view requested,
                             Runner runner);
// Whether the loading screen shows before `requested` builds. Not before the demo
// standing in for it: the demo builds at once.
bool loadingScreenBefore(const engine::SceneRegistry& scenes, std::string_view requested,
                         Runner runner);
// Whether `scene` has data to make ahead at launch: a race scene's track layout and the
// craft's sounds.
bool warmsUpAtLaunch(std::string_view scene, Runner runner);

}  // namespace game::flow
