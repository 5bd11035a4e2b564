#include "engine/ui/gl/ui_overlay_hook.h"

#include "engine/render/render_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gl/ui_overlay_renderer.h"

namespace engine {

void drawUiOverlay(UiOverlayRenderer& ui, Scene& scene, int width, int height) {
  ui.draw(collectOverlay(scene), width, height);
}

void attachUiOverlay(RenderBackend& backend, UiOverlayRenderer& ui,
                     std::function<Scene*()> currentScene) {
  backend.setOverlayDrawer([&ui, currentScene = std::move(currentScene)](int w, int h) {
    if (Scene* scene = currentScene ? currentScene() : nullptr) drawUiOverlay(ui, *scene, w, h);
  });
}

}  // namespace engine
