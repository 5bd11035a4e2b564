/*
 * Lays out a still screen on an overlay canvas: a stretched backdrop, made first so the rest draws
 * over it, then the title and a panel with the loading text and an optional note.
 */
#include "content/scenes/loading_screen.h"

#include "content/files/game_texts.h"
#include "content/procedural/colour.h"
#include "content/scenes/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace content {

void buildLoadingScreen(engine::Scene& scene, std::string_view note) {
  engine::GameObject& canvas = overlayCanvas(scene, "LoadingCanvas");
  engine::GameObject& backdrop = scene.createObject("Backdrop", &canvas);
  backdrop.addComponent<engine::UiRect>().stretch();
  backdrop.addComponent<engine::UiImage>().color = toVec4(hex(0x0E1D33));
  caption(pinned(scene, "Title", &canvas, {0.5f, 0.5f}, {0.f, 150.f}, {900.f, 110.f}),
          gameText("menu.title"), 96, engine::Vec4(1.f), true);
  engine::GameObject& panel =
      pinned(scene, "LoadingPanel", &canvas, {0.5f, 0.5f}, {0.f, -40.f}, {520.f, 150.f});
  skinPicture(panel, UiImage::Panel);
  // Alone, the loading text sits in the panel's middle; with a note it moves up 18, spanning -12
  // to 48 while the note spans -54 to -14, so the two don't overlap.
  const float textY = note.empty() ? 0.f : 18.f;
  caption(pinned(scene, kLoadingTextName, &panel, {0.5f, 0.5f}, {0.f, textY}, {480.f, 60.f}),
          gameText("loading.text"), 44, toVec4(hex(0xFFD84A)), true);
  if (!note.empty())
    caption(pinned(scene, "LoadingNote", &panel, {0.5f, 0.5f}, {0.f, -34.f}, {480.f, 40.f}), note,
            26, engine::Vec4(1.f));
}

}  // namespace content
