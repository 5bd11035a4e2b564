// The scene flow around a load: whether a runner shows the loading screen first, and which
// scenes have data worth making ahead on threads. The rules are here; the runners do the
// drawing and the building.
#pragma once

#include <string_view>

namespace game::flow {

// Who is running the game, as far as the flow cares.
enum class Runner {
  kWindow,          // a player at a window: a loading screen while a scene builds
  kWindowScripted,  // a tester's session in the window: the commands choose every scene
  kHeadless,        // nobody watches: exactly the scenes asked for, built as they come
};

// What each runner does around a load; one row per runner.
struct LoadRules {
  bool loadingScreen;   // the loading screen is drawn before a scene builds
  bool warmUpAtLaunch;  // the start scene's heavy data is made on threads while it opens
};
LoadRules loadRules(Runner runner);

// Whether the loading screen shows before a scene builds.
bool loadingScreenBefore(Runner runner);
// The same for the scene the game starts in: never before the splash, which is the first
// picture a player sees and quick to build, so the window shows it the moment it can.
bool loadingScreenBefore(Runner runner, std::string_view startScene);
// Whether `scene` has data to make ahead at launch: a race scene's track layout and the
// craft's sounds.
bool warmsUpAtLaunch(std::string_view scene, Runner runner);

}  // namespace game::flow
