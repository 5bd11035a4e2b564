// Wiring the overlay renderer to a frame: draw a scene's canvases, or hand the
// backend an overlay hook that draws whichever scene is current when it is called.
#pragma once

#include <functional>

namespace engine {

class RenderBackend;
class Scene;
class UiOverlayRenderer;

// Everything the scene's canvases show over a window of w x h: the world canvases seen
// through the main camera, then the screen canvases, bottom first.
void drawUiOverlay(UiOverlayRenderer& ui, Scene& scene, int width, int height);

// Sets the backend's overlay hook; `currentScene` may return null (nothing is drawn).
// `ui` must outlive the hook (or the hook be replaced first).
void attachUiOverlay(RenderBackend& backend, UiOverlayRenderer& ui,
                     std::function<Scene*()> currentScene);

}  // namespace engine
