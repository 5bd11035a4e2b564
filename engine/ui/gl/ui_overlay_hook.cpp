#include "engine/ui/gl/ui_overlay_hook.h"

#include "engine/render/render_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gl/ui_overlay_renderer.h"
#include "engine/ui/gl/world_canvas_items.h"
#include "engine/ui/immediate_gui.h"

namespace engine {

void drawUiOverlay(UiOverlayRenderer& ui, Scene& scene, int width, int height) {
  // Name tags and other world canvases lie under the screen's own UI.
  std::vector<DrawItem> items = collectWorldOverlay(scene, Vec2(float(width), float(height)));
  std::vector<DrawItem> screen = collectOverlay(scene);
  items.insert(items.end(), screen.begin(), screen.end());
  // Components' GUI-pass pictures go over all of it.
  std::vector<Sprite> guiSprites;
  collectImmediateGui(scene, Vec2(float(width), float(height)), guiSprites, items);
  ui.draw(items, width, height);
}

void attachUiOverlay(RenderBackend& backend, UiOverlayRenderer& ui,
                     std::function<Scene*()> currentScene) {
  // Holds ui by reference, so it must outlive the drawer.
  backend.setOverlayDrawer([&ui, currentScene = std::move(currentScene)](int w, int h) {
    if (Scene* scene = currentScene ? currentScene() : nullptr) drawUiOverlay(ui, *scene, w, h);
  });
}

}  // namespace engine
