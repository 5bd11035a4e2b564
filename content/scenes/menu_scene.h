// The front end's scenes: the splash ("Splash"), the menu hub ("MainMenu") with its
// panels, dialogs, track screen and audio, and the loading scene ("Loading") that leads
// back into the menu.
#pragma once

namespace engine {
class Scene;
}

namespace content {

// Object names the tests and tools look for, beside the step-named buttons.
inline constexpr const char* kSplashTitleName = "Title";
inline constexpr const char* kMenuCanvasName = "MenuCanvas";
inline constexpr const char* kMenuLogicName = "MenuLogic";

void buildSplashScene(engine::Scene& scene);
void buildMainMenuScene(engine::Scene& scene);
void buildLoadingScene(engine::Scene& scene);

}  // namespace content
