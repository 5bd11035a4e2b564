// Making a scene's heavy procedural data ahead, on threads of its own, while the window
// opens and shows the loading screen: a race's track layout (ground, water and nav
// meshes), the craft's engine and effect sounds, and the riders', crafts' and flags'
// pictures. The scene's builder then finds them
// made (or waits for the part still being made); what it builds is the same either way.
#pragma once

#include <future>
#include <string_view>
#include <vector>

namespace content {

// Starts the work for `sceneName`; nothing for a scene without such data. Keep the
// futures until the scene is built: destroying them waits for the threads.
std::vector<std::future<void>> warmUpScene(std::string_view sceneName);

// Waits for what the splash started making for the menu (its music, the track maps): the
// process's static data must outlive the threads that read it, so a game quitting during
// the splash ends after them.
void finishBackgroundWork();

}  // namespace content
