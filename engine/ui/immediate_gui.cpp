#include "engine/ui/immediate_gui.h"

#include "engine/core/scene.h"

namespace engine {

void collectImmediateGui(Scene& scene, const Vec2& screen, std::vector<Sprite>& sprites,
                         std::vector<DrawItem>& out) {
  const ImmediateGui* gui = scene.findSystem<ImmediateGui>();
  if (!gui) return;
  sprites.clear();
  sprites.reserve(gui->draws().size());  // the items point into it: no reallocation after
  for (const ImmediateGui::TextureDraw& d : gui->draws()) {
    if (!d.texture) continue;
    sprites.push_back({d.texture->name(), d.texture, {0.f, 0.f, 1.f, 1.f}});
    DrawItem item;
    item.sprite = &sprites.back();
    // Rows from the top on the GUI side, from the bottom on the overlay's.
    const float bottom = screen.y - (d.y + d.height), top = screen.y - d.y;
    const float left = d.x, right = d.x + d.width;
    item.corners = {Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top), Vec2(left, top)};
    // The overlay always blends; an opaque draw is the same picture at full alpha.
    out.push_back(item);
  }
}

}  // namespace engine
